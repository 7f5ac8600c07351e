// The player of the pass's events: hands each event the rules wrote to its module, in order.
#pragma once

// Sounds to the sound module (the jump's only while game.jump_voice is
// free, its voice kept there), the music's stop to it too, changed cells and
// craters to the world layers, the presses taken to the input; then the
// table is empty. Runs before each composed picture (or where it would be
// composed), after the blasts advance, and wherever else rules run outside a
// pass (a script's cell, a test).
void play_pass_events();
