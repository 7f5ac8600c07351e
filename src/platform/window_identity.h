// The window's identity on the desktop: its X class, by which docks and task bars group it with its menu entry, and its icons.
#pragma once

// Before the library starts: the class duskdigger/Duskdigger and the icon
// the library gives every window it makes.
void name_window();

// Once the window is up: the icon at several sizes for task bars and docks
// (_NET_WM_ICON). The window stays the same through every display mode.
void give_window_icons();
