// Digging: grass and earth cells dug away stage by stage, by the hero and the zombies.
#include "world/dig.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "world/tile_map.h"
#include "world/world_build.h"

int32_t& dig_left_counter = game.dig_left_counter;
int32_t& dig_right_counter = game.dig_right_counter;
int32_t& dig_down_counter = game.dig_down_counter;

namespace {

// A stroke comes on this many calls that find something in front of the digger.
constexpr int32_t CALLS_PER_STROKE = 8;
constexpr int32_t NO_STAGE = -1;

// One direction of digging.
struct DigDirection {
    int32_t* counter;  // the cadence counter every digger in this direction shares
    int32_t probe_dx;  // probe point, from the digger's top-left corner
    int32_t probe_dy;
    int32_t pose;      // the hero's pose while a stroke lands, by day
    int pan;           // where the dig sound comes from
};

const DigDirection DIG_LEFT = {&dig_left_counter, -16, 16, POSE_DIG_LEFT, PAN_LEFT};
const DigDirection DIG_RIGHT = {&dig_right_counter, 48, 16, POSE_DIG_RIGHT, PAN_RIGHT};
const DigDirection DIG_DOWN = {&dig_down_counter, 16, 32, POSE_DIG_DOWN, PAN_CENTRE};

// What a cell becomes at the next stroke: grass tops go through 19..22, earth
// through 15..18, then the cell is empty. Anything else does not give way.
int32_t next_stage(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: return 19;
    case 19: case 20: case 21: return code + 1;
    case 4: case 5: case 6: case 10: case 11: case 12: case 13: return 15;
    case 15: case 16: case 17: return code + 1;
    case 18: case 22: return CODE_EMPTY;
    default: return NO_STAGE;
    }
}

// True when a stroke took place.
bool dig(const DigDirection& direction, int32_t x, int32_t y)
{
    const int32_t probe_x = x + direction.probe_dx;
    const int32_t probe_y = y + direction.probe_dy;
    if (!cell_in_map(probe_x, probe_y))
        return false;
    const int32_t cell = cell_index(probe_x, probe_y);
    if (tile_map[cell] == CODE_EMPTY)
        return false;
    if (++*direction.counter < CALLS_PER_STROKE)
        return false;
    *direction.counter = 0;
    // A rising jump spends the stroke.
    if (game.jump_frames != 0)
        return false;
    // By night the caller is a zombie; by day the hero shows the stroke whoever made it.
    if (game.is_night == FLAG_CLEAR)
        game.hero_pose = direction.pose;
    note_sound(RULE_SOUND_DIG, direction.pan);
    const int32_t stage = next_stage(tile_map[cell]);
    if (stage == NO_STAGE)
        return true;
    // A plain copy: the stage picture's transparent pixels open the cell onto the backdrop.
    change_cell(cell, stage, false);
    return true;
}

}

void dig_left(int32_t x, int32_t y)
{
    dig(DIG_LEFT, x, y);
}

void dig_right(int32_t x, int32_t y)
{
    dig(DIG_RIGHT, x, y);
}

bool dig_down(int32_t x, int32_t y)
{
    return dig(DIG_DOWN, x, y);
}

void reset_dig()
{
    dig_left_counter = 0;
    dig_right_counter = 0;
    dig_down_counter = 0;
}
