// Zombies: the night's table of them, the ten types, and the wave spawned at nightfall.
#include "zombies/zombie.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "core/random.h"
#include "hero/hero_position.h"
#include "world/tile_map.h"

Zombie (&zombies)[MAX_ZOMBIES] = game.zombies;

const ZombieType zombie_types[ZOMBIE_TYPES] = {
    // first_frame, speed, step_divisor, fast_threshold, fast_step_divisor
    {0, 1, 6, 89, 3},
    {3, 1, 4, 89, 2},
    {6, 1, 2, 89, 2},
    {21, 1, 4, 94, 2},  // the parachutist
    {9, 1, 2, 89, 1},
    {15, 1, 4, 94, 2},
    {18, 1, 4, 94, 2},  // also what a parachutist becomes once landed
    {12, 1, 2, 89, 1},
    {24, 1, 4, 89, 2},
    {27, 1, 4, 89, 2},
};

namespace {

constexpr int32_t WAVE_BASE = 32;           // zombies on a night before any day is counted
constexpr int32_t WAVE_PER_DAY = 4;
constexpr int32_t BASE_TYPES_DAY_LIMIT = 8; // from this day on the base type is any of 0..7
constexpr int32_t OVERRIDE_THRESHOLD = 94;  // rand() % 100 above this: a random type 0..7 instead
constexpr int32_t OVERRIDE_TYPES = 8;
constexpr int32_t JETPACK_KEPT_ABOVE = 49;  // rand() % 100 at most this turns a type 7 into a 0
constexpr int32_t RARE_ODDS = 1000;         // one zombie in this many is a rare one
constexpr int32_t SIDE_SPREAD = 200;        // how far around the view's edge a zombie starts
constexpr int32_t EMPTY_SEARCH_OUTSIDE = 1; // a column beyond the map has no empty cell
constexpr int32_t DROP_STEPS = 8;           // a parachutist drops 1 to 8 frame widths beside the hero
constexpr int32_t DROP_JITTER = 32;         // and up to half of this either way

int32_t wave_size()
{
    const int32_t size = WAVE_PER_DAY * game.day_number + WAVE_BASE;
    return size > MAX_ZOMBIES ? MAX_ZOMBIES : size;
}

// Day 1 brings only type 0; each new day one more of the first eight types.
// Never fewer than one type, even before the first day has been counted.
int32_t base_type_range()
{
    if (game.day_number < 1)
        return 1;
    return game.day_number > BASE_TYPES_DAY_LIMIT ? BASE_TYPES_DAY_LIMIT : game.day_number;
}

int32_t choose_type()
{
    int32_t type = game_rand() % base_type_range();
    if (game_rand() % 100 > OVERRIDE_THRESHOLD)
        type = game_rand() % OVERRIDE_TYPES;
    return type;
}

void start_fresh(Zombie& zombie)
{
    zombie.alive = FLAG_SET;
    zombie.overlay_frame = 0;
    zombie.action = ACT_NONE;
    zombie.fall_count = 0;
}

int32_t make_rarer(int32_t type)
{
    if (type == TYPE_JETPACK && game_rand() % 100 <= JETPACK_KEPT_ABOVE)
        type = 0;
    if (game_rand() % RARE_ODDS == 0) {
        type = TYPE_RAREST;
        if (game_rand() % 2 == 0) {
            type = TYPE_RARE;
            note_sound(RULE_SOUND_RARE_SPAWN, PAN_CENTRE);
        }
    }
    return type;
}

// Just inside the view's left edge facing in, or just beyond its right edge.
void place_beside_view(Zombie& zombie)
{
    if (game_rand() % 2 != 0) {
        zombie.x = game.camera_x + ZOMBIE_SIZE - game_rand() % SIDE_SPREAD;
        if (zombie.x < 0)
            zombie.x = 0;
        zombie.facing = FACING_RIGHT;
    } else {
        zombie.x = game.camera_x + SCREEN_WIDTH - ZOMBIE_SIZE + game_rand() % SIDE_SPREAD;
        if (zombie.x > WORLD_WIDTH - ZOMBIE_SIZE)
            zombie.x = WORLD_WIDTH - ZOMBIE_SIZE;
        zombie.facing = FACING_LEFT;
    }
    zombie.anim_counter = 0;
}

// The lowest empty cell of the zombie's column: the bottom of a tunnel or cave
// there, or else the air above the ground. The top of the world when the
// column is full. Item cells are not empty here.
void place_on_ground(Zombie& zombie)
{
    const int32_t centre_x = zombie.x + ZOMBIE_SIZE / 2;
    zombie.y = 0;
    for (int32_t row = MAP_ROWS - 1; row >= 0; --row) {
        if (tile_at(centre_x, row * TILE_SIZE, EMPTY_SEARCH_OUTSIDE) == CODE_EMPTY) {
            zombie.y = row * TILE_SIZE;
            return;
        }
    }
}

void give_type(Zombie& zombie, int32_t type)
{
    const ZombieType& kind = zombie_types[type];
    const bool fast = game_rand() % 100 > kind.fast_threshold;
    zombie.type = type;
    zombie.first_frame = kind.first_frame + (fast ? FAST_FRAME_OFFSET : 0);
    zombie.speed = kind.speed + (fast ? FAST_EXTRA_SPEED : 0);
    zombie.step_divisor = fast ? kind.fast_step_divisor : kind.step_divisor;
}

// Somewhere above the view and a few frame widths to either side of the hero;
// with the view at the very top of the world it starts at the top. Its x may
// lie beyond the world's side edges.
void drop_near_hero(Zombie& zombie)
{
    zombie.y = game.camera_y > 0 ? game_rand() % game.camera_y : 0;
    const int32_t hero_x = hero_world_x();
    const int32_t distance = ZOMBIE_SIZE * (game_rand() % DROP_STEPS + 1);
    const int32_t offset = game_rand() % 2 != 0 ? distance : -distance;
    zombie.x = hero_x + offset + game_rand() % DROP_JITTER - DROP_JITTER / 2;
}

}  // namespace

void spawn_zombies()
{
    game.zombie_count = wave_size();
    for (int32_t i = 0; i < game.zombie_count; ++i) {
        Zombie& zombie = zombies[i];
        int32_t type = choose_type();
        start_fresh(zombie);
        type = make_rarer(type);
        place_beside_view(zombie);
        place_on_ground(zombie);
        give_type(zombie, type);
        if (type == TYPE_PARACHUTIST)
            drop_near_hero(zombie);
    }
}

void reset_zombies()
{
    for (Zombie& zombie : zombies)
        zombie = Zombie{};
}
