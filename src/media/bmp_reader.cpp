// BMP reading: the game's own pictures, 24-bit and uncompressed, checked and read at the game's colour depth.
#include "media/bmp_reader.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "media/refused_file.h"

namespace {

constexpr size_t FILE_HEADER_BYTES = 14;
constexpr size_t INFO_HEADER_BYTES = 40;
constexpr size_t PIXELS_AT = FILE_HEADER_BYTES + INFO_HEADER_BYTES;
constexpr int32_t LARGEST_SIDE = 16384;  // wider and higher than any picture the game draws
constexpr uint32_t UNCOMPRESSED = 0;

uint32_t little_endian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k)
        value = value << 8 | bytes[k];
    return value;
}

bool read_exactly(int file, void* into, size_t count)
{
    auto* at = static_cast<uint8_t*>(into);
    while (count > 0) {
        const ssize_t got = read(file, at, count);
        if (got <= 0)
            return false;
        at += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}

size_t row_bytes(int32_t width)
{
    return (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
}

const char* compression_name(uint32_t compression)
{
    switch (compression) {
    case 1: return "RLE8 compressed";
    case 2: return "RLE4 compressed";
    case 3: return "bit fields";
    case 4: return "JPEG inside";
    case 5: return "PNG inside";
    default: return "compressed";
    }
}

// Why the file whose first bytes are `header`, `file_bytes` long, is not
// the one form read here; empty when it is.
std::string refusal_of(const uint8_t* header, size_t file_bytes)
{
    const auto width = static_cast<int32_t>(little_endian(header + 18, 4));
    const auto height = static_cast<int32_t>(little_endian(header + 22, 4));
    const uint32_t info_bytes = little_endian(header + 14, 4);
    const uint32_t bits = little_endian(header + 28, 2);
    const uint32_t compression = little_endian(header + 30, 4);
    const uint32_t pixels_at = little_endian(header + 10, 4);
    if (header[0] != 'B' || header[1] != 'M')
        return "not a BMP picture";
    if (info_bytes != INFO_HEADER_BYTES)
        return "a BMP header of " + std::to_string(info_bytes) + " bytes, not the plain 40";
    if (compression != UNCOMPRESSED)
        return std::string(compression_name(compression)) + ", not uncompressed";
    if (bits != 24)
        return std::to_string(bits) + " bits a pixel, not 24";
    if (pixels_at != PIXELS_AT)
        return "its pixels at byte " + std::to_string(pixels_at) + ", not right after its header";
    if (height < 0)
        return "stored top row first";
    if (width <= 0 || height == 0 || width > LARGEST_SIDE || height > LARGEST_SIDE)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels, not 1 to " + std::to_string(LARGEST_SIDE) + " a side";
    const size_t needed = PIXELS_AT + row_bytes(width) * static_cast<size_t>(height);
    if (file_bytes < needed)
        return "cut short: " + std::to_string(file_bytes) + " bytes of the " + std::to_string(needed)
               + " its pixels need";
    return "";
}

// The depth the library's loader leaves a 24-bit file at: the one set,
// where the colour conversion turns 24 bits into it.
int loaded_depth()
{
    const int depth = get_color_depth();
    int conversion = 0;
    switch (depth) {
    case 8: conversion = COLORCONV_24_TO_8; break;
    case 15: conversion = COLORCONV_24_TO_15; break;
    case 16: conversion = COLORCONV_24_TO_16; break;
    case 32: conversion = COLORCONV_24_TO_32; break;
    default: return 24;
    }
    return (get_color_conversion() & conversion) != 0 ? depth : 24;
}

// Fresh picture memory is mapped in on its first touch, a trap per page;
// asked for all at once, the pages come in one call. A kernel that cannot
// leaves them to be touched.
void map_in(BITMAP* picture)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(picture->line[0]) / page * page;
    const uintptr_t end = reinterpret_cast<uintptr_t>(picture->line[picture->h - 1])
                          + static_cast<uintptr_t>(picture->w) * bitmap_color_depth(picture) / 8;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)picture;
#endif
}

// The pixel rows of an open file whose header said width x height, bottom
// row first, each pixel as blue, green, red, into a 32-bit or a 24-bit
// picture. The channels of a pixel do not overlap, so each is its value
// times the pixel of that channel at 1.
BITMAP* read_rows(int file, int depth, int32_t width, int32_t height)
{
    BITMAP* picture = create_bitmap_ex(depth, width, height);
    if (picture == nullptr)
        return nullptr;
    map_in(picture);
    const auto red_one = static_cast<uint32_t>(makecol_depth(depth, 1, 0, 0));
    const auto green_one = static_cast<uint32_t>(makecol_depth(depth, 0, 1, 0));
    const auto blue_one = static_cast<uint32_t>(makecol_depth(depth, 0, 0, 1));
    std::vector<uint8_t> row(row_bytes(width));
    for (int32_t y = height - 1; y >= 0; --y) {
        if (!read_exactly(file, row.data(), row.size())) {
            destroy_bitmap(picture);
            return nullptr;
        }
        const uint8_t* from = row.data();
        if (depth == 32) {
            auto* to = reinterpret_cast<uint32_t*>(picture->line[y]);
            for (int32_t x = 0; x < width; ++x, from += 3)
                to[x] = from[2] * red_one + from[1] * green_one + from[0] * blue_one;
        } else {
            const auto to = reinterpret_cast<uintptr_t>(picture->line[y]);
            for (int32_t x = 0; x < width; ++x, from += 3)
                bmp_write24(to + 3u * x, from[2] * red_one + from[1] * green_one + from[0] * blue_one);
        }
    }
    return picture;
}

// The picture at the depth the library's loader would leave it at: read
// straight at 32 or 24 bits, or read at 24 and converted by the library's
// own copy between depths, as its loader converts.
BITMAP* read_at_loaded_depth(int file, int32_t width, int32_t height)
{
    const int depth = loaded_depth();
    BITMAP* picture = read_rows(file, depth == 32 ? 32 : 24, width, height);
    if (picture == nullptr || depth == 32 || depth == 24)
        return picture;
    BITMAP* converted = create_bitmap_ex(depth, width, height);
    if (converted != nullptr)
        blit(picture, converted, 0, 0, 0, 0, width, height);
    destroy_bitmap(picture);
    return converted;
}

}  // namespace

BITMAP* read_bmp(const char* file, std::string& refusal)
{
    struct stat status = {};
    const int opened = open_data_file(file, status, refusal);
    if (opened < 0)
        return nullptr;
    uint8_t header[PIXELS_AT];
    BITMAP* picture = nullptr;
    if (static_cast<size_t>(status.st_size) < PIXELS_AT || !read_exactly(opened, header, sizeof header))
        refusal = "too short for a BMP picture";
    else
        refusal = refusal_of(header, static_cast<size_t>(status.st_size));
    if (refusal.empty()) {
        picture = read_at_loaded_depth(opened, static_cast<int32_t>(little_endian(header + 18, 4)),
                                       static_cast<int32_t>(little_endian(header + 22, 4)));
        if (picture == nullptr)
            refusal = "cut short while read, or too large for the memory left";
    }
    close(opened);
    return picture;
}
