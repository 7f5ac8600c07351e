// Tile map: the world's 256x32 grid of tile codes, the tests made on a code, and the initial level.
#pragma once

#include <cstdint>

#include "core/game_state.h"

constexpr int32_t TILE_SIZE = 32;
constexpr int32_t WORLD_WIDTH = MAP_COLUMNS * TILE_SIZE;   // 8192
constexpr int32_t WORLD_HEIGHT = MAP_ROWS * TILE_SIZE;     // 1024

// An item n lies in the world as code ITEM_CODE_BASE + n; the inventory holds n.
constexpr int32_t ITEM_CODE_BASE = 96;
constexpr int32_t ITEM_BOMB = 1;
constexpr int32_t ITEM_CHILLI = 2;
constexpr int32_t CODE_EMPTY = 0;
constexpr int32_t CODE_BOMB = ITEM_CODE_BASE + ITEM_BOMB;      // 97
constexpr int32_t CODE_CHILLI = ITEM_CODE_BASE + ITEM_CHILLI;  // 98

// Row-major, index = row * 256 + column. tile_map holds the initial layout at program start.
extern int32_t (&tile_map)[MAP_CELLS];  // in the rules' record
extern int32_t tile_map_backup[MAP_CELLS];

// The cell holding world point (x, y): (y / 32) * 256 + x / 32, divisions
// truncating toward zero. Only meaningful for points inside the world; a
// caller probing past an edge checks cell_in_map first.
int32_t cell_index(int32_t x, int32_t y);

// The world position of a cell's top-left corner.
int32_t cell_left(int32_t cell);
int32_t cell_top(int32_t cell);

// Whether world point (x, y) lies in a cell of the map: column 0..255, row 0..31
// after truncating division (so -31..-1 still counts as column or row 0).
bool cell_in_map(int32_t x, int32_t y);

// The code of the cell holding world point (x, y), or `outside` when the point
// lies in no cell. Every probe that can reach past an edge of the map reads
// through this, each caller saying what the world is like out there.
int32_t tile_at(int32_t x, int32_t y, int32_t outside);

bool is_solid(int32_t code);     // 1..95: blocks walking, holds a zombie up
bool is_occupied(int32_t code);  // anything but 0: holds the hero up, blocks his jump
bool is_item(int32_t code);      // above 95: a bomb or a chilli

// Writes the initial level layout into tile_map.
void load_initial_level();

// The initial level in tile_map and an empty backup, as at program start.
void reset_tile_map();
