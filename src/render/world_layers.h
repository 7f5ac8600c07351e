// World layers: the terrain and the backdrop pre-drawn into two world-sized bitmaps.
#pragma once

#include <cstdint>

#include "media/block_mask.h"

// Which 32x32 blocks of each layer are empty, solid or mixed, kept current by
// every change below, so that a frame draws the layers by blocks.
extern BlockMask level_blocks;
extern BlockMask backdrop_blocks;

// While held, no start and no change reaches the layers or their log: a game
// run aside beside the shown one (the ghost's) builds and digs its own map,
// never the shown world's pictures. Held only while such a game runs.
void hold_world_layers(bool hold);

// After a build of the world (world/world_build.h): clears both layers and
// draws every cell of built_map, or, without `draw_now` (a game run unseen,
// whose pictures no one may see), leaves them waiting for draw_world_layers.
// The rows that no cell can draw into share one blank row
// (media/blank_rows.h) until a change below draws on them.
void start_world_layers(bool draw_now);

// A build of the world and the start of its layers: the world of the program's start.
void build_world_layers(bool draw_now = true);

// Draws the layers a build left waiting, with every change since, to the
// pixels they would have had if drawn at once; nothing when none wait.
void draw_world_layers();

// A cell the rules changed, repainted on level_layer from its new code:
// plainly (the picture's transparent pixels open the cell to the backdrop;
// picture 0 clears it) or masked over what the cell shows.
void repaint_cell(int32_t cell, int32_t code, bool masked);

// A crater picture copied plainly onto level_layer at a world position, off the cell grid.
void paint_crater(int crater, int32_t x, int32_t y);

// Counts every change to the layers' pictures: equal counts, the same pictures.
uint32_t world_layers_changes();

// Every drawing on level_layer since the last build, in order: the layers of
// any moment of a game drawn again from built_map and them (a viewer's
// jump), not kept as pictures. The log holds the first LAYER_LOG_SIZE
// drawings of a game; a game with more can be drawn again only up to there.
constexpr int LAYER_LOG_SIZE = 1 << 17;
struct SavedWorldLayers {
    int drawings;  // how many of the log's drawings the layers hold
};
void save_world_layers(SavedWorldLayers& saved);
// Whether the layers of `saved` can be drawn again: its drawings are all in the log.
bool world_layers_restorable(const SavedWorldLayers& saved);
// Draws the layers of the last build again with the logged drawings up to
// `saved`, which the log then ends with. Moves neither the map nor the random numbers.
void restore_world_layers(const SavedWorldLayers& saved);
