// The window's identity on the desktop: its X class, by which docks and task bars group it with its menu entry, and its icons.
#include "platform/window_identity.h"

#include <allegro.h>
#include <X11/Xatom.h>
#include <xalleg.h>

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

void give_window_icons()
{
    if (!_xwin.display || _xwin.wm_window == None)
        return;
    XLOCK();
    const Atom icon = XInternAtom(_xwin.display, "_NET_WM_ICON", False);
    XChangeProperty(_xwin.display, _xwin.wm_window, icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(window_icon_sizes),
                    sizeof window_icon_sizes / sizeof window_icon_sizes[0]);
    XFlush(_xwin.display);
    XUNLOCK();
}
