// The quick night: while the digger sleeps, the quick-night action held runs the night four passes a tick, one in four shown.
#pragma once

constexpr int QUICK_NIGHT_PASSES = 4;  // passes a tick while the night is sped up

// One tick of the window game: a pass, recorded and noted for the summary,
// as at 1x. While the player holds the quick-night action (core/controls)
// and the digger sleeps through a night that goes on unpaused, the tick's
// first pass composes and shows its picture and up to three more run unseen
// after it, each reading the keys, recorded and noted as at 1x: a recording
// holds the same passes as a night played at 1x. A pause, a focus loss, the
// program asked to end, the dawn or the hero caught stop them at that pass.
// The sounds are hushed while the night runs quick. True while the game goes on.
bool play_tick();

// The sounds heard again, the night at 1x: as a game leaves the screen, and at program start.
void reset_quick_night();
