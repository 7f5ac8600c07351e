// Cell grid: a picture cut into square cells, one bit per cell in a word per row of cells.
#pragma once

#include <cstdint>

constexpr int GRID_CELL_SIZE = 16;  // pixels across and down a cell
constexpr int MAX_CELL_COLUMNS = 64;  // one bit per cell in a row's word
constexpr int MAX_CELL_ROWS = 64;
constexpr int MAX_CELL_RUNS = MAX_CELL_ROWS * (MAX_CELL_COLUMNS / 2);  // every other cell of every row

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

// Calls visit(first_column, last_column, first_row, row_count) for each run of
// cells in rows[first_row..last_row], with the rows below that have the same
// runs joined to it: in order of their top rows.
template <typename Visit>
void for_each_cell_block(const uint64_t* rows, int first_row, int last_row, Visit visit)
{
    for (int row = first_row; row <= last_row;) {
        int count = 1;
        while (row + count <= last_row && rows[row + count] == rows[row])
            ++count;
        for (uint64_t left_over = rows[row]; left_over != 0;) {
            const CellRun run = first_run(left_over);
            visit(run.first, run.last, row, count);
            left_over &= ~cells_between(run.first, run.last);
        }
        row += count;
    }
}
