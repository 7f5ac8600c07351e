// Title screen: the picture, the key legend, the best run, the story switch and the scrolling band.
#pragma once

#include <cstdint>

// Source x of the scrolling band; it carries on between visits.
extern int32_t title_scroll_x;

// Returns when the player starts a game, or asks to quit (ESC). R opens the
// table of best runs, O (the pad's Y) the options; each comes back here.
// While a game is offered (screens/continue_game.h) its line shows above the
// best run's.
void run_title_screen();
// Whether the title was left with C (the pad's X) while a game was offered:
// that game goes on, rather than a new one starting.
bool title_chose_continue();

// Draws the band and moves it on by one step.
void draw_title_scroll();

// The band at its start, as at program start.
void reset_title();
