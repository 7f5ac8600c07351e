// Title screen: the picture, the key legend, the best run, the story switch and the scrolling band.
#pragma once

#include <cstdint>

// Source x of the scrolling band; it carries on between visits.
extern int32_t title_scroll_x;

// Returns when the player starts a game, or asks to quit (ESC). R opens the
// table of best runs, O (the pad's Y) the options; each comes back here.
void run_title_screen();

// Draws the band and moves it on by one step.
void draw_title_scroll();

// The band at its start, as at program start.
void reset_title();
