// Tests of the time-of-day banners: which one shows at which clock value, by day only, and where.
#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "render/banners.h"
#include "support/game_fixture.h"

namespace {

// The banners replaced by marker pictures larger than the shown region, each
// with one transparent pixel.
class BannerTest : public GameTest {
protected:
    BITMAP* saved[3] = {};
    BITMAP** slots[3] = {&morning_banner, &getting_late_banner, &late_warning_banner};
    int colours[3] = {};
    int frame_colour = 0;

    // Colours only after the fixture has set the colour depth.
    void SetUp() override
    {
        GameTest::SetUp();
        colours[0] = makecol(255, 255, 1);
        colours[1] = makecol(255, 128, 2);
        colours[2] = makecol(255, 1, 3);
        frame_colour = makecol(10, 20, 30);
        for (int b = 0; b < 3; ++b) {
            saved[b] = *slots[b];
            *slots[b] = create_bitmap(420, 320);
            clear_to_color(*slots[b], colours[b]);
            putpixel(*slots[b], 10, 10, MASK_COLOUR);
        }
    }

    void TearDown() override
    {
        for (int b = 0; b < 3; ++b) {
            destroy_bitmap(*slots[b]);
            *slots[b] = saved[b];
        }
    }
};

enum Shown { NONE = -1, MORNING = 0, GETTING_LATE = 1, LATE_WARNING = 2 };

TEST_F(BannerTest, EachBannerShowsInItsRangeByDayAndNoneByNight)
{
    struct Case {
        int32_t clock;
        Shown by_day;
    };
    const Case cases[] = {
        {0, MORNING},         {404, MORNING},       {406, MORNING},      {407, NONE},
        {408, NONE},          {4000, NONE},         {6501, NONE},        {6502, GETTING_LATE},
        {6504, GETTING_LATE}, {6907, GETTING_LATE}, {6908, NONE},        {7720, NONE},
        {7721, LATE_WARNING}, {8124, LATE_WARNING}, {8127, LATE_WARNING}, {8128, LATE_WARNING},
    };
    for (const Case& c : cases) {
        for (int32_t night : {FLAG_CLEAR, FLAG_SET}) {
            game.day_clock = c.clock;
            game.is_night = night;
            clear_to_color(back_buffer, frame_colour);
            draw_banners();
            const Shown expected = night ? NONE : c.by_day;
            const int inside = expected == NONE ? frame_colour : colours[expected];
            EXPECT_EQ(getpixel(back_buffer, 200, 150), inside) << "clock " << c.clock << " night " << night;
            EXPECT_EQ(getpixel(back_buffer, 599, 449), inside) << "clock " << c.clock << " night " << night;
            // Only the top-left 400 by 300 is shown, magenta is transparent, and nothing else is touched.
            EXPECT_EQ(getpixel(back_buffer, 210, 160), frame_colour);
            EXPECT_EQ(getpixel(back_buffer, 600, 300), frame_colour);
            EXPECT_EQ(getpixel(back_buffer, 300, 450), frame_colour);
            EXPECT_EQ(getpixel(back_buffer, 199, 149), frame_colour);
        }
    }
}

}  // namespace
