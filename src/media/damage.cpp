// Damage: cells of the watched picture drawn over since its scenery was last whole.
#include "media/damage.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

constexpr int MAX_CELL_COLUMNS = 64;  // one bit per cell in a row's word
constexpr int MAX_CELL_ROWS = 64;
constexpr int BRIDGED_GAP = 2;        // cells: repainting them costs less than another rectangle

// Read by every row copy, in the loader's thread as well.
std::atomic<const BITMAP*> watched{nullptr};
uint64_t marked[MAX_CELL_ROWS];  // bit c of word r: cell (c, r) drawn over

std::atomic<const BITMAP*> covered{nullptr};
int cover_left, cover_top, cover_right, cover_bottom;  // right and bottom just outside

uint64_t cells_between(int first, int last)
{
    const int count = last - first + 1;
    return (count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
}

struct CellRun {
    int first;  // column of the run's first cell
    int last;   // and of its last
};

// The leftmost run of cells in a row that has any.
CellRun first_run(uint64_t cells)
{
    const int first = __builtin_ctzll(cells);
    const uint64_t from_first = cells >> first;
    const int length = from_first == ~uint64_t{0} ? 64 - first : __builtin_ctzll(~from_first);
    return {first, first + length - 1};
}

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
    if (picture->w > MAX_CELL_COLUMNS * DAMAGE_CELL_SIZE || picture->h > MAX_CELL_ROWS * DAMAGE_CELL_SIZE) {
        forget_damage();
        return;
    }
    for (uint64_t& row : marked)
        row = 0;
    watched.store(picture, std::memory_order_relaxed);
}

bool damage_watched(const BITMAP* picture)
{
    return picture != nullptr && watched.load(std::memory_order_relaxed) == picture;
}

void forget_damage()
{
    watched.store(nullptr, std::memory_order_relaxed);
}

void note_drawn(const BITMAP* target, int x, int y, int width, int height)
{
    if (target != watched.load(std::memory_order_relaxed))
        return;
    const int left = std::max(x, target->clip ? target->cl : 0);
    const int top = std::max(y, target->clip ? target->ct : 0);
    const int right = std::min(x + width, target->clip ? target->cr : target->w);
    const int bottom = std::min(y + height, target->clip ? target->cb : target->h);
    if (left >= right || top >= bottom)
        return;
    const uint64_t cells = cells_between(left / DAMAGE_CELL_SIZE, (right - 1) / DAMAGE_CELL_SIZE);
    for (int row = top / DAMAGE_CELL_SIZE; row <= (bottom - 1) / DAMAGE_CELL_SIZE; ++row)
        marked[row] |= cells;
}

bool drawing_shows(const BITMAP* target, int x, int y, int width, int height)
{
    if (target == covered.load(std::memory_order_relaxed) && x >= cover_left && y >= cover_top
        && x + width <= cover_right && y + height <= cover_bottom)
        return false;
    note_drawn(target, x, y, width, height);
    return true;
}

void for_each_damaged_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height))
{
    if (width <= 0 || height <= 0)
        return;
    const int right = x + width;
    const int bottom = y + height;
    const uint64_t columns = cells_between(x / DAMAGE_CELL_SIZE, (right - 1) / DAMAGE_CELL_SIZE);
    const int last_row = (bottom - 1) / DAMAGE_CELL_SIZE;
    int row = y / DAMAGE_CELL_SIZE;
    uint64_t cells = bridged(marked[row]) & columns;
    while (row <= last_row) {
        // The rows below with the same runs join this one; the first that differs starts the next.
        int rows = 1;
        uint64_t below_cells = 0;
        while (row + rows <= last_row && (below_cells = bridged(marked[row + rows]) & columns) == cells)
            ++rows;
        const int top = std::max(row * DAMAGE_CELL_SIZE, y);
        const int below = std::min((row + rows) * DAMAGE_CELL_SIZE, bottom);
        for (uint64_t left_over = cells; left_over != 0;) {
            const CellRun run = first_run(left_over);
            const int run_left = std::max(run.first * DAMAGE_CELL_SIZE, x);
            const int run_right = std::min((run.last + 1) * DAMAGE_CELL_SIZE, right);
            for_each_uncovered_rect(run_left, top, run_right - run_left, below - top, paint);
            left_over &= ~cells_between(run.first, run.last);
        }
        row += rows;
        cells = below_cells;
    }
}

void for_each_uncovered_rect(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height))
{
    const int right = x + width;
    const int bottom = y + height;
    if (covered.load(std::memory_order_relaxed) == nullptr || cover_left >= right || cover_right <= x
        || cover_top >= bottom || cover_bottom <= y) {
        paint(x, y, width, height);
        return;
    }
    // Above and below the cover across the whole width, then beside it.
    const int middle_top = std::max(y, cover_top);
    const int middle_bottom = std::min(bottom, cover_bottom);
    if (y < cover_top)
        paint(x, y, width, cover_top - y);
    if (x < cover_left)
        paint(x, middle_top, cover_left - x, middle_bottom - middle_top);
    if (right > cover_right)
        paint(cover_right, middle_top, right - cover_right, middle_bottom - middle_top);
    if (bottom > cover_bottom)
        paint(x, cover_bottom, width, bottom - cover_bottom);
}

void cover(const BITMAP* target, int x, int y, int width, int height)
{
    cover_left = x;
    cover_top = y;
    cover_right = x + width;
    cover_bottom = y + height;
    covered.store(target, std::memory_order_relaxed);
}

void lift_cover()
{
    covered.store(nullptr, std::memory_order_relaxed);
}
