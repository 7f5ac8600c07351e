// Damage: what drawings onto a watched picture mark, and the rectangles that
// give back what must be painted again.
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "media/images.h"
#include "media/sprite_runs.h"
#include "render/damage.h"
#include "render/drawing.h"
#include "support/game_fixture.h"
#include "support/rect.h"

namespace {

std::vector<Rect> given;

void collect(int x, int y, int width, int height)
{
    given.push_back({x, y, width, height});
}

std::vector<Rect> damaged(Rect asked)
{
    given.clear();
    for_each_damaged_rect(asked.x, asked.y, asked.width, asked.height, collect);
    return given;
}

class DamageTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        picture = create_bitmap(800, 600);
        other = create_bitmap(800, 600);
        watch_damage(picture);
    }
    void TearDown() override
    {
        forget_damage();
        destroy_bitmap(picture);
        destroy_bitmap(other);
    }
    BITMAP* picture = nullptr;
    BITMAP* other = nullptr;
};

struct DamageCase {
    const char* what;
    std::vector<Rect> drawn;     // filled on the watched picture, in order
    Rect asked;                  // the rectangle asked about
    std::vector<Rect> expected;  // what comes back, row by row, left to right
};

TEST_F(DamageTest, DrawingsComeBackAsCellRectangles)
{
    const Rect screen = {0, 0, 800, 600};
    const DamageCase cases[] = {
        {"nothing drawn", {}, screen, {}},
        {"a sprite off the cell grid", {{20, 30, 32, 32}}, screen, {{16, 16, 48, 48}}},
        {"a gap of two cells is painted over", {{0, 0, 16, 16}, {48, 0, 16, 16}}, screen, {{0, 0, 64, 16}}},
        {"a gap of three is not", {{0, 0, 16, 16}, {64, 0, 16, 16}}, screen, {{0, 0, 16, 16}, {64, 0, 16, 16}}},
        {"rows of other runs stay apart",
         {{0, 0, 32, 32}, {0, 32, 80, 16}},
         screen,
         {{0, 0, 32, 32}, {0, 32, 80, 16}}},
        {"cut to the rectangle asked", {{0, 40, 800, 40}}, {0, 56, 800, 544}, {{0, 56, 800, 24}}},
        {"the right and bottom edges", {{790, 590, 40, 40}}, screen, {{784, 576, 16, 24}}},
        {"outside the picture", {{-50, -50, 40, 40}, {900, 10, 10, 10}}, screen, {}},
    };
    for (const DamageCase& c : cases) {
        watch_damage(picture);
        for (const Rect& r : c.drawn)
            draw_fill(picture, r.x, r.y, r.x + r.width - 1, r.y + r.height - 1, 0);
        EXPECT_EQ(damaged(c.asked), c.expected) << c.what;
    }
}

TEST_F(DamageTest, OnlyTheWatchedPictureMarksWithinItsClipAndOpaquePixels)
{
    draw_fill(other, 0, 0, 799, 599, 0);
    set_clip_rect(picture, 0, 56, 799, 599);
    draw_copy(other, picture, 0, 0, 100, 40, 32, 40);  // only its rows from 56 down are drawn
    set_clip_rect(picture, 0, 0, 799, 599);
    EXPECT_EQ(damaged({0, 0, 800, 600}), (std::vector<Rect>{{96, 48, 48, 32}}));

    // A described sprite marks only the rectangle holding its opaque pixels.
    BITMAP* sprite = create_bitmap(32, 32);
    clear_to_color(sprite, MASK_COLOUR);
    rectfill(sprite, 8, 8, 23, 23, makecol(1, 2, 3));
    describe_runs(sprite);
    watch_damage(picture);
    draw_masked(sprite, picture, 0, 0, 8, 8, 32, 32);
    EXPECT_EQ(damaged({0, 0, 800, 600}), (std::vector<Rect>{{16, 16, 16, 16}}));
    forget_runs(sprite);
    destroy_bitmap(sprite);

    forget_damage();
    EXPECT_FALSE(damage_watched(picture));
    draw_masked(other, picture, 0, 0, 300, 300, 32, 32);
    watch_damage(picture);
    EXPECT_TRUE(damage_watched(picture));
    EXPECT_FALSE(damage_watched(other));
    EXPECT_TRUE(damaged({0, 0, 800, 600}).empty()) << "watching again starts clear";
}

// What lies wholly under the cover is not drawn, what reaches out of it is;
// the rectangles given back go around it.
TEST_F(DamageTest, NothingIsPaintedUnderTheCover)
{
    clear_to_color(picture, 1);
    draw_fill(other, 0, 0, 799, 599, 2);
    cover(picture, 200, 100, 300, 300);
    draw_masked(other, picture, 0, 0, 250, 150, 32, 32);  // inside
    draw_fill(picture, 200, 100, 499, 399, 3);                  // the covering drawing, too early
    draw_copy(other, picture, 0, 0, 480, 380, 32, 32);          // reaching out at the corner
    draw_copy(other, other, 0, 0, 250, 150, 32, 32);            // another picture
    EXPECT_EQ(getpixel(picture, 260, 160), 1);
    EXPECT_EQ(getpixel(picture, 300, 300), 1);
    EXPECT_EQ(getpixel(picture, 490, 390), 2);
    EXPECT_EQ(getpixel(picture, 510, 410), 2);

    // The rectangles leave out only the cells wholly under the cover (208..495 by 112..399).
    EXPECT_EQ(damaged({0, 0, 800, 600}), (std::vector<Rect>{{496, 368, 16, 32}, {480, 400, 32, 16}}));
    given.clear();
    for_each_uncovered_rect(100, 50, 500, 400, collect);
    EXPECT_EQ(given, (std::vector<Rect>{{100, 50, 500, 62}, {100, 112, 108, 288}, {496, 112, 104, 288},
                                        {100, 400, 500, 50}}));
    lift_cover();
    given.clear();
    for_each_uncovered_rect(100, 50, 500, 400, collect);
    EXPECT_EQ(given, (std::vector<Rect>{{100, 50, 500, 400}}));
    draw_fill(picture, 200, 100, 499, 399, 3);
    EXPECT_EQ(getpixel(picture, 300, 300), 3);
}

}  // namespace
