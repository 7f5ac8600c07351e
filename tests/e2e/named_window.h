/* The window named "Dusk Digger", for the helpers that act on it as a window
 * manager would. */
#include <X11/Xlib.h>
#include <string.h>

static const char WINDOW_NAME[] = "Dusk Digger";

/* Depth-first through the window tree: the first window with the name. */
static Window find_named(Display *display, Window top)
{
    char *name = NULL;
    if (XFetchName(display, top, &name) && name) {
        const int match = strcmp(name, WINDOW_NAME) == 0;
        XFree(name);
        if (match)
            return top;
    }
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    Window found = None;
    if (!XQueryTree(display, top, &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = find_named(display, children[i]);
    if (children)
        XFree(children);
    return found;
}
