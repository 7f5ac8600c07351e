// Score bar: the day, the kills and the jump energy across the top of the screen.
#include "render/score_bar.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "media/row_copy.h"
#include "media/sprite_runs.h"
#include "media/text.h"
#include "render/drawing.h"

namespace {

// Everything is drawn small on hud_strip, then enlarged onto hud_canvas.
constexpr int DAY_NUMBER_X = 52;        // strip x of the day number
constexpr int KILLS_X = 162;            // strip x of the kill count's leading space
constexpr int ENERGY_BAR_X = 276;       // strip x of the energy bar's first column
constexpr int ENERGY_PER_COLUMN = 18;   // jump energy shown by each further column
constexpr double ENERGY_BAR_HEIGHT = 0.8;  // bar bottom as a share of the strip's height

constexpr int STRIP_SHOWN_WIDTH = 400;  // the part of the strip that is enlarged
constexpr int STRIP_SHOWN_HEIGHT = 8;   // one line of the 8-pixel font
constexpr int BAND_WIDTH = 800;         // twice as wide on the canvas and on screen
constexpr int BAND_HEIGHT = 32;         // four times as high
constexpr int BAND_SCREEN_Y = 18;       // where the band lies on the frame

// Every third row of the canvas is cleared so the frame shows through.
constexpr int FIRST_SCAN_LINE = 1;
constexpr int LAST_SCAN_LINE = 61;
constexpr int SCAN_LINE_STEP = 3;

int text_colour()
{
    return makecol(64, 255, 64);
}

// What the band on hud_canvas was made for: it is made again only when one changes.
struct BandMade {
    BITMAP* canvas;
    int32_t day_number;
    int32_t kills;
    int bar_right;
};
BandMade band_made = {};

bool same_band(const BandMade& a, const BandMade& b)
{
    return a.canvas == b.canvas && a.day_number == b.day_number && a.kills == b.kills && a.bar_right == b.bar_right;
}

// The strip and the canvas are the score bar's own pictures, not the frame.
void make_band(const BandMade& band)
{
    fill_rows(hud_strip, 0, 0, hud_strip->w, hud_strip->h, MASK_COLOUR);
    fill_rows(hud_canvas, 0, 0, BAND_WIDTH, BAND_HEIGHT, MASK_COLOUR);
    print_value(hud_strip, DAY_NUMBER_X, 0, text_colour(), "%i", band.day_number);
    print_value(hud_strip, KILLS_X, 0, text_colour(), " %i", band.kills);
    const int bar_bottom = static_cast<int>(hud_strip->h * ENERGY_BAR_HEIGHT);
    fill_rows(hud_strip, ENERGY_BAR_X, 0, band.bar_right, bar_bottom, text_colour());

    stretch_rows_masked(hud_strip, hud_canvas, 0, 0, STRIP_SHOWN_WIDTH, STRIP_SHOWN_HEIGHT, 0, 0, BAND_WIDTH,
                        BAND_HEIGHT);
    for (int y = FIRST_SCAN_LINE; y <= LAST_SCAN_LINE; y += SCAN_LINE_STEP)
        fill_rows(hud_canvas, 0, y, hud_canvas->w, y, MASK_COLOUR);
    band_made = band;
}

}  // namespace

int score_bar_hidden_rows()
{
    const SpriteRuns* runs = runs_of(score_panel_image);
    if (runs == nullptr)
        return 0;
    int row = 0;
    while (row < score_panel_image->h && runs->row_first[row + 1] - runs->row_first[row] == 1
           && runs->runs[runs->row_first[row]].start == 0
           && runs->runs[runs->row_first[row]].length >= SCREEN_WIDTH)
        ++row;
    return row;
}

void draw_score_bar()
{
    draw_sprite_at(back_buffer, score_panel_image, 0, 0);
    const BandMade band = {hud_canvas, game.day_number, game.kills,
                           ENERGY_BAR_X + game.jump_energy / ENERGY_PER_COLUMN};
    if (!same_band(band, band_made))
        make_band(band);
    draw_masked(hud_canvas, back_buffer, 0, 0, 0, BAND_SCREEN_Y, BAND_WIDTH, BAND_HEIGHT);
}
