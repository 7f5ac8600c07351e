// Tests of the day clock (dusk, dawn, the length of a day and a night) and of the sky's drawing.
#include <allegro.h>

#include <cstring>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sounds.h"
#include "media/sprite_runs.h"
#include "play/pass_end.h"
#include "play/pass_events_player.h"
#include "render/scenery.h"
#include "render/world_layers.h"
#include "sky/day_clock.h"
#include "support/game_fixture.h"
#include "support/picture_swaps.h"

namespace {

// Steps the day clock and checks the game state and the sound log, then paints the sky into
// back_buffer and reads pixels back. The clock tests run finish_pass, or advance_day_clock
// followed by play_pass_events. The sky tests swap in marker pictures, set clock and camera, then
// call paint for the state as it stands or draw to step the clock first. Half a day is 2032 steps
// of 4, so the clock climbs from 0 to 8128 and by night runs back to 0.
constexpr int FRAMES_PER_HALF_DAY = 2032;

TEST_F(GameTest, ADayAndANightLast2032FramesEachWithOneYawnAndThePoseKeptAcrossTheNight)
{
    game.day_clock = 0;
    game.day_number = 1;
    game.hero_pose = POSE_DIG_LEFT;

    // Runs 2031 passes, one short of dusk: 2031 x 4 = 8124. The next pass is made alone so that
    // the changes can be pinned to that single frame.
    for (int frame = 1; frame < FRAMES_PER_HALF_DAY; ++frame)
        finish_pass();
    EXPECT_EQ(game.day_clock, 8124);
    EXPECT_EQ(game.is_night, FLAG_CLEAR);
    EXPECT_EQ(plays_of("yawn.ogg"), 0);

    finish_pass();
    EXPECT_EQ(game.day_clock, 8128);
    EXPECT_EQ(game.is_night, FLAG_SET);
    EXPECT_EQ(plays_of("yawn.ogg", PAN_CENTRE), 1);
    // The digging pose set at the start is put aside here while the hero sleeps, and dawn gives it
    // back.
    EXPECT_EQ(game.saved_pose, POSE_DIG_LEFT);
    EXPECT_EQ(game.hero_pose, POSE_ASLEEP);
    EXPECT_EQ(game.day_number, 1);
    // The music is stopped after the yawn, so the night's music can take over.
    int yawn = 0;
    // If no yawn was logged the index stops at sound_log_count, and the assertion below then fails
    // instead of the loop reading past the log.
    while (yawn < sound_log_count && std::strcmp(sound_log[yawn].file, "yawn.ogg") != 0)
        ++yawn;
    // Four entries must follow the yawn, at yawn + 1 to yawn + 4, so the count has to be at least
    // yawn + 5.
    ASSERT_LE(yawn + 5, sound_log_count);
    for (int e = yawn + 1; e <= yawn + 4; ++e)
        EXPECT_TRUE(sound_log[e].stop);

    // Whatever happens to him in the night, he wakes in the pose he fell asleep in.
    game.hero_pose = POSE_DEAD;
    // Dusk's entries are dropped so that the counts below cover the night and the dawn alone.
    clear_sound_log();
    for (int frame = 1; frame < FRAMES_PER_HALF_DAY; ++frame)
        finish_pass();
    // The night counts down from 8128: 8128 - 2031 x 4 = 4, one step before dawn.
    EXPECT_EQ(game.day_clock, 4);
    EXPECT_EQ(game.is_night, FLAG_SET);
    EXPECT_EQ(game.day_number, 1);
    EXPECT_EQ(sound_log_count, 0);

    finish_pass();
    EXPECT_EQ(game.day_clock, 0);
    EXPECT_EQ(game.is_night, FLAG_CLEAR);
    EXPECT_EQ(game.day_number, 2);
    EXPECT_EQ(game.hero_pose, POSE_DIG_LEFT);
    EXPECT_EQ(plays_of("yawn.ogg"), 0);
    // Dawn logs four stops and nothing else. The count is asserted first because the loop reads
    // those four entries.
    ASSERT_EQ(sound_log_count, 4);
    for (int e = 0; e < 4; ++e)
        EXPECT_TRUE(sound_log[e].stop);

    // And the next day starts counting up again.
    finish_pass();
    EXPECT_EQ(game.day_clock, 4);
}

TEST_F(GameTest, AClockPushedPastEitherEndIsBroughtBackToIt)
{
    // A start that is not a multiple of 4 makes the step overshoot: 8127 + 4 = 8131, which must be
    // held at 8128 and still bring the night.
    game.day_clock = 8127;
    advance_day_clock();
    play_pass_events();
    EXPECT_EQ(game.day_clock, 8128);
    EXPECT_EQ(game.is_night, FLAG_SET);

    // The night set above makes the clock run down, so 2 - 4 = -2 must be held at 0 and still
    // bring the day. The single yawn counted at the end is the one from dusk.
    game.day_clock = 2;
    advance_day_clock();
    play_pass_events();
    EXPECT_EQ(game.day_clock, 0);
    EXPECT_EQ(game.is_night, FLAG_CLEAR);
    EXPECT_EQ(plays_of("yawn.ogg"), 1);
}

// The sky's pictures replaced by small marker bitmaps, and the world layers
// by empty ones, so each test sees only what it painted.
class SkyTest : public GameTest {
protected:
    PictureSwaps pictures;

