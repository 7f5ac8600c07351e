// The progress bar: where in the watched game the showing is, drawn over the presented picture, never into the game's.
#include "scripts/progress_bar.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "media/lettering.h"
#include "platform/display.h"
#include "scripts/seek.h"

namespace {

constexpr int SHOWN_TICKS = 120;  // two seconds after the last viewer key

// The rest of the band, as the generator draws it (tools/artgen/screens.cpp).
constexpr int MARK_SIZE = 16;      // the head and the marks below the band
constexpr int MARKS_Y = PROGRESS_BAR_HEIGHT;
constexpr int HEAD_X = 0;
constexpr int PLAY_X = 16;
constexpr int PAUSE_X = 32;
constexpr int DAY_SWATCH_X = 48;
constexpr int NIGHT_SWATCH_X = 64;
constexpr int STATE_MARK_X = 28;   // where the play or pause mark goes on the band
constexpr int MARK_Y = 16;
constexpr int TIME_X = 624;        // MM:SS, then the speed
constexpr int SPEED_X = 720;
constexpr int TEXT_Y = 15;

int32_t shown_until = 0;  // tick_count until which the bar shows
int track_passes = 1;     // the surveyed game's passes

int track_x(int pass)
{
    return PROGRESS_TRACK_X + static_cast<int>(static_cast<long long>(pass) * PROGRESS_TRACK_WIDTH / track_passes);
}

void draw_mark(int mark_x, int x, int y)
{
    masked_blit(viewer_bar_image, viewer_bar_canvas, mark_x, MARKS_Y, x, y, MARK_SIZE, MARK_SIZE);
}

// The speeds' names, from two halvings below 1x to four doublings above.
constexpr int SLOWEST_STEPS = -2;
const char* const speed_names[] = {"1/4X", "1/2X", "1X", "2X", "4X", "8X", "16X"};

}  // namespace

void start_progress_bar()
{
    track_passes = surveyed_passes() > 0 ? surveyed_passes() : 1;
    shown_until = game.tick_count;
}

void reveal_progress_bar()
{
    shown_until = game.tick_count + SHOWN_TICKS;
}

bool progress_bar_shown(bool paused)
{
    return paused || game.tick_count - shown_until < 0;
}

void present_progress_bar(int game_pass, int speed_steps, bool paused)
{
    blit(viewer_bar_image, viewer_bar_canvas, 0, 0, 0, 0, SCREEN_WIDTH, PROGRESS_BAR_HEIGHT);
    const int day = getpixel(viewer_bar_image, DAY_SWATCH_X, MARKS_Y);
    const int night = getpixel(viewer_bar_image, NIGHT_SWATCH_X, MARKS_Y);
    rectfill(viewer_bar_canvas, PROGRESS_TRACK_X, PROGRESS_TRACK_Y, PROGRESS_TRACK_X + PROGRESS_TRACK_WIDTH - 1,
             PROGRESS_TRACK_Y + PROGRESS_TRACK_HEIGHT - 1, day);
    for (int n = 0; n < night_band_count(); ++n) {
        const NightBand band = night_band(n);
        rectfill(viewer_bar_canvas, track_x(band.first - 1), PROGRESS_TRACK_Y, track_x(band.last) - 1,
                 PROGRESS_TRACK_Y + PROGRESS_TRACK_HEIGHT - 1, night);
    }
    draw_mark(HEAD_X, track_x(game_pass) - MARK_SIZE / 2, MARK_Y);
    draw_mark(paused ? PAUSE_X : PLAY_X, STATE_MARK_X, MARK_Y);
    const int seconds = game_pass / 60;
    char time[8] = {static_cast<char>('0' + seconds / 600 % 10), static_cast<char>('0' + seconds / 60 % 10), ':',
                    static_cast<char>('0' + seconds % 60 / 10), static_cast<char>('0' + seconds % 10), '\0'};
    draw_lettering(viewer_bar_canvas, TIME_X, TEXT_Y, time, BODY_LETTERING);
    draw_lettering(viewer_bar_canvas, SPEED_X, TEXT_Y, speed_names[speed_steps - SLOWEST_STEPS], BODY_LETTERING);
    present_sprite(viewer_bar_canvas, 0, PROGRESS_BAR_TOP, SCREEN_WIDTH, PROGRESS_BAR_HEIGHT);
}
