// The tables on the night sky, each an 800 by 600 screen with the pieces the
// game copies out of it kept below (see the art direction in README.md).
#include "table_screens.h"

#include <initializer_list>
#include <utility>

#include "pixel_font.h"
#include "screen_parts.h"
#include "sky.h"

namespace art {

namespace {

constexpr int HEADS_Y = 96;  // the column heads, the rule under them at RULE_Y
constexpr int RULE_Y = 118;

// The sky with the moon and stars, the screen's name at the top and the panel
// the rows are written on (the game letters the keys it answers at the
// bottom, y 548, in MENU_HINTS); `height` leaves room
// under the screen for the pieces the game copies. With `clear_name` the
// stars near the name are left out, so none shows through a letter or peeps
// out behind one (the best-runs table keeps all thirty, as docs/ shows it).
Canvas night_table(int height, const char* name, bool clear_name) {
    constexpr int NAME_Y = 16, NAME_MARGIN = 4;
    const int name_w = text_width(name, HEADLINE), name_h = text_height(HEADLINE);
    const int name_x = SCREEN_W / 2 - name_w / 2;
    Canvas c(SCREEN_W, height);
    c.fill_rect(0, 0, SCREEN_W, SCREEN_H, DUSK);
    c.draw(moon_picture(), 700, 20);
    for (int i = 0; i < 30; ++i) {
        const Canvas star = star_picture(i % 3);
        const int x = (i * 173) % 780, y = (i * 97) % 70;
        const bool near_name = x + star.width() + NAME_MARGIN > name_x && x < name_x + name_w + NAME_MARGIN &&
                               y + star.height() + NAME_MARGIN > NAME_Y && y < NAME_Y + name_h + NAME_MARGIN;
        if (!(clear_name && near_name)) c.draw(star, x, y);
    }
    panel(c, 24, 84, 752, 436);
    draw_text_centred(c, SCREEN_W / 2, NAME_Y, name, HEADLINE);
    return c;
}

// A head over each column, at the x where the game writes it, and a thin rule under them.
void column_heads(Canvas& c, std::initializer_list<std::pair<int, const char*>> columns) {
    for (const auto& [x, word] : columns) draw_text(c, x, HEADS_Y, word, GOLD_WORDS);
    c.fill_rect(40, RULE_Y, 720, 1, STEEL);
}

// The frame around the chosen row or cell, 30 high and transparent inside:
// a band lit along its top between two ink lines, gold, or pale while the
// game waits for a key to put there.
Canvas ring(int width, bool waiting) {
    Canvas r(width, 30, INK);
    r.fill_rect(1, 1, width - 2, 28, waiting ? BONE : GOLD);
    r.fill_rect(1, 1, width - 2, 1, CREAM);
    r.fill_rect(3, 3, width - 6, 24, INK);
    r.fill_rect(4, 4, width - 8, 22, CLEAR);
    return r;
}

// A volume as ten blocks, 220 by 16: empty slots, or lit in the green of the
// jetpack's bar. Frame and gaps are ink in both, so the game's copy of the
// lit bar's first columns over the empty one shows as many blocks as tenths.
Canvas volume_bar(bool lit) {
    constexpr int STEPS = 10, STEP = 22, BLOCK = 20, BLOCK_HIGH = 14;
    Canvas c(STEPS * STEP, 2 + BLOCK_HIGH, INK);
    for (int k = 0; k < STEPS; ++k) {
        const int x = 1 + k * STEP;
        if (lit) {
            // Lit from the upper left, like every figure.
            c.fill_rect(x, 1, BLOCK, BLOCK_HIGH, LEAF);
            c.fill_rect(x, 1, BLOCK - 1, BLOCK_HIGH - 3, LEAF_LIGHT);
            c.fill_rect(x, 1, BLOCK - 1, 2, LEAF_PALE);
            c.fill_rect(x, 1, 1, BLOCK_HIGH - 3, LEAF_PALE);
        } else {
            c.fill_rect(x, 2, BLOCK, BLOCK_HIGH - 1, STEEL_DARK);  // sunk: ink along its top
        }
    }
    return c;
}

}  // namespace

// The ten best runs: heads over the columns, the cursor's ring at y 600.
Canvas best_runs_screen() {
    Canvas c = night_table(SCREEN_H + 32, "BEST RUNS", false);
    column_heads(c, {{44, "#"}, {84, "DATE"}, {300, "ENDING"}, {470, "DAY"}, {540, "ZOMBIES"}, {660, "HOW FAR"}});
    c.paste(ring(728, false), 36, SCREEN_H);
    return c;
}

// The options, a label and a value a row: the row's ring at y 600, the empty
// volume bar at y 630 and the full one at y 650.
Canvas options_screen() {
    Canvas c = night_table(670, "OPTIONS", true);
    c.paste(ring(728, false), 36, SCREEN_H);
    c.paste(volume_bar(false), 0, 630);
    c.paste(volume_bar(true), 0, 650);
    return c;
}

// What each action's key and pad button are: the cell's ring at y 600, the
// same while waiting for a key at x 200, and the ring of the last, whole row
// (back to the defaults) at y 632.
Canvas controls_screen() {
    Canvas c = night_table(664, "CONTROLS", true);
    column_heads(c, {{60, "ACTION"}, {360, "KEY"}, {570, "PAD"}});
    c.paste(ring(190, false), 0, SCREEN_H);
    c.paste(ring(190, true), 200, SCREEN_H);
    c.paste(ring(728, false), 36, 632);
    return c;
}

}  // namespace art
