// Tests of the score bar: the energy bar's width, the enlarged numbers, the scan lines and the panel under them.
#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "render/score_bar.h"
#include "support/game_fixture.h"

namespace {

constexpr int BAND_TOP = 18;
constexpr int BAND_BOTTOM = 49;

bool is_scan_line(int row)
{
    return (row - BAND_TOP) % 3 == 1;
}

// The score panel replaced by a transparent picture, over a frame of one colour.
class ScoreBarTest : public GameTest {
protected:
    BITMAP* saved_panel = nullptr;
    int frame_colour = 0;
    int green = 0;

    // Colours only after the fixture has set the colour depth.
    void SetUp() override
    {
        GameTest::SetUp();
        frame_colour = makecol(10, 20, 30);
        green = makecol(64, 255, 64);
        saved_panel = score_panel_image;
        score_panel_image = create_bitmap(800, 64);
        clear_to_color(score_panel_image, MASK_COLOUR);
        clear_to_color(back_buffer, frame_colour);
    }

    void TearDown() override
    {
        destroy_bitmap(score_panel_image);
        score_panel_image = saved_panel;
    }

    bool green_at(int x, int y) const { return getpixel(back_buffer, x, y) == green; }

    // The leftmost green screen column from `from` on, on the band's first row, or -1.
    int first_green_column(int from, int to) const
    {
        for (int x = from; x < to; ++x)
            for (int y = BAND_TOP; y <= BAND_BOTTOM; ++y)
                if (green_at(x, y))
                    return x;
        return -1;
    }
};

// The first lit column of a number printed alone at x 0 in the built-in font.
int first_lit_column(const char* text)
{
    BITMAP* scratch = create_bitmap(64, 8);
    clear_to_color(scratch, 0);
    textout_ex(scratch, font, text, 0, 0, makecol(255, 255, 255), -1);
    int found = -1;
    for (int x = 0; x < scratch->w && found < 0; ++x)
        for (int y = 0; y < scratch->h; ++y)
            if (getpixel(scratch, x, y) != 0) {
                found = x;
                break;
            }
    destroy_bitmap(scratch);
    return found;
}

TEST_F(ScoreBarTest, TheEnergyBarIsOneStripColumnPer18OfEnergyPlusOne)
{
    struct Case {
        int32_t energy;
        int last_x;  // the bar's last screen column
    };
    const Case cases[] = {{0, 553}, {17, 553}, {18, 555}, {35, 555}, {36, 557}, {2048, 779}};
    for (const Case& c : cases) {
        game.jump_energy = c.energy;
        clear_to_color(back_buffer, frame_colour);
        draw_score_bar();
        for (int y = BAND_TOP - 1; y <= BAND_BOTTOM + 1; ++y) {
            const bool in_bar = y >= BAND_TOP && y <= BAND_BOTTOM && !is_scan_line(y);
            EXPECT_EQ(green_at(552, y), in_bar) << "energy " << c.energy << " row " << y;
            EXPECT_EQ(green_at(c.last_x, y), in_bar) << "energy " << c.energy << " row " << y;
        }
        EXPECT_FALSE(green_at(551, 20)) << "energy " << c.energy;
        EXPECT_FALSE(green_at(c.last_x + 1, 20)) << "energy " << c.energy;
    }
}

TEST_F(ScoreBarTest, TheNumbersAreEnlargedTwiceAndTheKillsFollowALeadingSpace)
{
    game.day_number = 12;
    game.kills = 345;
    game.jump_energy = 0;
    draw_score_bar();

    EXPECT_EQ(first_green_column(0, 300), 104 + 2 * first_lit_column("12"));
    // Nothing between the day number's eight-pixel cells and the kill count's first digit.
    EXPECT_EQ(first_green_column(104 + 2 * 16, 552), 340 + 2 * first_lit_column("345"));

    // Every strip pixel becomes a block two wide and four high, less the scan lines.
    const int x = first_green_column(340, 552);
    int lit_rows = 0;
    for (int y = BAND_TOP; y <= BAND_BOTTOM; ++y)
        if (green_at(x, y)) {
            EXPECT_TRUE(green_at(x + 1, y)) << y;
            EXPECT_FALSE(is_scan_line(y)) << y;
            ++lit_rows;
        }
    EXPECT_GT(lit_rows, 0);
}

TEST_F(ScoreBarTest, EveryThirdRowOfTheBandShowsTheFrameAcrossTheWholeWidth)
{
    clear_to_color(score_panel_image, MASK_COLOUR);
    game.day_number = 888;
    game.kills = 88888;
    game.jump_energy = 2048;
    draw_score_bar();
    int green_pixels = 0;
    for (int y = BAND_TOP; y <= BAND_BOTTOM; ++y)
        for (int x = 0; x < 800; ++x) {
            if (is_scan_line(y))
                EXPECT_EQ(getpixel(back_buffer, x, y), frame_colour) << x << "," << y;
            else if (green_at(x, y))
                ++green_pixels;
        }
    EXPECT_GT(green_pixels, 228 * 21);  // at least the full bar
    for (int x = 0; x < 800; ++x) {
        EXPECT_EQ(getpixel(back_buffer, x, BAND_TOP - 1), frame_colour) << x;
        EXPECT_EQ(getpixel(back_buffer, x, BAND_BOTTOM + 1), frame_colour) << x;
    }
}

TEST_F(ScoreBarTest, ThePanelLiesUnderTheBandAndItsMagentaIsTransparent)
{
    const int panel = makecol(200, 100, 0);
    clear_to_color(score_panel_image, panel);
    putpixel(score_panel_image, 5, 5, MASK_COLOUR);
    game.jump_energy = 0;
    draw_score_bar();

    EXPECT_EQ(getpixel(back_buffer, 5, 5), frame_colour);
    EXPECT_EQ(getpixel(back_buffer, 6, 5), panel);
    EXPECT_EQ(getpixel(back_buffer, 600, 63), panel);
    EXPECT_EQ(getpixel(back_buffer, 600, 64), frame_colour);
    EXPECT_TRUE(green_at(552, BAND_TOP));
    EXPECT_EQ(getpixel(back_buffer, 552, BAND_TOP + 1), panel);  // a scan line
    EXPECT_EQ(getpixel(back_buffer, 600, BAND_TOP), panel);      // no text there
}

}  // namespace
