// The way to the cabin: a thin strip along the score bar's lower edge with the digger's place, the best run's farthest point and the cabin.
#include "render/way_strip.h"

#include <algorithm>
#include <allegro.h>

#include "media/images.h"
#include "render/drawing.h"

namespace {

// The score bar's own colours (its panel is drawn from these in the generator).
int ink() { return makecol(22, 18, 32); }
int navy() { return makecol(32, 38, 84); }
int steel_light() { return makecol(166, 166, 180); }
int gold() { return makecol(250, 210, 66); }
int cream() { return makecol(255, 244, 180); }

constexpr int TRACK_Y = WAY_STRIP_TOP + 1;  // the groove's middle row, between two ink rows
constexpr int CABIN_WIDTH = 7;              // the door in its middle column
constexpr int DIGGER_HALF_WIDTH = 1;        // his mark is three columns wide

WayShown shown = {};
bool way_given = false;
bool chosen = true;

// The column a share of the way stands at: the start at WAY_START_X, the
// whole way at the cabin's door.
int way_column(int gone, int whole)
{
    const int share = std::clamp(gone, 0, whole);
    return WAY_START_X + static_cast<int>(static_cast<long long>(share) * (WAY_CABIN_X - WAY_START_X) / whole);
}

// A cabin three rows high: a gold roof over cream walls, the door in ink.
void draw_cabin()
{
    const int left = WAY_CABIN_X - CABIN_WIDTH / 2;
    draw_fill(back_buffer, left + 1, WAY_STRIP_TOP, left + CABIN_WIDTH - 2, WAY_STRIP_TOP, gold());
    draw_fill(back_buffer, left, TRACK_Y, left + CABIN_WIDTH - 1, WAY_STRIP_BOTTOM, cream());
    draw_fill(back_buffer, WAY_CABIN_X, TRACK_Y + 1, WAY_CABIN_X, WAY_STRIP_BOTTOM, ink());
}

}  // namespace

void show_way(const WayShown* way)
{
    way_given = way != nullptr && way->digger_gone != nullptr && way->whole > 0;
    shown = way_given ? *way : WayShown{};
}

bool way_strip_chosen()
{
    return chosen;
}

void choose_way_strip(bool shown_in_play)
{
    chosen = shown_in_play;
}

// The groove from the start to the cabin, the way gone lit in it, the best
// run's tick across it, and the digger's mark over everything, the cabin too.
void draw_way_strip()
{
    if (!way_given || !chosen)
        return;
    const int digger_x = way_column(shown.digger_gone(), shown.whole);
    draw_fill(back_buffer, WAY_START_X, WAY_STRIP_TOP, WAY_CABIN_X, WAY_STRIP_BOTTOM, ink());
    draw_fill(back_buffer, WAY_START_X, TRACK_Y, WAY_CABIN_X, TRACK_Y, navy());
    draw_fill(back_buffer, WAY_START_X, TRACK_Y, digger_x, TRACK_Y, steel_light());
    draw_cabin();
    if (shown.best_gone != NO_BEST_RUN) {
        const int best_x = way_column(shown.best_gone, shown.whole);
        draw_fill(back_buffer, best_x, WAY_STRIP_TOP, best_x, WAY_STRIP_BOTTOM, gold());
    }
    draw_fill(back_buffer, digger_x - DIGGER_HALF_WIDTH, WAY_STRIP_TOP, digger_x + DIGGER_HALF_WIDTH, WAY_STRIP_BOTTOM,
              cream());
}

void reset_way_strip()
{
    show_way(nullptr);
    chosen = true;
}
