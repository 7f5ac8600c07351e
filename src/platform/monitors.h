// The monitors: which one the window stands on, from the X server's list of monitors.
#pragma once

#include "platform/layout.h"

// The monitor holding the window's centre; before the window is shown, the
// primary monitor. The whole X screen where the server lists no monitors.
ScreenRect monitor_of_window();
