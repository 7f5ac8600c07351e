// Tests of the row copies: the library's own pixels for every copy, clipped
// at every edge of the source and of the target's clipping rectangle.
#include <allegro.h>

#include <random>
#include <vector>

#include "media/images.h"
#include "media/row_copy.h"
#include "media/sprite_runs.h"
#include "support/game_fixture.h"
#include "support/same_pixels.h"

namespace {

// 37x23 pixels, a third of them transparent, in runs and alone; rows 12 to
// 15 are opaque from x 3 to the right edge.
BITMAP* make_picture()
{
    BITMAP* picture = create_bitmap(37, 23);
    std::mt19937 random(5);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            const bool opaque_row = y >= 12 && y <= 15 && x >= 3;
            const bool margin = x < 2 || y == 22;  // outside the opaque rectangle
            const bool clear = margin || (!opaque_row && (random() % 3 == 0 || (x > 20 && y < 8)));
            putpixel(picture, x, y, clear ? MASK_COLOUR : makecol(random() % 256, random() % 256, 9));
        }
    return picture;
}

struct Place {
    int source_x, source_y, target_x, target_y, width, height;
};

// Inside, cut by every edge of the source and of the target's clipping
// rectangle, off both, and of no size.
const Place places[] = {
    {0, 0, 5, 6, 37, 23},    {3, 2, 0, 0, 30, 20},    {-4, -3, 10, 10, 37, 23}, {10, 5, 40, 30, 37, 23},
    {0, 0, -7, -5, 37, 23},  {0, 0, 55, 41, 37, 23},  {36, 22, 1, 1, 9, 9},     {37, 0, 0, 0, 5, 5},
    {0, 0, 60, 50, 10, 10},  {0, 0, 3, 3, 0, 8},      {2, 2, 4, 4, 11, 7},      {-40, 0, 0, 0, 10, 10},
};

// Clipping rectangles: the whole 60x50 target and a window inside it.
const int clips[][4] = {{0, 0, 59, 49}, {6, 4, 43, 37}};

class RowCopyTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        picture = make_picture();
        expected = create_bitmap(60, 50);
        drawn = create_bitmap(60, 50);
    }
    void TearDown() override
    {
        forget_runs(picture);
        destroy_bitmap(picture);
        destroy_bitmap(expected);
        destroy_bitmap(drawn);
    }
    // Both targets alike, with the clipping rectangle `clip`.
    void prepare(const int (&clip)[4])
    {
        for (BITMAP* target : {expected, drawn}) {
            set_clip_rect(target, 0, 0, target->w - 1, target->h - 1);
            for (int y = 0; y < target->h; ++y)
                for (int x = 0; x < target->w; ++x)
                    putpixel(target, x, y, makecol(x * 4, y * 5, 200));
            set_clip_rect(target, clip[0], clip[1], clip[2], clip[3]);
        }
    }
    BITMAP* picture = nullptr;
    BITMAP* expected = nullptr;
    BITMAP* drawn = nullptr;
};

// Masked copies of a picture described by its runs as well as of one that is not.
TEST_F(RowCopyTest, CopiesGiveTheLibrarysPixels)
{
    for (const bool described : {false, true}) {
        if (described)
            describe_runs(picture);
        ASSERT_EQ(runs_of(picture) != nullptr, described);
        for (const auto& clip : clips)
            for (const Place& p : places) {
            prepare(clip);
            blit(picture, expected, p.source_x, p.source_y, p.target_x, p.target_y, p.width, p.height);
            copy_rows(picture, drawn, p.source_x, p.source_y, p.target_x, p.target_y, p.width, p.height);
            EXPECT_TRUE(same_pixels(expected, drawn)) << "blit " << p.source_x << "," << p.source_y << " to "
                                                      << p.target_x << "," << p.target_y << " clip " << clip[0];
            prepare(clip);
            masked_blit(picture, expected, p.source_x, p.source_y, p.target_x, p.target_y, p.width, p.height);
            copy_rows_masked(picture, drawn, p.source_x, p.source_y, p.target_x, p.target_y, p.width, p.height);
            EXPECT_TRUE(same_pixels(expected, drawn)) << "masked " << p.source_x << "," << p.source_y << " to "
                                                      << p.target_x << "," << p.target_y << " clip " << clip[0];
            prepare(clip);
            draw_sprite(expected, picture, p.target_x, p.target_y);
            draw_sprite_rows(drawn, picture, p.target_x, p.target_y);
            EXPECT_TRUE(same_pixels(expected, drawn)) << "sprite at " << p.target_x << "," << p.target_y << " clip "
                                                      << clip[0];
        }
    }
}

