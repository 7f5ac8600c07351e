// Tests of the hero's drawing and animation: which frame of which bank lands where in back_buffer.
#include <allegro.h>

#include <map>

#include "core/game_state.h"
#include "core/random.h"
#include "hero/hero_animation.h"
#include "media/images.h"
#include "media/sprite_runs.h"
#include "render/hero_draw.h"
#include "support/hero_fixture.h"

namespace {

constexpr int LEFT_BANK = 1;    // hero_images
constexpr int RIGHT_BANK = 2;   // hero_images_mirrored
constexpr int NOTHING = -1;

// A picture as bank * 100 + frame.
constexpr int left(int frame) { return LEFT_BANK * 100 + frame; }
constexpr int right(int frame) { return RIGHT_BANK * 100 + frame; }

// Every frame of both banks painted in a colour of its own: red counts the
// frame, green tells the bank.
class HeroDrawTest : public HeroTest {
protected:
    void SetUp() override
    {
        HeroTest::SetUp();
        for (int frame = 0; frame < HERO_IMAGE_COUNT; ++frame) {
            clear_to_color(hero_images[frame], makecol(8 * frame, 64, 100));
            clear_to_color(hero_images_mirrored[frame], makecol(8 * frame, 192, 100));
            describe_runs(hero_images[frame]);
            describe_runs(hero_images_mirrored[frame]);
        }
        game.hero_x = 300;
        game.hero_y = 200;
        clear_to_color(back_buffer, makecol(0, 0, 0));
    }

    // Which picture covers the 32x32 square with its top-left corner at
    // (x, y); checks its corners so that a shifted picture does not pass.
    static int picture_at(int x, int y)
    {
        const int colour = getpixel(back_buffer, x + 16, y + 16);
        for (int corner : {getpixel(back_buffer, x, y), getpixel(back_buffer, x + 31, y + 31)})
            if (corner != colour)
                return NOTHING;
        const int bank = getg(colour) == 64 ? LEFT_BANK : getg(colour) == 192 ? RIGHT_BANK : 0;
        if (bank == 0 || getb(colour) != 100)
            return NOTHING;
        return bank * 100 + getr(colour) / 8;
    }

    // The picture of one pass's fresh draw at the hero's position.
    int draw_once()
    {
        clear_to_color(back_buffer, makecol(0, 0, 0));
        animate_hero();
        draw_hero();
        return picture_at(game.hero_x, game.hero_y);
    }
};

struct PoseCase {
    int32_t pose;
    int32_t anim;      // hero_anim_counter
    int picture;
};

TEST_F(HeroDrawTest, OnTheGroundEachPoseShowsItsCycleByTheAnimationCounter)
{
    const PoseCase cases[] = {
        {POSE_RIGHT, 0, right(0)},     {POSE_RIGHT, 5, right(0)},     {POSE_RIGHT, 6, right(1)},
        {POSE_RIGHT, 11, right(1)},    {POSE_RIGHT, 12, right(2)},    {POSE_RIGHT, 17, right(2)},
        {POSE_RIGHT, 18, right(0)},    {POSE_LEFT, 0, left(0)},       {POSE_LEFT, 7, left(1)},
        {POSE_LEFT, 13, left(2)},      {POSE_DIG_DOWN, 0, left(6)},   {POSE_DIG_DOWN, 6, left(7)},
        {POSE_DIG_DOWN, 12, left(6)},  {POSE_DIG_RIGHT, 5, right(4)}, {POSE_DIG_RIGHT, 6, right(5)},
        {POSE_DIG_RIGHT, 12, right(4)}, {POSE_DIG_LEFT, 0, left(4)},  {POSE_DIG_LEFT, 11, left(5)},
    };
    for (const PoseCase& c : cases) {
        game.hero_pose = c.pose;
        game.hero_anim_counter = c.anim;
        EXPECT_EQ(draw_once(), c.picture) << "pose " << c.pose << " counter " << c.anim;
        // One picture only: nothing a tile lower.
        EXPECT_EQ(getpixel(back_buffer, game.hero_x + 16, game.hero_y + 48), makecol(0, 0, 0));
    }
    // The picture sits exactly at the hero's screen position.
    game.hero_pose = POSE_RIGHT;
    draw_once();
    EXPECT_EQ(getpixel(back_buffer, 299, 216), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 332, 216), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 316, 199), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 316, 232), makecol(0, 0, 0));
}

struct JumpCase {
    int32_t pose;
    int32_t y;         // hero_y
    int top, lower;    // pictures at y and y + 32
};