    // The big pictures are drawn by blocks: after painting markers into them,
    // their block masks are made anew, as the game's own drawing does.
    static void describe_big_pictures()
    {
        classify_blocks(mountain_blocks, mountain_image);
        classify_blocks(backdrop_blocks, backdrop_layer);
        classify_blocks(level_blocks, level_layer);
    }
    // Leaves the clock alone, so a test can paint a state that stepping would turn over at once,
    // such as 8128 by day.
    static void paint() { describe_big_pictures(); paint_sky(); }
    // Steps the clock before painting, so the picture shows the new value: a test that sets 6092
    // by day sees the sky of 6096.
    static void draw() { describe_big_pictures(); advance_day_clock(); paint_sky(); }

    void SetUp() override
    {
        GameTest::SetUp();
        // Filled with MASK_COLOUR, these pictures leave no mark on the frame until a test paints
        // them.
        for (BITMAP** slot : {&star1_image, &star2_image, &star3_image, &sun_image, &moon_image, &cloud1_image,
                              &cloud2_image, &cloud3_image})
            pictures.replace(*slot, 4, 4, MASK_COLOUR);
        pictures.replace(mountain_image, 1600, 600, MASK_COLOUR);
        pictures.replace(backdrop_layer, 1600, 1200, MASK_COLOUR);
        pictures.replace(level_layer, 1600, 1200, MASK_COLOUR);
        // With the camera at 0, picture and layer coordinates equal screen coordinates unless a
        // test moves it.
        game.camera_x = 0;
        game.camera_y = 0;
    }

    void TearDown() override
    {
        // The real pictures must be back before the block masks are remade, or the masks would
        // still describe the markers.
        pictures.restore_all();
        describe_big_pictures();
    }

    static bool shows(int x, int y, int colour) { return getpixel(back_buffer, x, y) == colour; }

