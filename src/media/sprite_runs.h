// Sprite runs: the opaque pixels of pictures that never change, kept as runs along each row.
//
// A masked copy compares every pixel of a picture with the mask colour, and
// most of a sprite's pixels are transparent margins or long opaque stretches.
// A picture described once at load is copied by its runs instead: each run
// written plainly, the transparent pixels never read. The same pixels as a
// masked copy. The description is found by the picture's address: whoever
// draws on a described picture describes it again, and whoever destroys one
// forgets it first.
#pragma once

#include <allegro.h>
#include <cstdint>

struct OpaqueRun {
    uint16_t start;   // x of the run's first pixel
    uint16_t length;  // opaque pixels from there on
};

struct SpriteRuns {
    const uint32_t* row_first;  // index in `runs` of each row's first run; entry h ends the last row
    const OpaqueRun* runs;      // row by row, left to right
    int opaque_left, opaque_top;      // the smallest rectangle holding every run, its right
    int opaque_right, opaque_bottom;  // and bottom just outside; all 0 for a picture with none
};

// Describes a 32-bit memory picture, or describes it again after a change;
// any other picture, or one past the table's room, stays undescribed and is
// copied pixel by pixel. Other threads may look pictures up while one thread
// describes new ones; a description made again must have no reader meanwhile.
void describe_runs(BITMAP* picture);

// Drops the description of a picture about to be destroyed or replaced. No
// other thread may look pictures up meanwhile.
void forget_runs(BITMAP* picture);

// The description of `picture`, null when it has none.
const SpriteRuns* runs_of(const BITMAP* picture);

// Whether the description still matches the picture's pixels: a check for tests.
bool runs_up_to_date(BITMAP* picture);
