// Blank rows: rows of a big picture that share one blank row until drawn on.
//
// A memory picture reaches each pixel row through line[y]. Rows that nothing
// draws into can all point at one shared row of MASK_COLOUR, so that their own
// memory, fresh from the allocator, is never touched and never becomes
// resident. Whoever draws on such a picture first gives the rows it touches
// their own memory back. Only 32-bit memory pictures as create_bitmap lays
// them out (not sub-pictures), at most BLANK_ROW_PIXELS wide, share rows; any
// other keeps its own.
#pragma once

#include <allegro.h>

constexpr int BLANK_ROW_PIXELS = 8192;  // the width of a world layer

// Makes every pixel of `picture` MASK_COLOUR: each row points at the shared
// blank row or, in a picture that cannot share rows, is filled.
void blank_every_row(BITMAP* picture);

// Gives the rows top..top + height - 1 of `picture` (those inside it) that
// point at the shared blank row their own memory back, filled with
// MASK_COLOUR; the other rows are left as they are. Allocates nothing.
void own_rows(BITMAP* picture, int top, int height);
