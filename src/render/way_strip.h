// The way to the cabin: a thin strip along the score bar's lower edge with the digger's place, the best run's farthest point and the cabin.
#pragma once

// The strip lies in the score panel's last rows, over its edge lines, and
// never reaches the world under the panel.
constexpr int WAY_STRIP_TOP = 53;
constexpr int WAY_STRIP_BOTTOM = 55;
constexpr int WAY_START_X = 8;    // the column of the game's start
constexpr int WAY_CABIN_X = 785;  // the cabin's door: the whole way

// What the strip shows: shares of the way counted in `whole` parts, the
// digger's as he stands now (asked at each frame) and the best run's
// farthest point, or NO_BEST_RUN for no tick.
constexpr int NO_BEST_RUN = -1;
struct WayShown {
    int (*digger_gone)();
    int best_gone;
    int whole;
};

// The play screen hands the game's way down as a game starts; only the
// window game does, so the replay driver, a showing and the reference
// frames compose without the strip. Null for none, as the game ends.
void show_way(const WayShown* way);

// The WAY option: the strip drawn in play or not (shown for a new player).
bool way_strip_chosen();
void choose_way_strip(bool shown);

// Over the score bar, when a way is shown and chosen.
void draw_way_strip();

// No way shown, the strip chosen, as at program start.
void reset_way_strip();
