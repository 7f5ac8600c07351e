// The window manager's "are you alive?" (_NET_WM_PING), answered by the thread that runs the frames, so that a hung game looks hung.
#pragma once

// Once the window is up: the window lists _NET_WM_PING among its protocols,
// and every ping the library's X input thread reads is set aside for the
// frame loop (the library itself would drop it).
void listen_for_pings();

// Once a frame, from the frame loop: sends the ping set aside, if any, back
// to the root window. Neither allocates nor waits for the X server.
void answer_pings();
