// Key words: what the screens say about keys, lettered from the player's bindings.
#pragma once

#include "media/lettering.h"

// The title's key legend with its top-left corner at x, y: the panel and what
// each key does from the art, each key lettered as it is bound (the arrows as
// the legend's own glyphs, < > ^ ~), the fixed ones as they always are.
void draw_key_legend(BITMAP* target, int x, int y);
// While a game is offered on the title: C (and the pad's X) to continue it,
// on a row of the legend's own frame with its top-left corner at x, y.
void draw_continue_legend(BITMAP* target, int x, int y);

// Letters the PAUSED banner into paused_canvas (400x300), on its panel when
// the frame that stands still shows a day's banner, its note naming the pause key.
void letter_paused_banner(bool over_day_banner);

// The screens between games that say at their foot which keys they answer.
enum MenuHints { BEST_RUNS_HINTS, OPTIONS_HINTS, CONTROLS_HINTS, MENU_HINTS_COUNT };

// The keys the menu answers whatever the bindings (the arrows, ENTER and ESC)
// and what they do there, lettered along the screen's foot.
void draw_menu_hints(BITMAP* target, MenuHints menu);

// `before`, a key's `name` and `after` as one line of `size` lettering at most
// `room` pixels wide: the name cut and ended with '.' while the line is wider.
void fit_key_words(char* out, int out_size, const char* before, const char* name, const char* after,
                   LetteringSize size, int room);
