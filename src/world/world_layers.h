// World layers: the terrain and the backdrop pre-drawn into two world-sized bitmaps.
#pragma once

#include <cstdint>

#include "media/block_mask.h"

// Which 32x32 blocks of each layer are empty, solid or mixed, kept current by
// every change below, so that a frame draws the layers by blocks.
extern BlockMask level_blocks;
extern BlockMask backdrop_blocks;

// Clears both layers, backs the map up, draws every cell (with random earth
// variants and decorations). The rows that no cell can draw into share one
// blank row (media/blank_rows.h) until a change below draws on them.
void build_world_layers();

// Copies the backup into the map and rebuilds the layers: a fresh world for a new game.
void restore_world();

// A cell changed during play: its new code goes into the map and its picture
// onto level_layer, plainly (the picture's transparent pixels open the cell to
// the backdrop; picture 0 clears it) or masked over what the cell shows.
void change_cell(int32_t cell, int32_t code, bool masked);

// A picture copied plainly onto level_layer at a world position, off the cell grid.
void paint_on_level_layer(BITMAP* picture, int32_t x, int32_t y);

// Counts every change to the layers' pictures: equal counts, the same pictures.
uint32_t world_layers_changes();
