// Tile map: the world's grid of tile codes and the initial level. (being written)
#include "world/tile_map.h"

int32_t tile_map[MAP_CELLS];
int32_t tile_map_backup[MAP_CELLS];
int32_t cell_index(int32_t x, int32_t y) { return (y / TILE_SIZE) * MAP_COLUMNS + x / TILE_SIZE; }
bool cell_in_map(int32_t x, int32_t y) { return x / TILE_SIZE >= 0 && x / TILE_SIZE < MAP_COLUMNS && y / TILE_SIZE >= 0 && y / TILE_SIZE < MAP_ROWS; }
int32_t tile_at(int32_t x, int32_t y, int32_t outside) { return cell_in_map(x, y) ? tile_map[cell_index(x, y)] : outside; }
bool is_solid(int32_t code) { return code != 0 && code <= 95; }
bool is_occupied(int32_t code) { return code != 0; }
bool is_item(int32_t code) { return code > 95; }
void load_initial_level() {}
