// World layers: the terrain (level_layer) and what shows behind it (backdrop_layer),
// drawn once from the built map at every game start and patched cell by cell during play.
#include "render/world_layers.h"

#include <allegro.h>

#include "core/game_state.h"
#include "core/pass_events.h"
#include "media/blank_rows.h"
#include "media/images.h"
#include "world/tile_map.h"
#include "world/world_build.h"

BlockMask level_blocks;
BlockMask backdrop_blocks;

namespace {

uint32_t changes = 0;  // wraps around harmlessly: only ever compared for equality

// One drawing on level_layer during play.
struct LayerDrawing {
    BITMAP* picture;  // a tile or crater picture, loaded once
    int32_t x, y;     // world position of its top-left corner
    bool masked;      // laid over what was there, rather than copied plainly
};
LayerDrawing drawings[LAYER_LOG_SIZE];
int drawing_count = 0;     // drawings since the last build; may pass the log's size
bool layers_drawn = true;  // false: the pictures wait for the next composed picture to be drawn
bool held = false;         // a game run aside plays: nothing of it reaches the layers

constexpr int32_t BACKDROP_DROP = 4;             // backdrop pictures stand this much lower, into the grass
constexpr int32_t EARTH_BACKDROP = 25;           // seen where earth is dug open, behind buried items
constexpr int32_t GRASS_BACKDROP = 26;           // seen where a grass top is dug open
constexpr int32_t LAST_ROW_FIRST_CELL = MAP_CELLS - MAP_COLUMNS;

static_assert(CRATER_IMAGE_COUNT == CRATER_KINDS, "a picture for every crater the rules leave");

bool in_range(int32_t code, int32_t low, int32_t high)
{
    return code >= low && code <= high;
}

void draw_picture(BITMAP* layer, int32_t picture, int32_t x, int32_t y)
{
    masked_blit(tile_images[picture], layer, 0, 0, x, y, TILE_SIZE, TILE_SIZE);
}

void draw_cell(int32_t cell)
{
    const int32_t x = cell_left(cell);
    const int32_t y = cell_top(cell);
    const int32_t code = built_map[cell];
    if (is_backdrop_code(code)) {
        draw_picture(backdrop_layer, code, x, y + BACKDROP_DROP);
        return;
    }
    draw_picture(level_layer, code, x, y);
    if (in_range(code, 4, 24))
        draw_picture(backdrop_layer, EARTH_BACKDROP, x, y);
    if (in_range(code, 1, 3))
        draw_picture(backdrop_layer, GRASS_BACKDROP, x, y);
    // An item buried in earth has earth behind it, not sky (a backdrop code below is no earth).
    if (cell < LAST_ROW_FIRST_CELL && in_range(built_map[cell + MAP_COLUMNS], 4, 18) && is_item(code))
        draw_picture(backdrop_layer, EARTH_BACKDROP, x, y);
}

// Clears both layers. Only the tile rows the build may draw into get memory
// of their own: those with a cell in them or in a row beside them (backdrop
// pictures reach into the row below, decorations grow in the row above grass).
// The others share one blank row until a change draws on them.
void clear_layers()
{
    bool row_has_cells[MAP_ROWS] = {};
    for (int32_t cell = 0; cell < MAP_CELLS; ++cell)
        if (tile_map_backup[cell] != CODE_EMPTY)
            row_has_cells[cell / MAP_COLUMNS] = true;
    blank_every_row(level_layer);
    blank_every_row(backdrop_layer);
    for (int32_t row = 0; row < MAP_ROWS; ++row) {
        const bool drawn = row_has_cells[row] || (row > 0 && row_has_cells[row - 1])
            || (row + 1 < MAP_ROWS && row_has_cells[row + 1]);
        if (drawn) {
            own_rows(level_layer, row * TILE_SIZE, TILE_SIZE);
            own_rows(backdrop_layer, row * TILE_SIZE, TILE_SIZE);
        }
    }
}

// The rows drawn on get memory of their own, the blocks are described again.
void paint_drawing(const LayerDrawing& drawing)
{
    BITMAP* const picture = drawing.picture;
    own_rows(level_layer, drawing.y, picture->h);
    if (drawing.masked)
        masked_blit(picture, level_layer, 0, 0, drawing.x, drawing.y, picture->w, picture->h);
    else
        blit(picture, level_layer, 0, 0, drawing.x, drawing.y, picture->w, picture->h);
    reclassify_blocks(level_blocks, drawing.x, drawing.y, picture->w, picture->h);
}

// The pictures of the last build, then the drawings logged since, made as
// they would have been made at their moment: the same pixels.
void draw_layers_now()
{
    clear_layers();
    for (int32_t cell = MAP_CELLS - 1; cell >= 0; --cell)
        draw_cell(cell);
    classify_blocks(level_blocks, level_layer);
    classify_blocks(backdrop_blocks, backdrop_layer);
    for (int d = 0; d < drawing_count && d < LAYER_LOG_SIZE; ++d)
        paint_drawing(drawings[d]);
    layers_drawn = true;
}

// Every change to the terrain during play, always before the picture that
// shows it: logged, painted unless the layers wait, and counted, so that the
// next frame paints its scenery anew.
void draw_on_level_layer(BITMAP* picture, int32_t x, int32_t y, bool masked)
{
    // A drawing past the log could not be made later.
    if (!layers_drawn && drawing_count >= LAYER_LOG_SIZE)
        draw_layers_now();
    const LayerDrawing drawing = {picture, x, y, masked};
    if (drawing_count < LAYER_LOG_SIZE)
        drawings[drawing_count] = drawing;
    drawing_count += 1;
    if (layers_drawn)
        paint_drawing(drawing);
    changes += 1;
}

}  // namespace

void hold_world_layers(bool hold)
{
    held = hold;
}

void start_world_layers(bool draw_now)
{
    if (held)
        return;
    drawing_count = 0;
    layers_drawn = false;
    if (draw_now)
        draw_layers_now();
    changes += 1;
}

void build_world_layers(bool draw_now)
{
    build_world();
    start_world_layers(draw_now);
}

void draw_world_layers()
{
    if (layers_drawn)
        return;
    draw_layers_now();
    changes += 1;
}

void repaint_cell(int32_t cell, int32_t code, bool masked)
{
    if (held)
        return;
    draw_on_level_layer(tile_images[code], cell_left(cell), cell_top(cell), masked);
}

void paint_crater(int crater, int32_t x, int32_t y)
{
    if (held)
        return;
    draw_on_level_layer(crater_images[crater], x, y, false);
}

uint32_t world_layers_changes()
{
    return changes;
}

void save_world_layers(SavedWorldLayers& saved)
{
    saved.drawings = drawing_count;
}

bool world_layers_restorable(const SavedWorldLayers& saved)
{
    return saved.drawings <= LAYER_LOG_SIZE;
}

void restore_world_layers(const SavedWorldLayers& saved)
{
    drawing_count = saved.drawings;
    draw_layers_now();
    changes += 1;
}
