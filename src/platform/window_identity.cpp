// The window's identity on the desktop: its X class, by which docks and task bars group it with its menu entry, its name, owner and icons.
#include "platform/window_identity.h"

#include <allegro.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <climits>
#include <unistd.h>
#include <xalleg.h>

#include "platform/window_ping.h"

// Made at build time from packaging/icons (tools/window_icon).
#include "platform/window_icon.h"

// The X11 window icon, as XPM data, taken when the window is made. The
// library documents it but declares it in no installed header.
extern "C" void* allegro_icon;

void name_window()
{
    allegro_icon = const_cast<char**>(window_icon);
    xwin_set_window_name("duskdigger", "Duskdigger");
}

namespace {

void set_property(const char* name, Atom type, int format, const void* data, int count)
{
    XChangeProperty(_xwin.display, _xwin.wm_window, XInternAtom(_xwin.display, name, False), type, format,
                    PropModeReplace, static_cast<const unsigned char*>(data), count);
}

// The host's name as WM_CLIENT_MACHINE wants it; none when it has none.
void name_machine()
{
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0')
        return;
    char* names[] = {host};
    XTextProperty machine;
    if (!XStringListToTextProperty(names, 1, &machine))
        return;
    XSetWMClientMachine(_xwin.display, _xwin.wm_window, &machine);
    XFree(machine.value);
}

}  // namespace

void describe_window()
{
    if (!_xwin.display || _xwin.wm_window == None)
        return;
    XLOCK();
    set_property("_NET_WM_NAME", XInternAtom(_xwin.display, "UTF8_STRING", False), 8, WINDOW_TITLE,
                 sizeof WINDOW_TITLE - 1);
    const long pid = getpid();  // format 32 properties are longs in Xlib
    set_property("_NET_WM_PID", XA_CARDINAL, 32, &pid, 1);
    name_machine();
    set_property("_NET_WM_ICON", XA_CARDINAL, 32, window_icon_sizes,
                 sizeof window_icon_sizes / sizeof window_icon_sizes[0]);
    XFlush(_xwin.display);
    XUNLOCK();
    listen_for_pings();
}
