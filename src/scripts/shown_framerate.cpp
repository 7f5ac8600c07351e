// The viewer's framerate: the pictures it shows each second, which its FRAMERATE text gives in place of the passes run.
#include "scripts/shown_framerate.h"

#include "core/game_state.h"

namespace {

constexpr int32_t TICKS_PER_SECOND = 60;

int32_t second_start = 0;  // tick_count at the start of the second being counted
int32_t counted = 0;       // the pictures shown in it so far
int32_t last_second = 0;   // those of the second before it

// Moves on to the second the clock stands in; a second with no picture
// shown counts none.
void catch_up()
{
    const int32_t elapsed = game.tick_count - second_start;
    if (elapsed < TICKS_PER_SECOND)
        return;
    last_second = elapsed < 2 * TICKS_PER_SECOND ? counted : 0;
    counted = 0;
    second_start += elapsed - elapsed % TICKS_PER_SECOND;
}

}  // namespace

void reset_shown_framerate()
{
    second_start = game.tick_count;
    counted = 0;
    last_second = 0;
}

void count_shown_picture()
{
    catch_up();
    counted += 1;
}

int32_t shown_pictures_per_second()
{
    catch_up();
    return last_second;
}
