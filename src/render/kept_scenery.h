// Kept scenery: a copy of the scenery's pixels, cell by cell, so that a cell
// drawn over gets its scenery back with one row copy instead of being painted
// again from the sky, the mountains and both world layers.
//
// The copy is filled as cells are painted and holds one scenery at a time:
// whoever paints a different one starts it over, and a part of the scenery
// that changes on its own (the sun or moon on its way) is dropped from it.
#pragma once

#include <allegro.h>

// A new scenery painted within the bounds (right and bottom just outside):
// nothing of it is kept yet. The copy is scenery_copy (media/images.h).
void start_kept_scenery(int left, int top, int right, int bottom);

// Whether every cell the rectangle touches is kept.
bool scenery_kept(int x, int y, int width, int height);

// Copies the rectangle of `picture`, just painted with the scenery, into the
// copy, and keeps the cells it holds whole within the bounds.
void keep_scenery(BITMAP* picture, int x, int y, int width, int height);

// Copies the kept rectangle back onto `picture`, within its clipping rectangle.
void restore_scenery(BITMAP* picture, int x, int y, int width, int height);

// The scenery of the rectangle changes: its cells are no longer kept.
void drop_kept_scenery(int x, int y, int width, int height);
