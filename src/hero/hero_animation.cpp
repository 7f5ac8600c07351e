// Hero animation: the pictures of sleep and death, chosen as the pass runs, never by drawing.
#include "hero/hero_animation.h"

#include "core/game_state.h"
#include "core/random.h"

int32_t& sleep_anim_counter = game.sleep_anim_counter;
int32_t& hero_still_frame = game.hero_still_frame;

namespace {

constexpr int32_t DEAD_FRAME = 12;         // 12..14, one picked at random each pass
constexpr int32_t SLEEP_FRAME = 15;        // 15..25
constexpr int32_t SLEEP_PACE = 32;         // passes per sleeping picture
constexpr int32_t SLEEP_LOOP_END = 320;    // past this the counter goes back to...
constexpr int32_t SLEEP_LOOP_START = 224;  // ...the loop of pictures 22, 23, 24 and one pass of 25

}  // namespace

void animate_hero()
{
    if (game.hero_pose == POSE_ASLEEP) {
        hero_still_frame = SLEEP_FRAME + sleep_anim_counter / SLEEP_PACE;
        if (++sleep_anim_counter > SLEEP_LOOP_END)
            sleep_anim_counter = SLEEP_LOOP_START;
        return;
    }
    sleep_anim_counter = 0;
    // Flickers: a new pick in every pass, whatever a jump says.
    if (game.hero_pose == POSE_DEAD)
        hero_still_frame = DEAD_FRAME + game_rand() % 3;
}

void reset_hero_animation()
{
    sleep_anim_counter = 0;
    hero_still_frame = 0;
}
