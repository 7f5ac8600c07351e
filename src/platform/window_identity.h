// The window's identity on the desktop: its X class, by which docks and task bars group it with its menu entry, its name, owner and icons.
#pragma once

constexpr char WINDOW_TITLE[] = "Dusk Digger";

// Before the library starts: the class duskdigger/Duskdigger and the icon
// the library gives every window it makes.
void name_window();

// Once the window is up: its title in UTF-8 (_NET_WM_NAME), the process and
// the machine it belongs to (_NET_WM_PID, WM_CLIENT_MACHINE), by which a
// window manager can end a game that no longer answers its pings, and the
// icon at several sizes for task bars and docks (_NET_WM_ICON). The window
// stays the same through every display mode.
void describe_window();
