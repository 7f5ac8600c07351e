// Score bar. (being written)
#include "sky/score_bar.h"

void draw_score_bar() {}
