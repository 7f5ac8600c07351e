// Pause: P, or the window losing the input focus, stops every game rule until P is pressed again.
#pragma once

// Looks at this pass's P and at a focus loss since the last pass, and starts
// or ends the pause. True when the pass must run no game rule: while paused,
// and in the pass that pauses or resumes, so that a game with pauses in it
// runs exactly like the same game without them.
bool update_pause();

bool game_paused();

// Shows the frame that was composed last with the PAUSED banner over it. It
// is put on the display once, and again after a change of display mode.
void show_paused_frame();
void redraw_paused_frame();

// A game that ends while paused lets its held sounds go; a new game starts
// unpaused, with no focus loss waiting.
void end_pause();
