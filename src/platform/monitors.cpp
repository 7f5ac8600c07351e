// The monitors: which one the window stands on, from the X server's list of monitors.
#include "platform/monitors.h"

#include <allegro.h>
#include <xalleg.h>
#include <X11/extensions/Xrandr.h>

namespace {

// RandR 1.5 brought the monitor list; an older server would refuse the
// request (some remote and nested X servers still are older).
bool lists_monitors(Display* display)
{
    int event_base;
    int error_base;
    int major = 0;
    int minor = 0;
    return XRRQueryExtension(display, &event_base, &error_base) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 5));
}

bool holds(const ScreenRect& monitor, int x, int y)
{
    return x >= monitor.x && x < monitor.x + monitor.width && y >= monitor.y && y < monitor.y + monitor.height;
}

// The window's centre on the X screen, when it is shown.
bool window_centre(Display* display, int& x, int& y)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, _xwin.window, &attributes) || attributes.map_state != IsViewable)
        return false;
    Window child;
    return XTranslateCoordinates(display, _xwin.window, DefaultRootWindow(display), attributes.width / 2,
                                 attributes.height / 2, &x, &y, &child);
}

}  // namespace

ScreenRect monitor_of_window()
{
    Display* display = _xwin.display;
    if (!display)
        return {0, 0, SCREEN_W, SCREEN_H};
    XLOCK();
    const int screen_number = DefaultScreen(display);
    ScreenRect chosen = {0, 0, DisplayWidth(display, screen_number), DisplayHeight(display, screen_number)};
    int count = 0;
    XRRMonitorInfo* monitors = nullptr;
    if (lists_monitors(display))
        monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    int x = 0;
    int y = 0;
    const bool placed = window_centre(display, x, y);
    for (int m = 0; m < count; ++m) {
        const ScreenRect monitor = {monitors[m].x, monitors[m].y, monitors[m].width, monitors[m].height};
        const bool this_one = placed ? holds(monitor, x, y) : monitors[m].primary != 0;
        if (this_one || m == 0)
            chosen = monitor;
        if (this_one)
            break;
    }
    if (monitors)
        XRRFreeMonitors(monitors);
    XUNLOCK();
    return chosen;
}
