// Damage: cells of the watched picture drawn over since its scenery was last whole.
#include "render/damage.h"

#include <algorithm>
#include <cstdint>

#include "render/cell_grid.h"

namespace {

constexpr int BRIDGED_GAP = 2;  // cells: repainting them costs less than another rectangle

// Read by every drawing through the door, on the game's thread.
const BITMAP* watched = nullptr;
uint64_t marked[MAX_CELL_ROWS];   // bit c of word r: cell (c, r) drawn over since the scenery
uint64_t changed[MAX_CELL_ROWS];  // bit c of word r: cell (c, r) changed since the changes were last taken
bool changed_whole = true;        // drawn on unwatched since: every cell changed

const BITMAP* covered = nullptr;
int cover_left, cover_top, cover_right, cover_bottom;  // right and bottom just outside

// Marked cells with the short gaps between them marked as well.
uint64_t bridged(uint64_t cells)
{
    uint64_t out = cells;
    int last_end = -1;
    while (cells != 0) {
        const CellRun run = first_run(cells);
        if (last_end >= 0 && run.first - last_end <= BRIDGED_GAP)
            out |= cells_between(last_end, run.first - 1);
        last_end = run.last + 1;
        cells &= ~cells_between(run.first, run.last);
    }
    return out;
}

}  // namespace

void watch_damage(BITMAP* picture)
{
    if (picture->w > MAX_CELL_COLUMNS * GRID_CELL_SIZE || picture->h > MAX_CELL_ROWS * GRID_CELL_SIZE) {
        forget_damage();
        return;
    }
    for (uint64_t& row : marked)
        row = 0;
    if (watched != picture)
        changed_whole = true;
    watched = picture;
}

bool damage_watched(const BITMAP* picture)
{
    return picture != nullptr && watched == picture;
}

void forget_damage()
{
    watched = nullptr;
}

namespace {

// Sets the bits of the cells of the rectangle of `target`, clipped to its
// clipping rectangle, in `grid`; nothing when `target` is not watched.
void mark_cells(uint64_t* grid, const BITMAP* target, int x, int y, int width, int height)
{
    if (target != watched)
        return;
    const int left = std::max(x, target->clip ? target->cl : 0);
    const int top = std::max(y, target->clip ? target->ct : 0);
    const int right = std::min(x + width, target->clip ? target->cr : target->w);
    const int bottom = std::min(y + height, target->clip ? target->cb : target->h);
    if (left >= right || top >= bottom)
        return;
    const uint64_t cells = cells_between(left / GRID_CELL_SIZE, (right - 1) / GRID_CELL_SIZE);
    for (int row = top / GRID_CELL_SIZE; row <= (bottom - 1) / GRID_CELL_SIZE; ++row)
        grid[row] |= cells;
}

}  // namespace

void note_drawn(const BITMAP* target, int x, int y, int width, int height)
{
    mark_cells(marked, target, x, y, width, height);
}

void note_changed(const BITMAP* target, int x, int y, int width, int height)
{
    mark_cells(changed, target, x, y, width, height);
}

bool drawing_shows(const BITMAP* target, int x, int y, int width, int height)
{
    if (target == covered && x >= cover_left && y >= cover_top && x + width <= cover_right
        && y + height <= cover_bottom)
        return false;
    note_drawn(target, x, y, width, height);
    note_changed(target, x, y, width, height);
    return true;
}

void for_each_damaged_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height))
{
    if (width <= 0 || height <= 0)
        return;
    const int right = x + width;
    const int bottom = y + height;
    const uint64_t columns = cells_between(x / GRID_CELL_SIZE, (right - 1) / GRID_CELL_SIZE);
    const int first_row = y / GRID_CELL_SIZE;
    const int last_row = (bottom - 1) / GRID_CELL_SIZE;
    uint64_t rows[MAX_CELL_ROWS];
    for (int row = first_row; row <= last_row; ++row)
        rows[row] = bridged(marked[row]) & columns;
    for_each_cell_block(rows, first_row, last_row, [=](int first, int last, int row, int count) {
        const int run_left = std::max(first * GRID_CELL_SIZE, x);
        const int run_right = std::min((last + 1) * GRID_CELL_SIZE, right);
        const int top = std::max(row * GRID_CELL_SIZE, y);
        const int below = std::min((row + count) * GRID_CELL_SIZE, bottom);
        for_each_uncovered_rect(run_left, top, run_right - run_left, below - top, paint);
    });
}

bool take_changed_rects(void (*take)(int x, int y, int width, int height))
{
    const BITMAP* picture = watched;
    const bool known = picture != nullptr && !changed_whole;
    const auto give = [=](int first, int last, int row, int count) {
        const int left = first * GRID_CELL_SIZE;
        const int top = row * GRID_CELL_SIZE;
        take(left, top, std::min((last + 1) * GRID_CELL_SIZE, picture->w) - left,
             std::min((row + count) * GRID_CELL_SIZE, picture->h) - top);
    };
    if (known)
        for_each_cell_block(changed, 0, (picture->h - 1) / GRID_CELL_SIZE, give);
    for (uint64_t& row : changed)
        row = 0;
    changed_whole = picture == nullptr;
    return known;
}

void for_each_uncovered_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height))
{
    const int right = x + width;
    const int bottom = y + height;
    // Only the cover's whole cells are left out: every rectangle painted then
    // starts and ends on cells, so the cells it paints hold their scenery whole.
    const int hole_left = (cover_left + GRID_CELL_SIZE - 1) / GRID_CELL_SIZE * GRID_CELL_SIZE;
    const int hole_top = (cover_top + GRID_CELL_SIZE - 1) / GRID_CELL_SIZE * GRID_CELL_SIZE;
    const int hole_right = cover_right / GRID_CELL_SIZE * GRID_CELL_SIZE;
    const int hole_bottom = cover_bottom / GRID_CELL_SIZE * GRID_CELL_SIZE;
    if (covered == nullptr || hole_left >= right || hole_right <= x
        || hole_top >= bottom || hole_bottom <= y || hole_left >= hole_right || hole_top >= hole_bottom) {
        paint(x, y, width, height);
        return;
    }
    // Above and below the hole across the whole width, then beside it.
    const int middle_top = std::max(y, hole_top);
    const int middle_bottom = std::min(bottom, hole_bottom);
    if (y < hole_top)
        paint(x, y, width, hole_top - y);
    if (x < hole_left)
        paint(x, middle_top, hole_left - x, middle_bottom - middle_top);
    if (right > hole_right)
        paint(hole_right, middle_top, right - hole_right, middle_bottom - middle_top);
    if (bottom > hole_bottom)
        paint(x, hole_bottom, width, bottom - hole_bottom);
}

void cover(const BITMAP* target, int x, int y, int width, int height)
{
    cover_left = x;
    cover_top = y;
    cover_right = x + width;
    cover_bottom = y + height;
    covered = target;
}

void lift_cover()
{
    covered = nullptr;
}