    // The top row at which `colour` appears in column x of the frame, or -1.
    static int top_of(int colour, int x)
    {
        for (int y = 0; y < back_buffer->h; ++y)
            if (getpixel(back_buffer, x, y) == colour)
                return y;
        return -1;
    }
};

TEST_F(SkyTest, BandsDarkenWithTheClockAndEachBoundaryRowKeepsTheLowerBand)
{
    struct Case {
        int32_t clock;
        int32_t night;
        int row;
        int grey;
        int blue;
    };
    // Bands are 75 rows high and each is 8 lighter in grey than the one above. The values fit 128
    // - clock / 64 + 8 x band and 255 - clock / 40 in whole numbers: at clock 4000, row 300 lies
    // in band 4, giving 128 - 62 + 32 = 98 and blue 255 - 100 = 155.
    const Case cases[] = {
        {0, FLAG_CLEAR, 0, 128, 255},    {0, FLAG_CLEAR, 74, 128, 255},  {0, FLAG_CLEAR, 75, 136, 255},
        {0, FLAG_CLEAR, 525, 184, 255},  {0, FLAG_CLEAR, 599, 184, 255}, {8128, FLAG_SET, 0, 1, 52},
        {8128, FLAG_SET, 450, 49, 52},   {8128, FLAG_SET, 599, 57, 52},  {4000, FLAG_CLEAR, 300, 98, 155},
    };
    for (const Case& c : cases) {
        game.day_clock = c.clock;
        game.is_night = c.night;
        paint();
        const int pixel = getpixel(back_buffer, 700, c.row);
        EXPECT_EQ(getr(pixel), c.grey) << "clock " << c.clock << " row " << c.row;
        EXPECT_EQ(getg(pixel), c.grey) << "clock " << c.clock << " row " << c.row;
        EXPECT_EQ(getb(pixel), c.blue) << "clock " << c.clock << " row " << c.row;
    }
}

TEST_F(SkyTest, StarsComeOutAt6096AndTheLastThreeAt6502ByDayAndByNight)
{
    // The three colours differ by one step of blue, so a pixel tells which star picture was drawn
    // there.
    const int star1 = makecol(250, 250, 1);
    const int star2 = makecol(250, 250, 2);
    const int star3 = makecol(250, 250, 3);
    clear_to_color(star1_image, star1);
    clear_to_color(star2_image, star2);
    clear_to_color(star3_image, star3);
    for (BITMAP* star : {star1_image, star2_image, star3_image})
        describe_runs(star);
    struct Star {
        int x, y, colour;
    };
    const Star first[] = {{256, 64, star1}, {480, 256, star1}, {390, 96, star2}, {780, 32, star3}};
    const Star late[] = {{113, 187, star1}, {280, 356, star1}, {242, 137, star2}};

    struct Case {
        int32_t clock_before;  // the clock ahead of the frame's step
        int32_t night;
        bool first_shown;
        bool late_shown;
    };
    // Each threshold is tried from both sides after the step of 4. By day 6091 becomes 6095 and
    // 6092 becomes 6096; by night 6099 becomes 6095 and 6100 becomes 6096.
    const Case cases[] = {
        {6091, FLAG_CLEAR, false, false}, {6092, FLAG_CLEAR, true, false}, {6497, FLAG_CLEAR, true, false},
        {6498, FLAG_CLEAR, true, true},   {6099, FLAG_SET, false, false},  {6100, FLAG_SET, true, false},
        {6505, FLAG_SET, true, false},    {6506, FLAG_SET, true, true},    {1000, FLAG_SET, false, false},
    };
    for (const Case& c : cases) {
        game.day_clock = c.clock_before;
        game.is_night = c.night;
        draw();
        for (const Star& star : first) {
            EXPECT_EQ(shows(star.x, star.y, star.colour), c.first_shown) << "clock " << game.day_clock;
            // The opposite corner of the 4 by 4 picture, so a star cut short would be noticed.
            EXPECT_EQ(shows(star.x + 3, star.y + 3, star.colour), c.first_shown) << "clock " << game.day_clock;
        }
        for (const Star& star : late)
            EXPECT_EQ(shows(star.x, star.y, star.colour), c.late_shown) << "clock " << game.day_clock;
    }
}

TEST_F(SkyTest, SunAndMoonRideTheSameArcAtX128)
{
    const int sun = makecol(255, 200, 10);
    const int moon = makecol(200, 200, 220);
    // The runs of the small pictures are forgotten before their bitmaps are destroyed, and new
    // ones are described once the larger pictures are filled.
    forget_runs(sun_image);
    forget_runs(moon_image);
    destroy_bitmap(sun_image);
    destroy_bitmap(moon_image);
    sun_image = create_bitmap(32, 32);
    moon_image = create_bitmap(32, 32);
    clear_to_color(sun_image, sun);
    clear_to_color(moon_image, moon);
    describe_runs(sun_image);
    describe_runs(moon_image);

    struct Case {
        int32_t clock;
        int32_t night;
        int top;
    };
    // The night rows mirror the day rows through 8128 - clock: the moon at 5224 stands where the
    // sun does at 2904, with its top at row 64.
    const Case cases[] = {
        {0, FLAG_CLEAR, 256}, {4, FLAG_CLEAR, 255}, {2904, FLAG_CLEAR, 64},
        {8112, FLAG_CLEAR, 437}, {8128, FLAG_CLEAR, 438}, {8128, FLAG_SET, 256}, {8124, FLAG_SET, 255},
        {5224, FLAG_SET, 64},    {16, FLAG_SET, 437},     {0, FLAG_SET, 438},
    };
    for (const Case& c : cases) {
        game.day_clock = c.clock;
        game.is_night = c.night;
        paint();
        const int body = c.night ? moon : sun;
        const int other = c.night ? sun : moon;
        EXPECT_EQ(top_of(body, 140), c.top) << "clock " << c.clock << " night " << c.night;
        EXPECT_EQ(top_of(other, 140), -1) << "clock " << c.clock << " night " << c.night;
        // Columns 127 and 160 must stay empty and 128 and 159 filled, which fixes the 32 pixel
        // wide picture at x 128.
        EXPECT_EQ(top_of(body, 127), -1);
        EXPECT_EQ(top_of(body, 128), c.top);
        EXPECT_EQ(top_of(body, 159), c.top);
        EXPECT_EQ(top_of(body, 160), -1);
    }

    // Through the frame's own step: the clock moves first, then the sun is drawn.
    game.day_clock = 2900;
    game.is_night = FLAG_CLEAR;
    draw();
    EXPECT_EQ(top_of(sun, 140), 64);
    // Nightfall's frame already shows the moon at the start of its arc.
    game.day_clock = 8124;
    // The step reaches 8128 and turns to night within advance_day_clock itself, as
    // play_pass_events is not called here.
    draw();
    EXPECT_EQ(top_of(moon, 140), 256);
    EXPECT_EQ(top_of(sun, 140), -1);
}

TEST_F(SkyTest, MountainsScrollAtATenthOfTheCamera)
{
    const int column_738 = makecol(1, 100, 1);
    const int column_739 = makecol(2, 100, 2);
    const int column_740 = makecol(3, 100, 3);
    vline(mountain_image, 738, 0, 599, column_738);
    vline(mountain_image, 739, 0, 599, column_739);
    vline(mountain_image, 740, 0, 599, column_740);
    describe_runs(mountain_image);

    // Both ends of one step of ten: 7392 / 10 and 7399 / 10 both give 739, so picture column 739
    // lands on screen column 0.
    for (int32_t camera_x : {7392, 7399}) {
        game.camera_x = camera_x;
        paint();
        EXPECT_TRUE(shows(0, 0, column_739)) << camera_x;
        EXPECT_TRUE(shows(0, 599, column_739)) << camera_x;
        EXPECT_TRUE(shows(1, 300, column_740)) << camera_x;
        EXPECT_EQ(top_of(column_738, 0), -1);
    }
    // One pixel below the step, 7389 / 10 gives 738, and the view moves back by one picture
    // column.
    game.camera_x = 7389;
    paint();
    EXPECT_TRUE(shows(0, 300, column_738));
    EXPECT_TRUE(shows(1, 300, column_739));
}

TEST_F(SkyTest, MountainsHideTheFarCloudsAndTheSunButNotTheNearClouds)
{
    const int mountain = makecol(90, 60, 30);
    clear_to_color(mountain_image, mountain);
    clear_to_color(sun_image, makecol(255, 255, 0));
    clear_to_color(cloud1_image, makecol(240, 240, 241));
    const int cloud2 = makecol(240, 240, 242);
    const int cloud3 = makecol(240, 240, 243);
    clear_to_color(cloud2_image, cloud2);
    clear_to_color(cloud3_image, cloud3);
    for (BITMAP* picture : {mountain_image, sun_image, cloud1_image, cloud2_image, cloud3_image})
        describe_runs(picture);
    // At 2904 the sun's top is at row 64, so the pixel checked at (129, 65) falls inside its 4 by
    // 4 picture.
    game.day_clock = 2904;
    paint();

    EXPECT_TRUE(shows(129, 65, mountain));   // sun
    EXPECT_TRUE(shows(129, 101, mountain));  // cloud1 at (128, 100)
    EXPECT_TRUE(shows(513, 129, mountain));  // cloud2 at (512, 128)
    // The near clouds are checked at two opposite corners, and (704, 48), one column past the
    // right edge, must be mountain again. The picture of cloud2 is used on both sides of the
    // mountains: hidden at (512, 128), in front at (320, 96).
    EXPECT_TRUE(shows(700, 48, cloud3));
    EXPECT_TRUE(shows(703, 51, cloud3));
    EXPECT_TRUE(shows(320, 96, cloud2));
    EXPECT_TRUE(shows(704, 48, mountain));
}

TEST_F(SkyTest, TheWorldLayersAreLaidOverTheSkyThroughTheCamera)
{
    const int backdrop = makecol(20, 120, 20);
    const int terrain = makecol(120, 60, 20);
    game.camera_x = 300;
    game.camera_y = 200;
    rectfill(backdrop_layer, 310, 220, 319, 229, backdrop);
    rectfill(backdrop_layer, 400, 220, 409, 229, backdrop);
    // Covers the first backdrop square exactly, so the terrain colour at that place shows that the
    // level is laid over the backdrop.
    rectfill(level_layer, 310, 220, 319, 229, terrain);
    rectfill(level_layer, 299, 199, 299, 199, terrain);  // just outside the view
    game.day_clock = 0;
    paint();

    // Screen position is layer position less camera: 310 - 300 = 10 and 220 - 200 = 20.
    EXPECT_TRUE(shows(10, 20, terrain));
    EXPECT_TRUE(shows(19, 29, terrain));
    EXPECT_TRUE(shows(100, 20, backdrop));
    const int sky = getpixel(back_buffer, 50, 20);
    EXPECT_EQ(getr(sky), 128);
    EXPECT_EQ(getb(sky), 255);
    // The pixel at (299, 199) belongs at (-1, -1) on screen, so seeing it at (0, 0) would mean the
    // view is off by one.
    EXPECT_FALSE(shows(0, 0, terrain));
}

}  // namespace
