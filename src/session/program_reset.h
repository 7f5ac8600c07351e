// Program reset: every module's state back to program start, as a showing from a recording's start needs it.
#pragma once

// Every module's own reset, from the core up: GameState, the map back to the
// initial level (the layers not rebuilt), the records of the rules, the play
// and pause, the clock, the display, the voices and sounds, the keys up,
// no quit request, no scripted random numbers, no recording, the viewer and
// the title's band at their start.
void reset_program();
