// Time-of-day banners: morning, getting late, last warning.
#include "render/banners.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "render/drawing.h"

namespace {

// Each banner's top-left region is laid over the middle of the frame.
constexpr int BANNER_WIDTH = 400;
constexpr int BANNER_HEIGHT = 300;
constexpr int BANNER_X = 200;
constexpr int BANNER_Y = 150;

constexpr int32_t MORNING_UNTIL = 406;        // morning banner while the clock is at most this
constexpr int32_t GETTING_LATE_FROM = 6502;   // getting-late banner from this clock value
constexpr int32_t GETTING_LATE_UNTIL = 6907;  // up to this one
constexpr int32_t LATE_WARNING_AFTER = 7720;  // last warning above this clock value

void draw_banner(BITMAP* banner)
{
    draw_masked(banner, back_buffer, 0, 0, BANNER_X, BANNER_Y, BANNER_WIDTH, BANNER_HEIGHT);
}

}  // namespace

// By day only: the night's clock runs back down through the same values.
BITMAP* day_banner_shown()
{
    const int32_t clock = game.day_clock;
    if (game.is_night != FLAG_CLEAR)
        return nullptr;
    if (clock >= GETTING_LATE_FROM && clock <= GETTING_LATE_UNTIL)
        return getting_late_banner;
    if (clock > LATE_WARNING_AFTER)
        return late_warning_banner;
    if (clock <= MORNING_UNTIL)
        return morning_banner;
    return nullptr;
}

void draw_banners()
{
    if (BITMAP* banner = day_banner_shown())
        draw_banner(banner);
}
