// Tile map: the world's grid of tile codes, the tests made on a code, and the initial level.
#include "world/tile_map.h"

#include <cstring>

#include "world/level.h"

// Turns world pixels into cells of a row-major grid and back, classifies the codes found there,
// and fills the grid from the level's text rows. A probe passes the bounds test before its code is
// read, and the predicates then judge that code. The grid is storage inside the game record, so
// loading a level changes game state directly.
int32_t (&tile_map)[MAP_CELLS] = game.tile_map;
int32_t tile_map_backup[MAP_CELLS];

int32_t cell_index(int32_t x, int32_t y)
{
    // Point (70, 40) gives 1 * 256 + 2 = 258.
    return (y / TILE_SIZE) * MAP_COLUMNS + x / TILE_SIZE;
}

int32_t cell_left(int32_t cell)
{
    return (cell % MAP_COLUMNS) * TILE_SIZE;
}

int32_t cell_top(int32_t cell)
{
    return (cell / MAP_COLUMNS) * TILE_SIZE;
}

bool cell_in_map(int32_t x, int32_t y)
{
    const int32_t column = x / TILE_SIZE;
    const int32_t row = y / TILE_SIZE;
    return column >= 0 && column < MAP_COLUMNS && row >= 0 && row < MAP_ROWS;
}

int32_t tile_at(int32_t x, int32_t y, int32_t outside)
{
    return cell_in_map(x, y) ? tile_map[cell_index(x, y)] : outside;
}

bool is_solid(int32_t code)
{
    return code != CODE_EMPTY && code <= 95;
}

bool is_occupied(int32_t code)
{
    return code != CODE_EMPTY;
}

bool is_item(int32_t code)
{
    return code > 95;
}

namespace {

// The tile code a character of the level data stands for, at the given cell.
int32_t level_code(char symbol, int32_t row, int32_t column)
{
    switch (symbol) {
    case 'W': return 57;
    case 'X': return 58;
    case 'Y': return 59;
    case 'Z': return 60;
    case 'b': return CODE_BOMB;
    case 'h': return CODE_CHILLI;
    // The code comes from position alone: row 28, column 250 gives 61 + 8 * 1 + 2 = 71.
    case 'P': return PICTURE_FIRST_CODE + PICTURE_WIDTH * (row - PICTURE_ROW) + (column - PICTURE_COLUMN);
    default: break;
    }
    if (symbol >= '1' && symbol <= '6')
        return symbol - '0';
    return CODE_EMPTY;
}

}

void load_initial_level()
{
    for (int32_t row = 0; row < MAP_ROWS; ++row) {
        // Row 6 reads level_rows[0] and row 31 reads level_rows[25]; columns are read unchecked,
        // so a line needs all 256 characters.
        const char* line = row >= LEVEL_FIRST_ROW ? level_rows[row - LEVEL_FIRST_ROW] : nullptr;
        for (int32_t column = 0; column < MAP_COLUMNS; ++column)
            tile_map[row * MAP_COLUMNS + column] = line ? level_code(line[column], row, column) : CODE_EMPTY;
    }
}

void reset_tile_map()
{
    load_initial_level();
    // Until build_world fills the backup, restore_world would copy an empty map.
    for (int32_t& code : tile_map_backup)
        code = CODE_EMPTY;
}