// A description follows its picture through a change, is dropped by
// forgetting, and the table's room, once full, leaves further pictures to the
// pixel-by-pixel copy until forgotten ones make room again.
TEST_F(RowCopyTest, DescriptionsFollowTheirPictures)
{
    describe_runs(picture);
    EXPECT_TRUE(runs_up_to_date(picture));
    const SpriteRuns* runs = runs_of(picture);
    EXPECT_EQ(runs->opaque_left, 2);
    EXPECT_EQ(runs->opaque_top, 0);
    EXPECT_EQ(runs->opaque_right, 37);
    EXPECT_EQ(runs->opaque_bottom, 22);
    putpixel(picture, 20, 13, MASK_COLOUR);  // splits a long run
    EXPECT_FALSE(runs_up_to_date(picture));
    describe_runs(picture);
    EXPECT_TRUE(runs_up_to_date(picture));
    putpixel(picture, 0, 22, makecol(1, 2, 3));  // widens the opaque rectangle down and left
    EXPECT_FALSE(runs_up_to_date(picture));
    describe_runs(picture);
    EXPECT_EQ(runs->opaque_left, 0);
    EXPECT_EQ(runs->opaque_bottom, 23);
    clear_to_color(picture, MASK_COLOUR);
    describe_runs(picture);
    EXPECT_TRUE(runs_up_to_date(picture));
    EXPECT_EQ(runs->opaque_right - runs->opaque_left, 0) << "no opaque pixel, no rectangle";
    clear_to_color(drawn, makecol(9, 9, 9));
    copy_rows_masked(picture, drawn, 0, 0, 5, 5, 37, 23);
    EXPECT_EQ(getpixel(drawn, 10, 10), makecol(9, 9, 9));
    forget_runs(picture);
    EXPECT_EQ(runs_of(picture), nullptr);

    std::vector<BITMAP*> many;
    for (int k = 0; k < 1100; ++k) {
        many.push_back(create_bitmap(4, 1));
        clear_to_color(many.back(), makecol(k % 256, 1, 2));
        describe_runs(many.back());
    }
    EXPECT_EQ(runs_of(many.back()), nullptr);
    for (BITMAP* small : many) {
        clear_to_color(drawn, makecol(0, 0, 0));
        copy_rows_masked(small, drawn, 0, 0, 1, 1, 4, 1);
        EXPECT_EQ(getpixel(drawn, 4, 1), getpixel(small, 3, 0));
    }
    for (BITMAP* small : many) {
        forget_runs(small);
        destroy_bitmap(small);
    }
    describe_runs(picture);
    EXPECT_TRUE(runs_up_to_date(picture));
}

TEST_F(RowCopyTest, FillsGiveTheLibrarysPixels)
{
    const int rectangles[][4] = {{3, 4, 20, 30}, {20, 30, 3, 4}, {-5, -5, 70, 70}, {10, 10, 10, 10}, {59, 0, 80, 49},
                                 {61, 3, 70, 9}};
    for (const auto& clip : clips)
        for (const auto& r : rectangles) {
            prepare(clip);
            rectfill(expected, r[0], r[1], r[2], r[3], makecol(1, 250, 3));
            fill_rows(drawn, r[0], r[1], r[2], r[3], makecol(1, 250, 3));
            EXPECT_TRUE(same_pixels(expected, drawn)) << r[0] << "," << r[1] << " " << r[2] << "," << r[3];
        }
}

// The enlargements the game makes (the inventory's icons, the score bar's
// text), and some that the library itself makes.
TEST_F(RowCopyTest, EnlargementsGiveTheLibrarysPixels)
{
    const int stretches[][8] = {
        {0, 0, 16, 8, 2, 2, 32, 32},  {4, 3, 10, 5, 0, 0, 20, 20},  {0, 0, 25, 6, 5, 1, 50, 48},
        {0, 0, 16, 16, 4, 4, 36, 36}, {0, 0, 20, 10, 50, 45, 40, 20},
    };
    for (const auto& clip : clips)
        for (const auto& s : stretches) {
            prepare(clip);
            masked_stretch_blit(picture, expected, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
            stretch_rows_masked(picture, drawn, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
            EXPECT_TRUE(same_pixels(expected, drawn)) << s[0] << "," << s[1] << " " << s[2] << "x" << s[3] << " to "
                                                      << s[6] << "x" << s[7] << " clip " << clip[0];
        }
}

}  // namespace
