// Writing canvases as 24-bit BMP files through Allegro.
#include "bmp_file.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace art {

void start_headless_allegro() {
    // SYSTEM_NONE lets Allegro work with memory bitmaps without a window, and atexit registers its
    // shutdown for the program's end.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) throw std::runtime_error("cannot start Allegro");
    set_color_depth(32);
    set_color_conversion(COLORCONV_NONE);
}

void save_canvas(const Canvas& canvas, const std::string& path) {
    BITMAP* bitmap = create_bitmap_ex(32, canvas.width(), canvas.height());
    if (!bitmap) throw std::runtime_error("cannot create bitmap for " + path);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // Transparent pixels are written too, in the colour the palette holds for CLEAR.
            const Rgb& c = PALETTE[canvas.at(x, y)];
            putpixel(bitmap, x, y, makecol32(c.r, c.g, c.b));
        }
    // The result is kept until the bitmap is destroyed, so a failed write doesn't leak it.
    int failed = save_bmp(path.c_str(), bitmap, nullptr);
    destroy_bitmap(bitmap);
    if (failed) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
