// Tests of the way to the cabin over the score bar: where the digger's mark and the best run's tick stand, what the strip covers, and the share it is handed.
#include <allegro.h>

#include <vector>

#include "core/game_state.h"
#include "hero/hero_position.h"
#include "media/images.h"
#include "play/play.h"
#include "render/way_strip.h"
#include "screens/game_summary.h"
#include "support/game_fixture.h"

namespace {

constexpr int WHOLE = 1000;
constexpr int WAY_MIDDLE_X = (WAY_START_X + WAY_CABIN_X) / 2;
constexpr int CABIN_ROOF_LEFT = WAY_CABIN_X - 2;
constexpr int NONE = -1;

int digger_share = 0;
int digger_gone() { return digger_share; }

// The strip drawn over a frame of one colour.
class WayStripTest : public GameTest {
protected:
    int frame_colour = 0;
    int cream = 0;
    int gold = 0;

    void SetUp() override
    {
        GameTest::SetUp();
        frame_colour = makecol(10, 20, 30);
        cream = makecol(255, 244, 180);
        gold = makecol(250, 210, 66);
        clear_to_color(back_buffer, frame_colour);
    }

    void draw(int digger, int best)
    {
        digger_share = digger;
        const WayShown way = {digger_gone, best, WHOLE};
        show_way(&way);
        clear_to_color(back_buffer, frame_colour);
        draw_way_strip();
    }

    std::vector<int> columns_of(int colour) const
    {
        std::vector<int> columns;
        for (int x = 0; x < back_buffer->w; ++x)
            if (getpixel(back_buffer, x, WAY_STRIP_TOP) == colour)
                columns.push_back(x);
        return columns;
    }

    // The middle of the three cream columns of the digger's mark, or NONE.
    int mark() const
    {
        const std::vector<int> columns = columns_of(cream);
        return columns.size() == 3 && columns[2] - columns[0] == 2 ? columns[1] : NONE;
    }

    // The gold columns left of the cabin's roof: the best run's tick, or NONE.
    int tick() const
    {
        int found = NONE;
        for (int x : columns_of(gold))
            if (x < CABIN_ROOF_LEFT)
                found = found == NONE ? x : -2;  // more than one
        return found;
    }

    int changed_outside_strip() const
    {
        int changed = 0;
        for (int y = 0; y < back_buffer->h; ++y)
            for (int x = 0; x < back_buffer->w; ++x)
                if ((y < WAY_STRIP_TOP || y > WAY_STRIP_BOTTOM) && getpixel(back_buffer, x, y) != frame_colour)
                    ++changed;
        return changed;
    }
};

constexpr int WAY_LENGTH = WAY_CABIN_X - WAY_START_X;

struct PlaceCase {
    const char* what;
    int digger, best;
    int mark_x, tick_x;
};

TEST_F(WayStripTest, TheMarkAndTheTickStandAtTheirShareOfTheWay)
{
    const PlaceCase cases[] = {
        {"at the start, no best run", 0, NO_BEST_RUN, WAY_START_X, NONE},
        {"half way, short of the best run", 500, 800, WAY_MIDDLE_X, WAY_START_X + WAY_LENGTH * 4 / 5},
        {"at the cabin, the best run half way", WHOLE, 500, WAY_CABIN_X, WAY_MIDDLE_X},
        {"past the best run", 750, 250, WAY_START_X + WAY_LENGTH * 3 / 4, WAY_START_X + WAY_LENGTH / 4},
        {"a best run that went nowhere", 10, 0, WAY_START_X + WAY_LENGTH / 100, WAY_START_X},
        {"beyond the cabin, as no game hands it", WHOLE + 5, NO_BEST_RUN, WAY_CABIN_X, NONE},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.digger, c.best);
        EXPECT_EQ(mark(), c.mark_x);
        EXPECT_EQ(tick(), c.tick_x);
        EXPECT_EQ(changed_outside_strip(), 0) << "the strip keeps to the score bar's last rows";
    }
}

// The groove's middle row is lit from the start to the digger, and dark on to the cabin.
TEST_F(WayStripTest, TheWayGoneIsLit)
{
    draw(500, NO_BEST_RUN);
    const int track_y = WAY_STRIP_TOP + 1;
    const int lit = getpixel(back_buffer, WAY_START_X, track_y);
    const int ahead = getpixel(back_buffer, WAY_CABIN_X - 10, track_y);
    EXPECT_NE(lit, ahead);
    EXPECT_NE(lit, frame_colour);
    EXPECT_EQ(getpixel(back_buffer, WAY_MIDDLE_X - 2, track_y), lit);
    EXPECT_EQ(getpixel(back_buffer, WAY_MIDDLE_X + 2, track_y), ahead);
}

// Hidden with WAY, or with no way handed down (the replay driver, a showing,
// the reference frames), the frame is left as it was.
TEST_F(WayStripTest, NothingIsDrawnHiddenOrWithNoWay)
{
    choose_way_strip(false);
    draw(500, 250);
    EXPECT_EQ(changed_outside_strip(), 0);
    EXPECT_TRUE(columns_of(cream).empty() && columns_of(gold).empty()) << "hidden";
    choose_way_strip(true);
    show_way(nullptr);
    clear_to_color(back_buffer, frame_colour);
    draw_way_strip();
    EXPECT_TRUE(columns_of(cream).empty() && columns_of(gold).empty()) << "no way handed down";
    draw(500, 250);
    EXPECT_EQ(mark(), WAY_MIDDLE_X) << "shown again";
}

struct ShareCase {
    int32_t tenths_gone;  // of the way from the start to the winning line
    int thousandths;
};

// The play screen hands the strip the hero's share as the summary counts the
// run's distance: the two agree wherever he stands, short of the whole way.
TEST_F(WayStripTest, TheHerosShareIsTheOneTheRunsDistanceCounts)
{
    start_game_summary();
    const int32_t start = hero_world_x();
    const int32_t length = WINNING_LINE_X - start;
    const ShareCase cases[] = {{0, 0}, {3, 300}, {5, 500}, {10, WHOLE - 1}};
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.tenths_gone);
        // The first pixel at or past the tenth: less than a thousandth beyond it.
        game.camera_x = start + (length * c.tenths_gone + 9) / 10 - game.hero_x;
        note_pass_played();
        EXPECT_EQ(way_gone_now(), c.thousandths);
        EXPECT_EQ(finished_run().distance, c.thousandths);
    }
}

}  // namespace
