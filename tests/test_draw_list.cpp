// Draw list: a frame like the last one writes nothing; a changed drawing
// brings back the scenery and the drawings of the cells it left and entered,
// and only those; a changed picture drawn from counts as a change.
#include <gtest/gtest.h>

#include <allegro.h>

#include <functional>
#include <vector>

#include "media/row_copy.h"
#include "render/damage.h"
#include "render/draw_list.h"
#include "render/drawing.h"
#include "support/game_fixture.h"
#include "support/rect.h"

namespace {

constexpr int SCENERY = 0x204060;
constexpr int RED = 0xff0000;
constexpr int MARKER = 0x123456;  // written behind the list's back: kept only where nothing is drawn again

BITMAP* picture = nullptr;
std::vector<Rect> repaired;

void repair(int x, int y, int width, int height)
{
    repaired.push_back({x, y, width, height});
    set_clip_rect(picture, x, y, x + width - 1, y + height - 1);
    fill_rows(picture, x, y, x + width - 1, y + height - 1, SCENERY);  // the cache's own painting
}

std::vector<Rect> taken;

void take(int x, int y, int width, int height)
{
    taken.push_back({x, y, width, height});
}

class DrawListTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        picture = create_bitmap(160, 96);
        source = create_bitmap(32, 32);
        clear_to_color(source, 0x00ff00);
        forget_damage();
        run_frame([] {});  // the first, drawn at once over a whole scenery
    }
    void TearDown() override
    {
        forget_damage();
        destroy_bitmap(picture);
        destroy_bitmap(source);
    }

    // A frame as the game makes one: the scenery whole unless the last
    // frame's can be kept, then the drawings, listed when it can.
    void run_frame(const std::function<void()>& drawings)
    {
        repaired.clear();
        set_clip_rect(picture, 0, 0, picture->w - 1, picture->h - 1);
        const bool listing = damage_watched(picture) && draw_list_ready(picture);
        if (!damage_watched(picture))
            clear_to_color(picture, SCENERY);
        watch_damage(picture);
        begin_draw_list(picture, 7, listing, repair, 0, 0, picture->w, picture->h);
        drawings();
        set_clip_rect(picture, 0, 0, picture->w - 1, picture->h - 1);
        finish_draw_list();
    }

    std::vector<Rect> take_changes()
    {
        taken.clear();
        EXPECT_TRUE(take_changed_rects(take));
        return taken;
    }

    BITMAP* source = nullptr;
};

TEST_F(DrawListTest, OnlyChangedCellsAreDrawnAgain)
{
    int red_x = 16;
    int value = 5;
    const auto drawings = [&] {
        draw_fill(picture, red_x, 16, red_x + 15, 31, RED);
        draw_copy(source, picture, 0, 0, 96, 48, 32, 32);
        draw_number(picture, 8, 80, 0xffffff, "%i", value);
    };
    run_frame(drawings);
    take_changed_rects(take);  // the first frames changed every cell: a start for the count
    putpixel(picture, 20, 20, MARKER);   // under the fill
    putpixel(picture, 140, 10, MARKER);  // where nothing is drawn

    run_frame(drawings);
    EXPECT_TRUE(repaired.empty());
    EXPECT_EQ(getpixel(picture, 20, 20), MARKER) << "the same frame draws nothing again";
    EXPECT_TRUE(take_changes().empty());

    red_x = 48;
    run_frame(drawings);
    EXPECT_EQ(repaired, (std::vector<Rect>{{16, 16, 16, 16}, {48, 16, 16, 16}}));
    EXPECT_EQ(getpixel(picture, 20, 20), SCENERY);
    EXPECT_EQ(getpixel(picture, 50, 20), RED);
    EXPECT_EQ(getpixel(picture, 100, 50), 0x00ff00);
    EXPECT_EQ(getpixel(picture, 140, 10), MARKER);
    EXPECT_EQ(take_changes(), (std::vector<Rect>{{16, 16, 16, 16}, {48, 16, 16, 16}}));

    value = 6;
    run_frame(drawings);
    EXPECT_EQ(repaired, (std::vector<Rect>{{0, 80, 16, 16}}));

    // The picture drawn from changes in the frame: the copy counts as changed.
    run_frame([&] {
        draw_fill(source, 0, 0, 3, 3, RED);
        drawings();
    });
    EXPECT_EQ(repaired, (std::vector<Rect>{{96, 48, 32, 32}}));
    EXPECT_EQ(getpixel(picture, 97, 49), RED);
    EXPECT_EQ(getpixel(picture, 140, 10), MARKER);
}

