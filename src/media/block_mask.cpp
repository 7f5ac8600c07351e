// Block masks: fast masked drawing of big pictures that are mostly all-transparent or all-opaque.
#include "media/block_mask.h"

#include <cstring>

#include "media/images.h"
#include "media/row_copy.h"

namespace {

int min_of(int a, int b)
{
    return a < b ? a : b;
}

int max_of(int a, int b)
{
    return a > b ? a : b;
}

int clamp(int value, int low, int high)
{
    return min_of(max_of(value, low), high);
}

// The block holding coordinate `at` of a picture, rounding down left of and above it too.
int block_of(int at)
{
    // Plain division truncates toward zero and would put -1 in block 0, so negatives are divided
    // as positives and negated: -1 gives -(32 / 32) = -1, -32 gives -(63 / 32) = -1 and -33 gives
    // -(64 / 32) = -2.
    return at >= 0 ? at / BLOCK_SIZE : -((BLOCK_SIZE - 1 - at) / BLOCK_SIZE);
}

// Four 32-bit pixels at once, compared lane by lane.
typedef uint32_t FourPixels __attribute__((vector_size(16)));

bool any_lane(FourPixels lanes)
{
    return (lanes[0] | lanes[1] | lanes[2] | lanes[3]) != 0;
}

// Whether a block holds the mask colour and whether it holds any other, row
// by row, stopping once it holds both. Whole layers are classified at every
// game start, so 32-bit rows are compared four pixels at a time.
BlockKind kind_of_block(BITMAP* picture, int column, int row)
{
    const uint32_t mask_colour = static_cast<uint32_t>(bitmap_mask_color(picture));
    const int left = column * BLOCK_SIZE;
    const int top = row * BLOCK_SIZE;
    // Blocks on the right and bottom edges may be cut short: in a picture 100 pixels wide, column
    // 3 starts at 96 and is 4 wide.
    const int width = min_of(left + BLOCK_SIZE, picture->w) - left;
    const int bottom = min_of(top + BLOCK_SIZE, picture->h);
    const bool direct = bitmap_color_depth(picture) == 32;
    const FourPixels mask_lanes = {mask_colour, mask_colour, mask_colour, mask_colour};
    FourPixels mask_seen = {0, 0, 0, 0};
    FourPixels colour_seen = {0, 0, 0, 0};
    for (int y = top; y < bottom; ++y) {
        int x = 0;
        if (direct) {
            const uint32_t* pixels = reinterpret_cast<const uint32_t*>(picture->line[y]) + left;
            for (; x + 4 <= width; x += 4) {
                FourPixels four;
                // Copied through memcpy because a block's pixels need not sit on the 16-byte
                // boundary that a direct vector load may assume.
                std::memcpy(&four, pixels + x, sizeof four);
                const FourPixels is_mask = four == mask_lanes;
                // A vector comparison sets all bits of a lane where it holds and none where it
                // doesn't, so the complement marks exactly the pixels of another colour.
                mask_seen |= is_mask;
                colour_seen |= ~is_mask;
            }
        }
        // Takes the last one to three pixels of a 32-bit row whose width is not a multiple of
        // four, and the whole row at any other depth, where x is still 0. Lane 0 is enough to
        // record them, since any_lane joins all four.
        for (; x < width; ++x) {
            const uint32_t pixel = static_cast<uint32_t>(getpixel(picture, left + x, y));
            mask_seen[0] |= pixel == mask_colour;
            colour_seen[0] |= pixel != mask_colour;
        }
        if (any_lane(mask_seen) && any_lane(colour_seen))
            return BLOCK_MIXED;
    }
    return any_lane(colour_seen) ? BLOCK_SOLID : BLOCK_EMPTY;
}

// One plain or masked copy for a run of blocks of the same kind in a block
// row, clipped to the region asked for.
void draw_run(const BlockMask& mask, BlockKind kind, BITMAP* target, int source_left, int source_right,
              int source_top, int source_bottom, int shift_x, int shift_y)
{
    // An empty run matches neither branch below, so its pixels on the target stay as they were.
    const int width = source_right - source_left;
    const int height = source_bottom - source_top;
    if (kind == BLOCK_SOLID)
        copy_rows(mask.picture, target, source_left, source_top, source_left + shift_x, source_top + shift_y, width,
                  height);
    else if (kind == BLOCK_MIXED)
        copy_rows_masked(mask.picture, target, source_left, source_top, source_left + shift_x, source_top + shift_y,
                         width, height);
}

// A block the cover hides is as good as empty.
BlockKind shown_kind(const BlockMask& mask, const BlockMask* cover, int column, int row)
{
    // The cover is asked about the same column and row, which is right only while both pictures
    // share one block grid and one position.
    if (cover != nullptr && block_hides(*cover, column, row))
        return BLOCK_EMPTY;
    return static_cast<BlockKind>(mask.kinds[row * mask.columns + column]);
}

}  // namespace

void classify_blocks(BlockMask& mask, BITMAP* picture)
{
    mask.picture = picture;
    // Rounded up so that a partial block counts: 100 pixels give (100 + 31) / 32 = 4 columns.
    mask.columns = (picture->w + BLOCK_SIZE - 1) / BLOCK_SIZE;
    mask.rows = (picture->h + BLOCK_SIZE - 1) / BLOCK_SIZE;
    // Must be settled, along with the picture and the block counts, before reclassify_blocks runs:
    // that call returns at once when this is false, which keeps writes inside `kinds`.
    mask.classified = mask.columns * mask.rows <= MAX_BLOCKS;
    reclassify_blocks(mask, 0, 0, picture->w, picture->h);
}

