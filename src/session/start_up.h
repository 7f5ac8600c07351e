// Start-up: the title's pictures and sounds first, everything else on another thread while the title shows.
#pragma once

// Loads the title's pictures and sounds, starts the intro speech and begins
// loading the other pictures, the world layers and the other sounds on
// another thread. After the level is read and the library started.
void start_loading();

// Waits until everything is loaded; at once when it is. Before the first
// game, before the display mode changes and before the program ends.
void finish_loading();

// Everything loaded in this thread, then the intro speech: the start of
// --watch, which shows a game at once.
void load_everything();
