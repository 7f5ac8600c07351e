// Test support for the hero: a hand-made world of flat ground and a hero standing on it.
#pragma once

#include <allegro.h>

#include <algorithm>
#include <initializer_list>

#include "core/game_state.h"
#include "core/input.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/play.h"
#include "scripts/recording.h"
#include "support/game_fixture.h"
#include "world/tile_map.h"

// The ground's top row: its cells start at world y 768, so a hero standing on
// it has his frame's top edge at world y 736.
constexpr int32_t GROUND_ROW = 24;
constexpr int32_t STANDING_Y = GROUND_ROW * TILE_SIZE - HERO_SIZE;
constexpr int32_t EARTH = 5;

// Where the hero starts, and the column under his centre there.
constexpr int32_t START_X = 1168;
constexpr int32_t START_COLUMN = (START_X + HERO_SIZE / 2) / TILE_SIZE;  // 37

// Writes `code` into the cells of `row` from column `first` to column `last`.
inline void fill_row(int32_t row, int32_t first, int32_t last, int32_t code)
{
    for (int32_t column = first; column <= last; ++column)
        tile_map[row * MAP_COLUMNS + column] = code;
}

inline int32_t& cell_at(int32_t column, int32_t row) { return tile_map[row * MAP_COLUMNS + column]; }

inline int32_t world_x() { return game.camera_x + game.hero_x; }
inline int32_t world_y() { return game.camera_y + game.hero_y; }

// Puts the hero's frame at world (x, y) without moving the camera.
inline void place_hero(int32_t x, int32_t y)
{
    game.hero_x = x - game.camera_x;
    game.hero_y = y - game.camera_y;
}

// Holds `keys` and no others, as the pass about to run will see them; for
// tests that call a handler directly rather than through a pass.
inline void hold_now(std::initializer_list<int> keys)
{
    release_all_keys();
    for (int scancode : keys)
        key[scancode] = 1;
    read_input();
}

// The keyboard with `keys` down and every other key up. The pass's previous
// keys stay as the last pass left them, as in the real loop.
inline void set_keyboard(std::initializer_list<int> keys)
{
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
    for (int scancode : keys)
        key[scancode] = 1;
}

// Runs `frames` passes of play with `keys` held in each of them, as the
// session plays them: a key held across passes is one press, and the passes
// are recorded while a recording runs. The keys are let go afterwards.
inline void play_passes(int frames, std::initializer_list<int> keys = {})
{
    set_keyboard(keys);
    for (int n = 0; n < frames; ++n) {
        play_recorded_pass();
        advance_virtual_tick();
    }
    set_keyboard({});
}

// A game by day at its start values, in an empty world with earth from row 24
// down, the hero standing on it at world (START_X, STANDING_Y).
class HeroTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        std::fill(tile_map, tile_map + MAP_CELLS, CODE_EMPTY);
        for (int32_t row = GROUND_ROW; row < MAP_ROWS; ++row)
            fill_row(row, 0, MAP_COLUMNS - 1, EARTH);
        game.camera_x = 800;
        game.camera_y = 424;
        place_hero(START_X, STANDING_Y);
        game.jump_energy = 2048;
        game.day_number = 1;
        game.game_running = FLAG_SET;
        game.inventory_cursor_x = 208;
        game.inventory_cursor_y = 158;
    }
};