void reclassify_blocks(BlockMask& mask, int x, int y, int width, int height)
{
    if (!mask.classified)
        return;
    // The rectangle is cut to the picture and widened to whole blocks: x = 30 with width 4 covers
    // pixels 30 to 33, so columns 0 and 1 are both read again in full.
    const int first_column = max_of(x, 0) / BLOCK_SIZE;
    const int first_row = max_of(y, 0) / BLOCK_SIZE;
    const int last_column = min_of(x + width - 1, mask.picture->w - 1) / BLOCK_SIZE;
    const int last_row = min_of(y + height - 1, mask.picture->h - 1) / BLOCK_SIZE;
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column)
            mask.kinds[row * mask.columns + column] = kind_of_block(mask.picture, column, row);
}

bool block_hides(const BlockMask& mask, int column, int row)
{
    // A cut-off edge block can be BLOCK_SOLID in `kinds` and still hides nothing here: at width
    // 100, column 3 would end at 128. The bounds are tested first, so callers may pass blocks
    // outside the picture.
    if (!mask.classified || column < 0 || row < 0 || (column + 1) * BLOCK_SIZE > mask.picture->w
        || (row + 1) * BLOCK_SIZE > mask.picture->h)
        return false;
    return mask.kinds[row * mask.columns + column] == BLOCK_SOLID;
}

void for_each_unhidden_run(const BlockMask* const* masks, int count, int left, int top, int x, int y, int width,
                           int height, void (*paint)(int x, int y, int width, int height))
{
    const int first_row = block_of(y - top);
    const int last_row = block_of(y + height - 1 - top);
    const int first_column = block_of(x - left);
    const int last_column = block_of(x + width - 1 - left);
    for (int row = first_row; row <= last_row; ++row) {
        const int run_top = clamp(top + row * BLOCK_SIZE, y, y + height);
        const int run_bottom = clamp(top + (row + 1) * BLOCK_SIZE, y, y + height);
        int run_start = 0;
        bool in_run = false;
        // Goes one column past the last, where `open` is false, so that a run reaching the right
        // edge is closed and painted too. With left = 0, x = 10, width = 60 and column 1 hidden,
        // it paints 10 to 32 and then 64 to 70.
        for (int column = first_column; column <= last_column + 1; ++column) {
            bool open = column <= last_column;
            for (int m = 0; open && m < count; ++m)
                open = !block_hides(*masks[m], column, row);
            const int edge = clamp(left + column * BLOCK_SIZE, x, x + width);
            if (open && !in_run)
                run_start = edge;
            else if (!open && in_run)
                paint(run_start, run_top, edge - run_start, run_bottom - run_top);
            in_run = open;
        }
    }
}

void masked_blit_blocks(const BlockMask& mask, BITMAP* target, int source_x, int source_y, int target_x,
                        int target_y, int width, int height, const BlockMask* cover)
{
    if (!mask.classified) {
        copy_rows_masked(mask.picture, target, source_x, source_y, target_x, target_y, width, height);
        return;
    }
    // The region inside the picture; the library clips the target side.
    const int left = max_of(source_x, 0);
    const int top = max_of(source_y, 0);
    const int right = min_of(source_x + width, mask.picture->w);
    const int bottom = min_of(source_y + height, mask.picture->h);
    if (left >= right || top >= bottom)
        return;
    // Taken from the unclipped corners, so clipping doesn't move the picture: source_x = -10 drawn
    // at target_x = 100 puts source column 0 at 110.
    const int shift_x = target_x - source_x;
    const int shift_y = target_y - source_y;
    for (int row = top / BLOCK_SIZE; row * BLOCK_SIZE < bottom; ++row) {
        const int row_top = max_of(row * BLOCK_SIZE, top);
        const int row_bottom = min_of((row + 1) * BLOCK_SIZE, bottom);
        int run_start = left;
        BlockKind run_kind = shown_kind(mask, cover, left / BLOCK_SIZE, row);
        // Neighbouring blocks of one kind grow into a single copy, drawn only when the kind
        // changes. From 10 to 100, two solid blocks then two mixed ones become a plain copy of 10
        // to 64 and a masked one of 64 to 100.
        for (int column = left / BLOCK_SIZE + 1; column * BLOCK_SIZE < right; ++column) {
            const BlockKind kind = shown_kind(mask, cover, column, row);
            if (kind == run_kind)
                continue;
            draw_run(mask, run_kind, target, run_start, column * BLOCK_SIZE, row_top, row_bottom, shift_x, shift_y);
            run_start = column * BLOCK_SIZE;
            run_kind = kind;
        }
        // The last run has no change of kind after it, so it is drawn here, up to the clipped
        // right edge.
        draw_run(mask, run_kind, target, run_start, right, row_top, row_bottom, shift_x, shift_y);
    }
}

bool blocks_up_to_date(const BlockMask& mask)
{
    // Static to keep the large `kinds` array off the stack; every call overwrites it, so two calls
    // must not overlap.
    static BlockMask fresh;
    classify_blocks(fresh, mask.picture);
    for (int block = 0; block < fresh.columns * fresh.rows; ++block)
        if (fresh.kinds[block] != mask.kinds[block])
            return false;
    return true;
}
