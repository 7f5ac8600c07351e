// Block masks: fast masked drawing of big pictures that are mostly all-transparent or all-opaque.
//
// A picture is cut into 32x32 blocks, each known to be empty (all MASK_COLOUR),
// solid (no MASK_COLOUR) or mixed. Drawing skips empty blocks, copies solid
// ones plainly and masks only the mixed ones: the same pixels as one
// masked_blit of the whole region, at a fraction of the cost. Whoever draws on
// such a picture reclassifies the blocks it touched.
#pragma once

#include <allegro.h>
#include <cstdint>

enum BlockKind : uint8_t { BLOCK_EMPTY, BLOCK_SOLID, BLOCK_MIXED };

constexpr int BLOCK_SIZE = 32;
constexpr int MAX_BLOCKS = 256 * 32;  // enough for a whole world layer

struct BlockMask {
    BITMAP* picture;           // the picture described; null until classified
    int columns;               // blocks across, the last one possibly narrower
    int rows;                  // blocks down, the last one possibly lower
    bool classified;           // false for a picture with more blocks than fit: drawn with masked_blit
    uint8_t kinds[MAX_BLOCKS]; // BlockKind of each block, row-major
};

// Describes the whole of `picture`.
void classify_blocks(BlockMask& mask, BITMAP* picture);

// Describes again the blocks that the rectangle (x, y, width, height) of the picture touches.
void reclassify_blocks(BlockMask& mask, int x, int y, int width, int height);

// Whether the mask still describes its picture as a fresh look at every block
// would: a check for tests and long runs, which reads the whole picture.
bool blocks_up_to_date(const BlockMask& mask);

// Whether block (column, row) is solid and whole, a full BLOCK_SIZE square
// inside its picture: drawn plainly, it hides whatever lay under it. False
// outside the picture and for a picture drawn with masked_blit.
bool block_hides(const BlockMask& mask, int column, int row);

// Calls paint(x, y, width, height) for the parts of the target rectangle (x,
// y, width, height) that no whole solid block of any of the `count` masks
// hides, their pictures drawn with their top-left corner at (left, top): in
// runs of blocks along each block row, clipped to the rectangle.
void for_each_unhidden_run(const BlockMask* const* masks, int count, int left, int top, int x, int y, int width,
                           int height, void (*paint)(int x, int y, int width, int height));

// masked_blit(mask.picture, target, source_x, source_y, target_x, target_y, width, height), by blocks.
// With a `cover`, a picture on the same block grid that will be drawn over
// this one at the same place, the blocks it hides are skipped: the same
// pixels once the cover is drawn.
void masked_blit_blocks(const BlockMask& mask, BITMAP* target, int source_x, int source_y, int target_x,
                        int target_y, int width, int height, const BlockMask* cover = nullptr);
