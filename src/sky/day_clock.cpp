// Day clock: dusk and dawn, one step of the clock a pass.
#include "sky/day_clock.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "zombies/zombie.h"

namespace {

void dawn()
{
    game.day_clock = 0;
    game.day_number += 1;
    note_music_stopped();
    game.is_night = FLAG_CLEAR;
    game.hero_pose = game.saved_pose;
}

// The hero falls asleep where he stands and the night's wave arrives.
void nightfall()
{
    game.day_clock = NIGHTFALL_CLOCK;
    note_sound(RULE_SOUND_YAWN, PAN_CENTRE);
    note_music_stopped();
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
