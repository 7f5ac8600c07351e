/* Asks the window named "Dusk Digger" to close, as a window manager's close
 * button does: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW. With
 * the argument "destroy" it destroys the window instead, as a faulty client
 * could: the program's next request on it is refused.
 * Exit code 0 once done, 1 when no such window exists, 2 without a display. */
#include <stdio.h>
#include <string.h>

#include "named_window.h"

int main(int argc, char **argv)
{
    const int destroy = argc > 1 && strcmp(argv[1], "destroy") == 0;
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: cannot open the display\n");
        return 2;
    }
    const Window window = find_named(display, DefaultRootWindow(display));
    if (window == None) {
        fprintf(stderr, "close_window: no window named \"%s\"\n", WINDOW_NAME);
        XCloseDisplay(display);
        return 1;
    }
    if (destroy) {
        XDestroyWindow(display, window);
        XSync(display, False);
        XCloseDisplay(display);
        return 0;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
