// Reads the framerate the game shows in a screenshot of its window: the number
// whose framerate text, drawn with the library's font in the game's colour,
// has exactly the screenshot's pixels of that colour where the game puts it.
// Usage: duskdigger-read-framerate SCREENSHOT.bmp (a BMP that load_bitmap reads)
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "render/frame.h"

namespace {

// The longest text compared and one 8-pixel letter more, so a number cannot
// match the start of a longer one.
constexpr int LARGEST_FRAMERATE = 999;
constexpr int AREA_WIDTH = 8 * (sizeof "FRAMERATE 999" - 1 + 1);
constexpr int AREA_HEIGHT = 8;

bool text_coloured(BITMAP* picture, int x, int y)
{
    const int colour = getpixel(picture, x, y);
    return colour >= 0 && getr(colour) == FRAMERATE_TEXT_RED && getg(colour) == FRAMERATE_TEXT_GREEN &&
           getb(colour) == FRAMERATE_TEXT_BLUE;
}

bool shows(BITMAP* shot, BITMAP* text)
{
    for (int y = 0; y < AREA_HEIGHT; ++y)
        for (int x = 0; x < AREA_WIDTH; ++x)
            if (text_coloured(text, x, y) != text_coloured(shot, FRAMERATE_TEXT_X + x, FRAMERATE_TEXT_Y + y))
                return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.bmp\n", argv[0]);
        return 2;
    }
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    BITMAP* shot = load_bitmap(argv[1], nullptr);
    if (!shot) {
        std::fprintf(stderr, "%s: cannot load %s\n", argv[0], argv[1]);
        return 2;
    }
    BITMAP* text = create_bitmap(AREA_WIDTH, AREA_HEIGHT);
    for (int framerate = 0; framerate <= LARGEST_FRAMERATE; ++framerate) {
        clear_to_color(text, makecol(0, 0, 0));
        textprintf_ex(text, font, 0, 0, makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE), -1,
                      FRAMERATE_TEXT_FORMAT, framerate);
        if (shows(shot, text)) {
            std::printf("%d\n", framerate);
            return 0;
        }
    }
    std::fprintf(stderr, "%s: no framerate text in %s\n", argv[0], argv[1]);
    return 1;
}