// A frame whose list fills up gives the scenery back everywhere, makes what
// it listed and draws the rest at once.
TEST_F(DrawListTest, AFullListDrawsWhatIsListedAndTheRestAtOnce)
{
    const auto fill_the_list = [] {
        for (int d = 0; d < MAX_LISTED_DRAWINGS; ++d)
            draw_fill(picture, 16, 0, 31, 15, RED);
    };
    run_frame([&] { fill_the_list(); });
    putpixel(picture, 140, 10, MARKER);
    run_frame([&] {
        fill_the_list();
        EXPECT_EQ(getpixel(picture, 140, 10), MARKER) << "listed, not drawn";
        draw_fill(picture, 32, 0, 47, 15, RED);
        EXPECT_EQ(getpixel(picture, 20, 4), RED);
        EXPECT_EQ(getpixel(picture, 4, 4), SCENERY);
        EXPECT_EQ(getpixel(picture, 140, 10), SCENERY);
        EXPECT_EQ(getpixel(picture, 36, 4), RED) << "drawn at once";
    });
    EXPECT_EQ(repaired, (std::vector<Rect>{{0, 0, 160, 96}}));
}

// Drawing on the picture by other means stops the watch: the next frame is
// not compared with the last.
TEST_F(DrawListTest, AFrameAfterTheWatchStoppedIsDrawnWhole)
{
    run_frame([] { draw_fill(picture, 0, 0, 15, 15, RED); });
    EXPECT_TRUE(draw_list_ready(picture));
    forget_damage();
    EXPECT_FALSE(draw_list_ready(picture));
    run_frame([] { draw_fill(picture, 0, 0, 15, 15, RED); });
    EXPECT_EQ(getpixel(picture, 4, 4), RED);
    EXPECT_TRUE(draw_list_ready(picture));
}

}  // namespace

namespace {

// Latent stale pixels, each a fault the game's own frames do not reach yet.
TEST_F(DrawListTest, NothingStaleWhereAPictureDrawnFromChangesOrAClipMoves)
{
    // A picture drawn on after a listed copy from it: the copy shows it as it was.
    const auto copy_then_change = [this](int colour) {
        return [this, colour] {
            draw_copy(source, picture, 0, 0, 96, 48, 32, 32);
            draw_fill(source, 0, 0, 31, 31, colour);
        };
    };
    run_frame(copy_then_change(RED));
    run_frame(copy_then_change(0x0000ff));
    EXPECT_EQ(getpixel(picture, 100, 50), RED) << "made from the source as it was when listed";
    run_frame(copy_then_change(RED));
    EXPECT_EQ(getpixel(picture, 100, 50), 0x0000ff);

    // Nine pictures drawn on in a frame that lists: the ninth's copy is not taken for the last frame's.
    BITMAP* pictures[9];
    for (BITMAP*& small : pictures) {
        small = create_bitmap(16, 16);
        clear_to_color(small, RED);
    }
    const auto copy_ninth = [&] { draw_copy(pictures[8], picture, 0, 0, 0, 0, 16, 16); };
    run_frame(copy_ninth);
    run_frame(copy_ninth);
    run_frame([&] {
        for (BITMAP* small : pictures)
            draw_fill(small, 0, 0, 15, 15, 0x0000ff);
        copy_ninth();
    });
    EXPECT_EQ(getpixel(picture, 4, 4), 0x0000ff);
    for (BITMAP* small : pictures)
        destroy_bitmap(small);

    // The same fill clipped within one cell, by a clip that moves between frames.
    const auto clipped_fill = [](int clip_right) {
        return [clip_right] {
            set_clip_rect(picture, 0, 0, clip_right, picture->h - 1);
            draw_fill(picture, 64, 64, 79, 79, RED);
        };
    };
    run_frame(clipped_fill(picture->w - 1));
    run_frame(clipped_fill(picture->w - 1));
    EXPECT_EQ(getpixel(picture, 76, 70), RED);
    run_frame(clipped_fill(71));
    EXPECT_EQ(getpixel(picture, 70, 70), RED);
    EXPECT_EQ(getpixel(picture, 76, 70), SCENERY) << "the part the clip now cuts off";
}

}  // namespace
