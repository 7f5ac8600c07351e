// The library's background work (X input, sound mixing), every 10 ms on a thread that sleeps between.
#pragma once

// Puts our own background thread in place of the library's. The library's
// wakes every millisecond to see whether 10 ms have passed, which by itself
// costs a few per cent of a core while the game does nothing; ours sleeps
// until each 10 ms step. Must be called before allegro_init.
void replace_library_background_thread();
