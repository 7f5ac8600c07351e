// Score bar: the day, the kills and the jump energy across the top of the screen.
#pragma once

// How many rows at the top of the frame the score panel covers whole: what
// a frame draws before the score bar need not paint them.
int score_bar_hidden_rows();

void draw_score_bar();
