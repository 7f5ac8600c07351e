// Score bar: the day, the kills and the jump energy across the top of the screen.
#pragma once

void draw_score_bar();
