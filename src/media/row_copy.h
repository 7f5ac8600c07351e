// Row copies: plain and masked copies of pictures, row by row over 32-bit pixels.
//
// The same pixels as the library's blit, masked_blit and draw_sprite, clipped
// the same way (to the source picture and the target's clipping rectangle).
// Between two 32-bit memory pictures a row is a memcpy, or a masked loop over
// four pixels at a time; other pictures go through the library.
#pragma once

#include <allegro.h>

// blit(source, target, ...).
void copy_rows(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
               int height);

// masked_blit(source, target, ...): the source's MASK_COLOUR pixels leave the target as it was.
void copy_rows_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y,
                      int width, int height);

// The rectangle of the target that copy_rows_masked with these arguments
// may touch (before clipping): the area, cut to the source's opaque
// rectangle where its runs are described.
struct TargetRect {
    int x, y, width, height;
};
TargetRect masked_copy_reach(BITMAP* source, int source_x, int source_y, int target_x, int target_y, int width,
                             int height);

// masked_stretch_blit(source, target, ...). Whole-number enlargements that
// lie inside the target's clipping rectangle repeat each source pixel; any
// other goes through the library.
void stretch_rows_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int source_width,
                         int source_height, int target_x, int target_y, int target_width, int target_height);

// draw_sprite(target, sprite, x, y).
void draw_sprite_rows(BITMAP* target, BITMAP* sprite, int x, int y);

// rectfill(target, left, top, right, bottom, colour), both corners inclusive.
void fill_rows(BITMAP* target, int left, int top, int right, int bottom, int colour);
