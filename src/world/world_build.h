// The world's build: each game's map settled from the level, with its earth variants and decorations, and every change to a cell after.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Each cell's picture as the last build settled it, the backdrop's codes
// kept (they leave tile_map): what the renderer draws the world layers from.
extern int32_t built_map[MAP_CELLS];

// Decorations, scenery and the end picture: codes drawn on the backdrop,
// which walkers pass through.
bool is_backdrop_code(int32_t code);

// Backs the map up and settles every cell (random earth variants and
// decorations, the backdrop's codes into built_map only). The renderer's
// start_world_layers draws the layers from it.
void build_world();

// Copies the backup into the map and builds it again: a fresh world for a new game.
void restore_world();

// A cell changed during play: its new code goes into the map at once, and
// the pass's events say how the renderer repaints it, plainly (the picture's
// transparent pixels open the cell to the backdrop; picture 0 clears it) or
// masked over what the cell shows.
void change_cell(int32_t cell, int32_t code, bool masked);
