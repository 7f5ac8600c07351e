// Damage: where a picture that keeps its scenery from frame to frame has been drawn over since.
//
// A frame paints the scenery (sky, mountains, world layers) and then draws
// sprites, text and panels over it. When the next frame's scenery is the same
// picture, only the parts those drawings covered need the scenery again. The
// picture is cut into cells (render/cell_grid.h); every drawing through the
// door (render/drawing.h) onto the watched picture marks the cells it may
// touch, and the scenery's painter repaints the marked cells instead of the
// whole picture.
//
// A frame may also name a cover: a rectangle that a drawing late in the frame
// paints whole (an opaque panel). Until it is lifted, nothing is painted under
// it: the scenery leaves it out, and drawings wholly inside it are not made.
#pragma once

#include <allegro.h>

// The scenery of `picture` is whole: cells are marked from now on, starting clear.
void watch_damage(BITMAP* picture);

// Whether `picture` is watched: it holds its last scenery wherever no cell is marked.
bool damage_watched(const BITMAP* picture);

// Stops watching: the watched picture was drawn on by other means, or
// replaced. Program start watches nothing.
void forget_damage();

// Marks the cells of the rectangle (x, y, width, height) of `target` as drawn
// over (to have their scenery again), clipped to its clipping rectangle;
// nothing when `target` is not watched.
void note_drawn(const BITMAP* target, int x, int y, int width, int height);

// Marks them as changed (to be presented), the same way.
void note_changed(const BITMAP* target, int x, int y, int width, int height);

// Before a drawing onto `target` that keeps within the rectangle (x, y, width,
// height): false when the rectangle lies wholly under the cover, and the
// drawing need not be made; otherwise notes it drawn and changed, and says true.
bool drawing_shows(const BITMAP* target, int x, int y, int width, int height);

// Calls paint(x, y, width, height) for rectangles that cover every marked cell
// inside the rectangle (x, y, width, height), cut to it and around the cover
// (as for_each_uncovered_rect):
// runs of cells along each row, with short gaps bridged and rows of the same
// runs joined.
void for_each_damaged_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height));

// For presenting only what changed: calls take(x, y, width, height) for
// rectangles that cover every cell of the watched picture drawn over since
// the last call, and says true; false, with no call, when that is not known
// (the picture was not watched throughout). Starts the count over either way.
bool take_changed_rects(void (*take)(int x, int y, int width, int height));

// Calls paint(x, y, width, height) for the parts of the rectangle (x, y,
// width, height) outside the cells wholly under the cover: the whole
// rectangle when nothing covers a cell.
void for_each_uncovered_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height));

// Names the rectangle (x, y, width, height) of `target` that a later drawing
// will paint whole, until lift_cover().
void cover(const BITMAP* target, int x, int y, int width, int height);
void lift_cover();
