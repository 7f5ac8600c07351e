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
// Without `draw_now` only the map is settled (a game run unseen, whose
// pictures no one may see): the layers wait for draw_world_layers.
void build_world_layers(bool draw_now = true);

// Copies the backup into the map and rebuilds the layers: a fresh world for a new game.
void restore_world(bool draw_now = true);

// Draws the layers a build left waiting, with every change since, to the
// pixels they would have had if drawn at once; nothing when none wait.
// Moves neither the map nor the random numbers.
void draw_world_layers();

// A cell changed during play: its new code goes into the map and its picture
// onto level_layer, plainly (the picture's transparent pixels open the cell to
// the backdrop; picture 0 clears it) or masked over what the cell shows.
void change_cell(int32_t cell, int32_t code, bool masked);

// A picture copied plainly onto level_layer at a world position, off the cell grid.
void paint_on_level_layer(BITMAP* picture, int32_t x, int32_t y);

// Counts every change to the layers' pictures: equal counts, the same pictures.
uint32_t world_layers_changes();

// Every drawing on level_layer since the last build, in order, and the
// random numbers' place as that build began: the layers of any moment of a
// game drawn again from them (a viewer's jump), not kept as pictures. The
// log holds the first LAYER_LOG_SIZE drawings of a game; a game with more
// can be drawn again only up to there.
constexpr int LAYER_LOG_SIZE = 1 << 17;
struct SavedWorldLayers {
    int drawings;  // how many of the log's drawings the layers hold
};
void save_world_layers(SavedWorldLayers& saved);
// Whether the layers of `saved` can be drawn again: its drawings are all in the log.
bool world_layers_restorable(const SavedWorldLayers& saved);
// Builds the layers of the game's start again, then makes the logged
// drawings up to `saved`, which the log then ends with. Leaves tile_map and
// the random numbers wherever that took them: the caller restores both after.
void restore_world_layers(const SavedWorldLayers& saved);
