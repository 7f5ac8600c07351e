// Hero falling and jumping: the jump test, the UP key and the vertical motion of each pass.
#include "hero/jump.h"

#include <cstdlib>

#include "core/game_state.h"
#include "core/input.h"
#include "core/pass_events.h"
#include "hero/hero_position.h"
#include "world/tile_map.h"

namespace {

constexpr float RESTING_SPEED = 1.0f;
constexpr int32_t CENTRE_X = HERO_SIZE / 2;  // only the column under his centre is looked at
constexpr int32_t HEAD_ROOM = 8;             // the head probe is this far above his frame

// Whether the cell just above his head is empty; an item blocks too. Above
// the map there is only air.
bool head_room_free()
{
    return tile_at(hero_world_x() + CENTRE_X, hero_world_y() - HEAD_ROOM, CODE_EMPTY) == CODE_EMPTY;
}

// In the air he moves a pixel a pass sideways whatever speed he had.
void rest_walking_speeds()
{
    game.walk_speed_left = RESTING_SPEED;
    game.walk_speed_right = RESTING_SPEED;
}

// After the hang he drops a tenth of fall_counter, a pixel at a time, so that
// he lands exactly on top of the first cell that holds anything.
void fall()
{
    if (++game.fall_counter > FALLING_CAP)
        game.fall_counter = FALLING_CAP;
    if (game.fall_counter <= HANG_LIMIT)
        return;
    const int32_t pixels = game.fall_counter / 10;
    for (int32_t moved = 0; moved < pixels && !hero_supported(); ++moved)
        game.hero_y += 1;
}

}  // namespace

bool hero_supported()
{
    if (game.hero_y >= HERO_MAX_Y)
        return true;
    return is_occupied(tile_at(hero_world_x() + CENTRE_X, hero_world_y() + HERO_SIZE, CODE_EMPTY));
}

// A jump starts only from support and needs no energy; keeping it going
// needs energy but no support. Either way the head room must be free.
bool try_jump()
{
    if (game.jump_frames == 0 ? !hero_supported() : game.jump_energy <= 0)
        return false;
    if (!head_room_free())
        return false;
    game.jump_energy -= JUMP_COST;
    if (game.jump_energy <= 0)
        game.jump_energy = 0;
    // Not restarted while it still plays: the player of the events asks its voice.
    note_jump_sound();
    return true;
}

// Held, every granted pass lowers fall_counter by one: the rise speeds up
// from 1 to 2 pixels a pass; just after a landing it starts from the fall's value.
void handle_jump_key()
{
    if (!key_down(INPUT_UP) || !try_jump())
        return;
    game.jump_frames = JUMP_LENGTH;
    if (game.fall_counter == 0) {
        game.fall_counter = FIRST_IMPULSE;
    } else if (--game.fall_counter < STRONGEST_IMPULSE) {
        game.fall_counter = STRONGEST_IMPULSE;
    }
    game.hero_jumping = FLAG_SET;
}

void apply_gravity()
{
    if (game.jump_frames != 0) {
        rest_walking_speeds();
        if (--game.jump_frames != 0) {
            // Rising: no cell is tested, and no energy comes back.
            game.hero_y -= std::abs(game.fall_counter / 10);
            return;
        }
        game.fall_counter = 0;
    } else if (hero_supported()) {
        game.fall_counter = 0;
    } else {
        rest_walking_speeds();
        fall();
    }
    game.hero_jumping = FLAG_CLEAR;
    game.jump_energy += ENERGY_REFILL;
    if (game.jump_energy > FULL_ENERGY)
        game.jump_energy = FULL_ENERGY;
}
