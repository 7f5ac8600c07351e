// Kept scenery: the copy of the scenery and which of its cells hold it.
#include "render/kept_scenery.h"

#include <algorithm>
#include <cstdint>

#include "media/images.h"
#include "media/row_copy.h"
#include "render/cell_grid.h"

namespace {

uint64_t kept[MAX_CELL_ROWS];                           // bit c of word r: cell (c, r) holds the scenery
int bounds_left, bounds_top, bounds_right, bounds_bottom;  // the scenery's; nothing kept while empty

struct CellSpan {
    int first;  // first cell, column or row
    int last;   // last cell; below first when there is none
};

// The cells along one axis that a span of pixels [from, to) touches within the bounds [low, high).
CellSpan cells_touched(int from, int to, int low, int high)
{
    from = std::max(from, low);
    to = std::min(to, high);
    if (from >= to)
        return {0, -1};
    return {from / GRID_CELL_SIZE, (to - 1) / GRID_CELL_SIZE};
}

// The cells along one axis whose part within the bounds [low, high) lies inside [from, to).
CellSpan cells_held(int from, int to, int low, int high)
{
    if (std::max(from, low) >= std::min(to, high))
        return {0, -1};
    const int first = from <= low ? low / GRID_CELL_SIZE : (from + GRID_CELL_SIZE - 1) / GRID_CELL_SIZE;
    const int last = to >= high ? (high - 1) / GRID_CELL_SIZE : to / GRID_CELL_SIZE - 1;
    return {first, last};
}

}  // namespace

void start_kept_scenery(int left, int top, int right, int bottom)
{
    for (uint64_t& row : kept)
        row = 0;
    const bool fits = scenery_copy != nullptr && left >= 0 && top >= 0 && right <= scenery_copy->w
                      && bottom <= scenery_copy->h;
    bounds_left = left;
    bounds_top = top;
    bounds_right = fits ? right : left;
    bounds_bottom = fits ? bottom : top;
}

bool scenery_kept(int x, int y, int width, int height)
{
    const CellSpan columns = cells_touched(x, x + width, bounds_left, bounds_right);
    const CellSpan rows = cells_touched(y, y + height, bounds_top, bounds_bottom);
    if (columns.first > columns.last || rows.first > rows.last)
        return false;
    const uint64_t wanted = cells_between(columns.first, columns.last);
    for (int row = rows.first; row <= rows.last; ++row)
        if ((kept[row] & wanted) != wanted)
            return false;
    return true;
}

void keep_scenery(BITMAP* picture, int x, int y, int width, int height)
{
    const CellSpan columns = cells_held(x, x + width, bounds_left, bounds_right);
    const CellSpan rows = cells_held(y, y + height, bounds_top, bounds_bottom);
    if (columns.first > columns.last || rows.first > rows.last)
        return;
    copy_rows(picture, scenery_copy, x, y, x, y, width, height);
    const uint64_t cells = cells_between(columns.first, columns.last);
    for (int row = rows.first; row <= rows.last; ++row)
        kept[row] |= cells;
}

void restore_scenery(BITMAP* picture, int x, int y, int width, int height)
{
    copy_rows(scenery_copy, picture, x, y, x, y, width, height);
}

void drop_kept_scenery(int x, int y, int width, int height)
{
    const CellSpan columns = cells_touched(x, x + width, bounds_left, bounds_right);
    const CellSpan rows = cells_touched(y, y + height, bounds_top, bounds_bottom);
    if (columns.first > columns.last)
        return;
    const uint64_t cells = cells_between(columns.first, columns.last);
    for (int row = rows.first; row <= rows.last; ++row)
        kept[row] &= ~cells;
}