TEST_F(HeroDrawTest, WhileAJumpRisesTheBodyAndTheLegsAreDrawnOneAboveTheOther)
{
    const JumpCase cases[] = {
        {POSE_LEFT, 300, left(8), left(9)},       {POSE_LEFT, 303, left(8), left(9)},
        {POSE_LEFT, 304, left(8), left(10)},      {POSE_LEFT, 308, left(8), left(11)},
        {POSE_LEFT, 312, left(8), left(9)},       {POSE_DIG_LEFT, 304, left(8), left(10)},
        {POSE_RIGHT, 300, right(8), right(9)},    {POSE_RIGHT, 308, right(8), right(11)},
        {POSE_DIG_RIGHT, 304, right(8), right(10)}, {POSE_DIG_DOWN, 300, right(8), right(9)},
        // Above the top of the screen the legs keep to frames 9 to 11.
        {POSE_LEFT, -4, left(8), left(11)},       {POSE_LEFT, -8, left(8), left(10)},
        {POSE_LEFT, -12, left(8), left(9)},
    };
    game.hero_jumping = FLAG_SET;
    game.hero_anim_counter = 7;
    for (const JumpCase& c : cases) {
        game.hero_pose = c.pose;
        game.hero_y = c.y;
        clear_to_color(back_buffer, makecol(0, 0, 0));
        draw_hero();
        SCOPED_TRACE(testing::Message() << "pose " << c.pose << " y " << c.y);
        if (c.y >= 0) {
            EXPECT_EQ(picture_at(game.hero_x, c.y), c.top);
            EXPECT_EQ(picture_at(game.hero_x, c.y + 32), c.lower);
        } else {
            // Partly off the screen: look at the visible rows only.
            const int colour = getpixel(back_buffer, game.hero_x + 16, c.y + 32 + 31);
            EXPECT_EQ(getr(colour) / 8 + 100 * LEFT_BANK, c.lower);
            EXPECT_EQ(getg(colour), 64);
        }
    }
}

TEST_F(HeroDrawTest, AsleepTheHeroRunsThroughFrames15To21ThenLoops22To25)
{
    // The draw in which night falls starts the sleep at frame 15, even in a jump.
    game.hero_pose = POSE_RIGHT;
    draw_once();
    game.hero_pose = POSE_ASLEEP;
    game.hero_jumping = FLAG_SET;
    std::map<int, int> shown;  // frame -> draws
    int first_25 = -1;
    for (int n = 0; n < 224; ++n) {
        const int picture = draw_once();
        ASSERT_EQ(picture, left(15 + n / 32)) << "draw " << n;
        EXPECT_EQ(getpixel(back_buffer, game.hero_x + 16, game.hero_y + 48), makecol(0, 0, 0));
    }
    for (int n = 224; n < 224 + 3 * 97; ++n) {
        const int picture = draw_once();
        shown[picture] += 1;
        if (picture == left(25) && first_25 < 0)
            first_25 = n;
    }
    EXPECT_EQ(shown[left(22)], 3 * 32);
    EXPECT_EQ(shown[left(23)], 3 * 32);
    EXPECT_EQ(shown[left(24)], 3 * 32);
    EXPECT_EQ(shown[left(25)], 3);  // one draw in every 97
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(first_25, 320);

    // Awake again, the counter restarts.
    game.hero_pose = POSE_LEFT;
    game.hero_jumping = FLAG_CLEAR;
    draw_once();
    EXPECT_EQ(sleep_anim_counter, 0);
    game.hero_pose = POSE_ASLEEP;
    EXPECT_EQ(draw_once(), left(15));
}

TEST_F(HeroDrawTest, TheDeadHeroFlickersAmongFrames12To14WithOneDrawPerFrame)
{
    const int draws[] = {0, 1, 2, 3, 32767, 7};
    script_rand(draws, 6);
    game.hero_pose = POSE_DEAD;
    game.hero_jumping = FLAG_SET;  // makes no difference
    sleep_anim_counter = 100;
    const long long before = rand_draws();
    for (int expected : {12, 13, 14, 12, 12 + 32767 % 3, 13}) {
        EXPECT_EQ(draw_once(), left(expected));
        EXPECT_EQ(getpixel(back_buffer, game.hero_x + 16, game.hero_y + 48), makecol(0, 0, 0));
    }
    EXPECT_EQ(rand_draws() - before, 6);
    EXPECT_EQ(sleep_anim_counter, 0);
}

TEST_F(HeroDrawTest, AnyOtherPoseDrawsNothing)
{
    for (int32_t pose : {0, 2, 5, 17, 33}) {
        game.hero_pose = pose;
        draw_once();
        for (int y = 0; y < back_buffer->h; y += 4)
            for (int x = 0; x < back_buffer->w; x += 4)
                ASSERT_EQ(getpixel(back_buffer, x, y), makecol(0, 0, 0)) << "pose " << pose;
    }
}

TEST_F(HeroDrawTest, MaskColourPixelsOfAFrameLeaveTheBackgroundShowing)
{
    rectfill(hero_images_mirrored[0], 0, 0, 15, 31, MASK_COLOUR);
    describe_runs(hero_images_mirrored[0]);
    clear_to_color(back_buffer, makecol(10, 20, 30));
    game.hero_pose = POSE_RIGHT;
    game.hero_anim_counter = 0;
    draw_hero();
    EXPECT_EQ(getpixel(back_buffer, 305, 210), makecol(10, 20, 30));
    EXPECT_EQ(getpixel(back_buffer, 325, 210), makecol(0, 192, 100));
}

}  // namespace
