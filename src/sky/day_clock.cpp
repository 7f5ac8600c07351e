// Day clock: dusk and dawn, one step of the clock a pass.
#include "sky/day_clock.h"

#include "core/game_state.h"
#include "media/sounds.h"
#include "zombies/zombie.h"

namespace {

void dawn()
{
    game.day_clock = 0;
    game.day_number += 1;
    stop_all_music();
    game.is_night = FLAG_CLEAR;
    game.hero_pose = game.saved_pose;
}

// The hero falls asleep where he stands and the night's wave arrives.
void nightfall()
{
    game.day_clock = NIGHTFALL_CLOCK;
    play_sound(yawn_sound, PAN_CENTRE);
    stop_all_music();
    game.is_night = FLAG_SET;
    spawn_zombies();
    game.saved_pose = game.hero_pose;
    game.hero_pose = POSE_ASLEEP;
}

}  // namespace

// Dawn is tested first, so a single step can never bring both.
void advance_day_clock()
{
    if (game.is_night == FLAG_CLEAR)
        game.day_clock += DAY_CLOCK_STEP;
    else
        game.day_clock -= DAY_CLOCK_STEP;
    if (game.day_clock <= 0)
        dawn();
    else if (game.day_clock > NIGHTFALL_CLOCK - 1)
        nightfall();
}
