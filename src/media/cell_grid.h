// Cell grid: a picture cut into square cells, one bit per cell in a word per row of cells.
#pragma once

#include <cstdint>

constexpr int GRID_CELL_SIZE = 16;  // pixels across and down a cell
constexpr int MAX_CELL_COLUMNS = 64;  // one bit per cell in a row's word
constexpr int MAX_CELL_ROWS = 64;

// The bits of cells first..last of a row.
inline uint64_t cells_between(int first, int last)
{
    const int count = last - first + 1;
    return (count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << first;
}

struct CellRun {
    int first;  // column of the run's first cell
    int last;   // and of its last
};

// The leftmost run of cells in a row that has any.
inline CellRun first_run(uint64_t cells)
{
    const int first = __builtin_ctzll(cells);
    const uint64_t from_first = cells >> first;
    const int length = from_first == ~uint64_t{0} ? 64 - first : __builtin_ctzll(~from_first);
    return {first, first + length - 1};
}
