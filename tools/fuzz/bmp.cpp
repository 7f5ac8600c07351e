// Fuzz target: the BMP reader on fuzzer bytes, written to a file as the game's pictures are read.
//
// The file's last byte picks the colour depth it is read at (32, 24, 16 or
// 15 bits, each read or converted its own way): a picture's last byte is one
// of its pixels, so any file of the one form read is still found. A picture
// read must have the size its header gives, within the reader's bounds; a
// file refused must say why.
#include <allegro.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/input_file.h"
#include "media/bmp_reader.h"

namespace {

int32_t field(const uint8_t* data, size_t size, size_t at)
{
    if (size < at + 4)
        return 0;
    return static_cast<int32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16
                                | static_cast<uint32_t>(data[at + 3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
    if (!started)
        std::abort();
    const int depths[] = {32, 24, 16, 15};
    set_color_depth(size > 0 ? depths[data[size - 1] & 3] : 32);
    const char* file = input_file("picture.bmp", data, size);
    std::string refusal;
    BITMAP* picture = read_bmp(file, refusal);
    if (picture == nullptr) {
        if (refusal.empty())
            __builtin_trap();  // a file that is there refused without a word
        return 0;
    }
    if (!refusal.empty() || picture->w != field(data, size, 18) || picture->h != field(data, size, 22)
        || picture->w > 16384 || picture->h > 16384)
        __builtin_trap();  // a picture of another size than its header's, or beyond the bounds
    destroy_bitmap(picture);
    return 0;
}
