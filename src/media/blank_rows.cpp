// Blank rows: rows of a big picture that share one blank row until drawn on.
#include "media/blank_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "media/images.h"

namespace {

constexpr size_t BYTES_PER_PIXEL = 4;

// Read through every blank row of every picture that shares rows.
uint32_t blank_row[BLANK_ROW_PIXELS];

unsigned char* shared_row()
{
    return reinterpret_cast<unsigned char*>(blank_row);
}

// create_bitmap lays a memory picture's rows out one after another in `dat`,
// so each row's own memory can be found again there.
bool can_share_rows(BITMAP* picture)
{
    return is_memory_bitmap(picture) && !is_sub_bitmap(picture)
        && bitmap_color_depth(picture) == 32 && picture->w <= BLANK_ROW_PIXELS && picture->dat != nullptr;
}

unsigned char* own_row(BITMAP* picture, int y)
{
    return static_cast<unsigned char*>(picture->dat) + static_cast<size_t>(y) * picture->w * BYTES_PER_PIXEL;
}

}  // namespace

void blank_every_row(BITMAP* picture)
{
    if (!can_share_rows(picture)) {
        clear_to_color(picture, MASK_COLOUR);
        return;
    }
    // Filled at every blanking: MASK_COLOUR depends on the colour depth chosen.
    std::fill_n(blank_row, BLANK_ROW_PIXELS, static_cast<uint32_t>(MASK_COLOUR));
    for (int y = 0; y < picture->h; ++y)
        picture->line[y] = shared_row();
}

void own_rows(BITMAP* picture, int top, int height)
{
    if (!can_share_rows(picture))
        return;
    const int end = std::min(top + height, picture->h);
    for (int y = std::max(top, 0); y < end; ++y) {
        if (picture->line[y] != shared_row())
            continue;
        picture->line[y] = own_row(picture, y);
        std::fill_n(reinterpret_cast<uint32_t*>(picture->line[y]), picture->w, static_cast<uint32_t>(MASK_COLOUR));
    }
}
