// Nearest-neighbour scaling of a picture, for displays where the X server cannot scale it.
#include "platform/scale_nearest.h"

#include <allegro.h>

#include <cstdint>
#include <cstring>

namespace {

struct Pixel24 {
    uint8_t bytes[3];
};

// One target row from one source row, the source column stepped by a
// running fraction rather than a division per pixel.
template <typename PixelType>
void scale_row(const PixelType* source, int source_width, PixelType* target, int width)
{
    int column = 0;
    int fraction = 0;
    for (int x = 0; x < width; ++x) {
        target[x] = source[column];
        fraction += source_width;
        while (fraction >= width) {
            fraction -= width;
            ++column;
        }
    }
}

template <typename PixelType>
void scale_rows(BITMAP* from, BITMAP* to, const ScreenRect& onto)
{
    int previous_row = -1;
    for (int y = 0; y < onto.height; ++y) {
        PixelType* target = reinterpret_cast<PixelType*>(to->line[onto.y + y]) + onto.x;
        const int row = static_cast<int>(static_cast<long long>(y) * from->h / onto.height);
        // A row shown again is copied whole from the one above it.
        if (row == previous_row)
            std::memcpy(target, reinterpret_cast<PixelType*>(to->line[onto.y + y - 1]) + onto.x,
                        sizeof(PixelType) * static_cast<size_t>(onto.width));
        else
            scale_row(reinterpret_cast<const PixelType*>(from->line[row]), from->w, target, onto.width);
        previous_row = row;
    }
}

}  // namespace

void scale_nearest(BITMAP* from, BITMAP* to, const ScreenRect& onto)
{
    switch (bitmap_color_depth(from)) {
    case 8: scale_rows<uint8_t>(from, to, onto); break;
    case 15:
    case 16: scale_rows<uint16_t>(from, to, onto); break;
    case 24: scale_rows<Pixel24>(from, to, onto); break;
    default: scale_rows<uint32_t>(from, to, onto); break;
    }
}
