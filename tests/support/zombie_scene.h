// Test scenes for the zombie tests: a hand-made map, zombies placed by hand and
// random draws that all return one chosen value.
#pragma once

#include "core/game_state.h"
#include "core/random.h"
#include "play/pass_events_player.h"
#include "world/tile_map.h"
#include "zombies/zombie.h"
#include "zombies/zombie_move.h"

// Draw values that steer every chance of a frame the same way:
// NOTHING_HAPPENS fails every chance (no turn, no dig, no growl, no take-off,
// no step unless the divisor is 1) and never misses a wall.
constexpr int NOTHING_HAPPENS = 1;
// STEPS_ONLY is a multiple of every step divisor but fails every other chance.
constexpr int STEPS_ONLY = 60;

inline void clear_map()
{
    for (int32_t& cell : tile_map)
        cell = CODE_EMPTY;
}

// Columns first_column..last_column of rows first_row..last_row, inclusive.
inline void fill_cells(int first_column, int last_column, int first_row, int last_row, int32_t code)
{
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column)
            tile_map[row * MAP_COLUMNS + column] = code;
}

inline int32_t cell_code(int column, int row)
{
    return tile_map[row * MAP_COLUMNS + column];
}

// The hero's top-left corner at world (x, y), with the camera at the world's corner.
inline void put_hero_at(int32_t x, int32_t y)
{
    game.camera_x = 0;
    game.camera_y = 0;
    game.hero_x = x;
    game.hero_y = y;
}

// A zombie of `type` in its normal variant, standing still, in play tonight.
inline Zombie& place_zombie(int index, int32_t type, int32_t x, int32_t y, int32_t facing)
{
    Zombie& zombie = zombies[index];
    zombie = Zombie{};
    zombie.first_frame = zombie_types[type].first_frame;
    zombie.x = x;
    zombie.y = y;
    zombie.facing = facing;
    zombie.type = type;
    zombie.speed = zombie_types[type].speed;
    zombie.step_divisor = zombie_types[type].step_divisor;
    zombie.action = ACT_NONE;
    zombie.alive = FLAG_SET;
    if (game.zombie_count < index + 1)
        game.zombie_count = index + 1;
    game.is_night = FLAG_SET;
    return zombie;
}

// The next draws (more than any frame makes) all return `value`.
inline void script_every_draw(int value)
{
    static int values[256];
    for (int& v : values)
        v = value;
    script_rand(values, 256);
}

inline void run_night_passes(int frames, int value)
{
    for (int n = 0; n < frames; ++n) {
        script_every_draw(value);
        update_zombies();
        play_pass_events();
    }
    script_rand(nullptr, 0);
}
