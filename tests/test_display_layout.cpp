// Showing the 800x600 picture on a monitor: the window's scale, the full screen's fit, and the game's own scaler.
#include <gtest/gtest.h>

#include <allegro.h>

#include "platform/layout.h"
#include "platform/scale_nearest.h"
#include "support/game_fixture.h"

namespace {

// The monitor and window rectangles are in desktop coordinates, but the picture's is counted from
// the window's own corner. So the second monitor at x 2560 has its window at 2560 and its picture
// at 760.
struct LayoutCase {
    const char* what;
    ScreenRect monitor;
    bool full_screen;
    bool whole;       // full screen at a whole scale
    int scale;        // the window's chosen scale (0: the largest that fits)
    ScreenRect window;
    ScreenRect picture;
};

// A window takes the largest whole scale that leaves room around it, or the chosen one if that is
// smaller, but never less than 1x, and is centred: at 2560 wide, (2560 - 1600) / 2 = 480. On a
// 640x480 monitor the centring goes negative, (640 - 800) / 2 = -80. Fitted full screen keeps the
// 4:3 shape on the tighter side: 1080 wide gives 810 high, and (1920 - 810) / 2 = 555 above it.
const LayoutCase layout_cases[] = {
    {"1440p window", {0, 0, 2560, 1440}, false, false, 0, {480, 120, 1600, 1200}, {0, 0, 1600, 1200}},
    {"4K window", {0, 0, 3840, 2160}, false, false, 0, {720, 180, 2400, 1800}, {0, 0, 2400, 1800}},
    {"1080p window", {0, 0, 1920, 1080}, false, false, 0, {560, 240, 800, 600}, {0, 0, 800, 600}},
    {"1024x768 window", {0, 0, 1024, 768}, false, false, 0, {112, 84, 800, 600}, {0, 0, 800, 600}},
    // A 2x window would fill these monitors to the pixel on one side, leaving
    // no room for panels and a title bar there: 1x.
    {"1920x1200 window: 2x as tall as the screen", {0, 0, 1920, 1200}, false, false, 0, {560, 300, 800, 600},
     {0, 0, 800, 600}},
    {"1920x1200, 2x chosen held to 1x", {0, 0, 1920, 1200}, false, false, 2, {560, 300, 800, 600}, {0, 0, 800, 600}},
    {"too narrow for 2x with room beside it", {0, 0, 1650, 1440}, false, false, 0, {425, 420, 800, 600},
     {0, 0, 800, 600}},
    {"just room enough for 2x", {0, 0, 1664, 1312}, false, false, 0, {32, 56, 1600, 1200}, {0, 0, 1600, 1200}},
    {"smaller than the picture", {0, 0, 640, 480}, false, false, 0, {-80, -60, 800, 600}, {0, 0, 800, 600}},
    {"4K, 2x chosen", {0, 0, 3840, 2160}, false, false, 2, {1120, 480, 1600, 1200}, {0, 0, 1600, 1200}},
    {"1440p, 5x held to 2x", {0, 0, 2560, 1440}, false, false, 5, {480, 120, 1600, 1200}, {0, 0, 1600, 1200}},
    {"second monitor right of a 1080p one", {1920, 0, 2560, 1440}, false, false, 0, {2400, 120, 1600, 1200},
     {0, 0, 1600, 1200}},
    {"second monitor below", {0, 1080, 3840, 2160}, false, false, 0, {720, 1260, 2400, 1800}, {0, 0, 2400, 1800}},
    {"1440p fitted", {0, 0, 2560, 1440}, true, false, 0, {0, 0, 2560, 1440}, {320, 0, 1920, 1440}},
    {"1440p whole", {0, 0, 2560, 1440}, true, true, 0, {0, 0, 2560, 1440}, {480, 120, 1600, 1200}},
    {"4K fitted", {0, 0, 3840, 2160}, true, false, 0, {0, 0, 3840, 2160}, {480, 0, 2880, 2160}},
    {"4K whole", {0, 0, 3840, 2160}, true, true, 0, {0, 0, 3840, 2160}, {720, 180, 2400, 1800}},
    {"1024x768 fitted", {0, 0, 1024, 768}, true, false, 0, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
    {"1024x768 whole", {0, 0, 1024, 768}, true, true, 0, {0, 0, 1024, 768}, {112, 84, 800, 600}},
    {"portrait 1080x1920 fitted", {0, 0, 1080, 1920}, true, false, 0, {0, 0, 1080, 1920}, {0, 555, 1080, 810}},
    {"ultrawide second monitor", {2560, 0, 3440, 1440}, true, false, 0, {2560, 0, 3440, 1440},
     {760, 0, 1920, 1440}},
};

// Compares field by field without stopping, so one failing case shows every wrong number; the
// trace set by the caller names the case.
void expect_rect(const ScreenRect& got, const ScreenRect& want, const char* which)
{
    EXPECT_EQ(got.x, want.x) << which;
    EXPECT_EQ(got.y, want.y) << which;
    EXPECT_EQ(got.width, want.width) << which;
    EXPECT_EQ(got.height, want.height) << which;
}

TEST(DisplayLayout, WindowAndFullScreenOnEachMonitor)
{
    for (const LayoutCase& c : layout_cases) {
        SCOPED_TRACE(c.what);
        // The whole flag matters only in full screen and the chosen scale only in a window, so in
        // the table the other one is left at false or 0.
        const Layout layout =
            c.full_screen ? full_screen_layout(c.monitor, c.whole) : window_layout(c.monitor, c.scale);
        expect_rect(layout.window, c.window, "window");
        expect_rect(layout.picture, c.picture, "picture");
    }
}

// Each target pixel against the formula, and the picture's own pixels at 1x.
TEST(ScaleNearest, TinyPicturesFollowTheFormula)
{
    // This test has no fixture to start Allegro for it, and the bitmaps and colours below need it
    // running.
    start_headless_once();
    // The sizes cover a plain copy, whole scales, and uneven ones that differ across and down,
    // such as 4x3 onto 10x7. Some are set off from the corner, and all end inside the 16x16
    // target.
    struct Case {
        int from_w, from_h;
        ScreenRect onto;  // within a 16x16 target
    } cases[] = {
        {4, 3, {0, 0, 4, 3}}, {4, 3, {0, 0, 8, 6}}, {4, 3, {1, 2, 12, 9}},
        {4, 3, {2, 1, 10, 7}}, {5, 2, {0, 0, 13, 5}}, {3, 3, {3, 3, 7, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from_w) + "x" + std::to_string(c.from_h) + " onto " +
                     std::to_string(c.onto.width) + "x" + std::to_string(c.onto.height));
        // Both bitmaps are made 32 bits deep whatever the current colour depth, to match
        // makecol32.
        BITMAP* from = create_bitmap_ex(32, c.from_w, c.from_h);
        BITMAP* to = create_bitmap_ex(32, 16, 16);
        // Every source pixel gets its own colour, so a pixel taken from the wrong column or row
        // cannot pass. The largest values, 4 x 40 = 160 and 2 x 70 = 140, stay within a byte.
        for (int y = 0; y < c.from_h; ++y)
            for (int x = 0; x < c.from_w; ++x)
                putpixel(from, x, y, makecol32(x * 40, y * 70, 200));
        // No source pixel has this colour, as their blue is 200, so anything written outside the
        // rectangle is noticed.
        const int outside = makecol32(1, 2, 3);
        clear_to_color(to, outside);
        scale_nearest(from, to, c.onto);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= c.onto.x && x < c.onto.x + c.onto.width && y >= c.onto.y &&
                                    y < c.onto.y + c.onto.height;
                // Multiplied before dividing, with the remainder dropped: from 4 columns onto 10,
                // offset 7 reads 28 / 10 = 2 and the last offset 9 reads 36 / 10 = 3, so the
                // source is never overrun.
                const int want = inside ? getpixel(from, (x - c.onto.x) * c.from_w / c.onto.width,
                                                   (y - c.onto.y) * c.from_h / c.onto.height)
                                        : outside;
                ASSERT_EQ(getpixel(to, x, y), want) << "at " << x << "," << y;
            }
        destroy_bitmap(from);
        destroy_bitmap(to);
    }
}

}  // namespace
