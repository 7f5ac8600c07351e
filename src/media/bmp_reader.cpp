// BMP reading: the game's own pictures, 24-bit and uncompressed, read straight into 32-bit pictures.
#include "media/bmp_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace {

constexpr size_t FILE_HEADER_BYTES = 14;
constexpr size_t INFO_HEADER_BYTES = 40;
constexpr size_t PIXELS_AT = FILE_HEADER_BYTES + INFO_HEADER_BYTES;
constexpr int32_t LARGEST_SIDE = 16384;  // wider and higher than any picture the game draws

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

// Fresh picture memory is mapped in on its first touch, a trap per page;
// asked for all at once, the pages come in one call. A kernel that cannot
// leaves them to be touched.
void map_in(BITMAP* picture)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(picture->line[0]) / page * page;
    const uintptr_t end = reinterpret_cast<uintptr_t>(picture->line[picture->h - 1]) + picture->w * 4u;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)picture;
#endif
}

// The pixel rows of an open file whose header said width x height, bottom
// row first, each pixel as blue, green, red. The channels of a 32-bit pixel do
// not overlap, so each is its value times the pixel of that channel at 1.
BITMAP* read_rows(int file, int32_t width, int32_t height)
{
    BITMAP* picture = create_bitmap_ex(32, width, height);
    if (picture == nullptr)
        return nullptr;
    map_in(picture);
    const uint32_t red_one = static_cast<uint32_t>(makecol32(1, 0, 0));
    const uint32_t green_one = static_cast<uint32_t>(makecol32(0, 1, 0));
    const uint32_t blue_one = static_cast<uint32_t>(makecol32(0, 0, 1));
    std::vector<uint8_t> row((static_cast<size_t>(width) * 3 + 3) / 4 * 4);
    for (int32_t y = height - 1; y >= 0; --y) {
        if (!read_exactly(file, row.data(), row.size())) {
            destroy_bitmap(picture);
            return nullptr;
        }
        auto* to = reinterpret_cast<uint32_t*>(picture->line[y]);
        const uint8_t* from = row.data();
        for (int32_t x = 0; x < width; ++x, from += 3)
            to[x] = from[2] * red_one + from[1] * green_one + from[0] * blue_one;
    }
    return picture;
}

}  // namespace

BITMAP* read_plain_bmp(const char* file)
{
    if (get_color_depth() != 32 || (get_color_conversion() & COLORCONV_24_TO_32) == 0)
        return nullptr;
    const int opened = open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return nullptr;
    struct stat status = {};
    uint8_t header[PIXELS_AT];
    BITMAP* picture = nullptr;
    if (fstat(opened, &status) == 0 && S_ISREG(status.st_mode) && read_exactly(opened, header, sizeof header)) {
        const auto width = static_cast<int32_t>(little_endian(header + 18, 4));
        const auto height = static_cast<int32_t>(little_endian(header + 22, 4));
        const bool plain = header[0] == 'B' && header[1] == 'M' && little_endian(header + 10, 4) == PIXELS_AT
                           && little_endian(header + 14, 4) == INFO_HEADER_BYTES
                           && little_endian(header + 28, 2) == 24 && little_endian(header + 30, 4) == 0;
        const bool sized = width > 0 && height > 0 && width <= LARGEST_SIDE && height <= LARGEST_SIDE;
        if (plain && sized
            && static_cast<size_t>(status.st_size)
                   >= PIXELS_AT + (static_cast<size_t>(width) * 3 + 3) / 4 * 4 * static_cast<size_t>(height))
            picture = read_rows(opened, width, height);
    }
    close(opened);
    return picture;
}
