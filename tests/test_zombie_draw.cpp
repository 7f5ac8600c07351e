// Tests of zombie drawing: what is shown, where, and the parachute and jetpack extras.
#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sprite_runs.h"
#include "render/zombie_draw.h"
#include "support/game_fixture.h"
#include "support/zombie_scene.h"
#include "zombies/zombie.h"

namespace {

bool pixel_is(int x, int y, int r, int g, int b)
{
    const int pixel = getpixel(back_buffer, x, y);
    return getr(pixel) == r && getg(pixel) == g && getb(pixel) == b;
}

class ZombieDrawTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.camera_x = 1000;
        game.camera_y = 200;
        clear_to_color(back_buffer, makecol(0, 0, 0));
        // Type 0's frames facing left, then facing right, each its own colour.
        paint(zombie_images[0], 10);
        paint(zombie_images[1], 20);
        paint(zombie_images[2], 30);
        paint(zombie_images_mirrored[0], 40);
        paint(zombie_images_mirrored[1], 50);
        paint(zombie_images_mirrored[2], 60);
    }

    static void paint(BITMAP* frame, int red)
    {
        clear_to_color(frame, makecol(red, 1, 2));
        describe_runs(frame);
    }
    static bool shows(int x, int y, int red) { return pixel_is(x, y, red, 1, 2); }

    // A zombie whose corner is at screen (sx, sy).
    Zombie& zombie_on_screen(int index, int type, int sx, int sy, int facing)
    {
        return place_zombie(index, type, game.camera_x + sx, game.camera_y + sy, facing);
    }
};

TEST_F(ZombieDrawTest, TheWalkingFrameFollowsTheStepsAndTheFacing)
{
    struct Case {
        int anim_counter;
        int facing;
        int red;
    };
    const Case cases[] = {
        {0, FACING_LEFT, 10},  {7, FACING_LEFT, 10},   {8, FACING_LEFT, 20},  {15, FACING_LEFT, 20},
        {16, FACING_LEFT, 10}, {24, FACING_RIGHT, 50}, {33, FACING_RIGHT, 40}, {8, 0, 20},
    };
    for (const Case& c : cases) {
        clear_to_color(back_buffer, makecol(0, 0, 0));
        Zombie& zombie = zombie_on_screen(0, 0, 100, 50, c.facing);
        zombie.anim_counter = c.anim_counter;
        draw_zombies();
        EXPECT_TRUE(shows(100, 50, c.red)) << c.anim_counter << " " << c.facing;
        EXPECT_TRUE(shows(131, 81, c.red)) << c.anim_counter << " " << c.facing;
        EXPECT_FALSE(shows(132, 81, c.red));
        EXPECT_FALSE(shows(99, 50, c.red));
    }
}

TEST_F(ZombieDrawTest, NothingIsDrawnByDayOrForADestroyedZombie)
{
    zombie_on_screen(0, 0, 100, 50, FACING_LEFT);
    Zombie& destroyed = zombie_on_screen(1, 0, 300, 50, FACING_LEFT);
    destroyed.alive = FLAG_CLEAR;
    game.is_night = FLAG_CLEAR;
    draw_zombies();
    EXPECT_TRUE(pixel_is(100, 50, 0, 0, 0));
    game.is_night = FLAG_SET;
    draw_zombies();
    EXPECT_TRUE(shows(100, 50, 10));
    EXPECT_TRUE(pixel_is(300, 50, 0, 0, 0));
}

TEST_F(ZombieDrawTest, OnlyTheCornerDecidesWithInclusiveBounds)
{
    // A zombie a pixel left of or above the view is not drawn at all.
    zombie_on_screen(0, 0, -1, 50, FACING_LEFT);
    zombie_on_screen(1, 0, 200, -1, FACING_LEFT);
    zombie_on_screen(2, 0, 0, 0, FACING_RIGHT);
    draw_zombies();
    EXPECT_TRUE(pixel_is(0, 50, 0, 0, 0));
    EXPECT_TRUE(pixel_is(30, 80, 0, 0, 0));
    EXPECT_TRUE(pixel_is(200, 0, 0, 0, 0));
    EXPECT_TRUE(shows(0, 0, 40));
    EXPECT_TRUE(shows(31, 31, 40));
}

TEST_F(ZombieDrawTest, AParachuteShowsThatCornersOnTheRightAndBottomEdgesCountAsInView)
{
    paint(tall_zombie_images[0], 70);
    paint(tall_zombie_images_mirrored[0], 80);
    // Right on the view's right edge: its frame falls outside, its parachute
    // 14 pixels left of it shows.
    zombie_on_screen(0, 3, 800, 300, FACING_LEFT);
    // On the bottom edge: the parachute reaches 76 pixels up into the view.
    zombie_on_screen(1, 3, 400, 600, FACING_RIGHT);
    // A pixel beyond either edge: nothing.
    zombie_on_screen(2, 3, 801, 100, FACING_LEFT);
    zombie_on_screen(3, 3, 600, 601, FACING_LEFT);
    draw_zombies();
    EXPECT_TRUE(shows(786, 224, 70));
    EXPECT_TRUE(shows(799, 351, 70));
    EXPECT_FALSE(shows(785, 224, 70));
    EXPECT_TRUE(shows(382, 524, 80));
    EXPECT_TRUE(shows(445, 599, 80));
    EXPECT_FALSE(shows(382, 523, 80));
    EXPECT_FALSE(shows(787, 24, 70));
    EXPECT_FALSE(shows(586, 599, 70));
}

TEST_F(ZombieDrawTest, TheParachuteFrameSitsOffsetByFacingOverTheZombie)
{
    paint(tall_zombie_images[2], 70);
    paint(tall_zombie_images_mirrored[2], 80);
    paint(zombie_images[21], 90);
    paint(zombie_images_mirrored[21], 100);
    struct Case {
        int facing;
        int left;   // screen x of the parachute's left edge for a zombie at x 300
        int red;
    };
    const Case cases[] = {{FACING_RIGHT, 282, 80}, {FACING_LEFT, 286, 70}};
    for (const Case& c : cases) {
        clear_to_color(back_buffer, makecol(0, 0, 0));
        Zombie& zombie = zombie_on_screen(0, 3, 300, 200, c.facing);
        zombie.overlay_frame = 2;
        draw_zombies();
        // 64 by 128, from 76 above the zombie's top to 20 below its feet, over the zombie.
        EXPECT_TRUE(shows(c.left, 124, c.red)) << c.facing;
        EXPECT_TRUE(shows(c.left + 63, 251, c.red)) << c.facing;
        EXPECT_TRUE(shows(310, 210, c.red)) << c.facing;
        EXPECT_FALSE(shows(c.left - 1, 124, c.red)) << c.facing;
        EXPECT_FALSE(shows(c.left, 123, c.red)) << c.facing;
        EXPECT_FALSE(shows(c.left + 64, 251, c.red)) << c.facing;
        EXPECT_FALSE(shows(c.left, 252, c.red)) << c.facing;
    }
    // Another facing gets the zombie's left frame but no parachute.
    clear_to_color(back_buffer, makecol(0, 0, 0));
    zombie_on_screen(0, 3, 300, 200, 0).overlay_frame = 2;
    draw_zombies();
    EXPECT_TRUE(shows(300, 200, 90));
    EXPECT_TRUE(pixel_is(290, 150, 0, 0, 0));
}

TEST_F(ZombieDrawTest, TheParachuteIsMaskedAndALaterZombieCoversAnEarlierOne)
{
    paint(tall_zombie_images[0], 70);
    rectfill(tall_zombie_images[0], 0, 0, 63, 99, MASK_COLOUR);  // only its lowest 28 rows show
    describe_runs(tall_zombie_images[0]);
    paint(zombie_images[21], 90);
    zombie_on_screen(0, 0, 290, 180, FACING_LEFT);
    zombie_on_screen(1, 3, 300, 200, FACING_LEFT);
    draw_zombies();
    EXPECT_TRUE(shows(290, 180, 10));  // under the parachute's transparent part
    EXPECT_TRUE(shows(300, 224, 70));  // the parachute's visible part over the zombie
    EXPECT_TRUE(shows(300, 223, 90));
    EXPECT_TRUE(shows(310, 205, 90));  // the later zombie over the earlier one
}

TEST_F(ZombieDrawTest, AClimbingJetpackZombieShowsItsClimbFrameAndAFlameBelow)
{
    paint(zombie_images[12], 10);
    paint(zombie_images[14], 30);
    paint(zombie_images_mirrored[14], 60);
    // The three flame frames 9, 10, 11 of the hero banks.
    for (int f = 0; f < 3; ++f) {
        paint(hero_images[9 + f], 100 + 10 * f);
        paint(hero_images_mirrored[9 + f], 160 + 10 * f);
    }
    struct Case {
        int facing;
        int sy;
        int climb_red;
        int flame_red;
    };
    const Case cases[] = {
        {FACING_LEFT, 100, 30, 110},   // flame frame 10
        {FACING_LEFT, 104, 30, 120},   // 11
        {FACING_RIGHT, 108, 60, 160},  // 9 again, the right-facing bank
        {FACING_RIGHT, 3, 60, 160},
    };
    for (const Case& c : cases) {
        clear_to_color(back_buffer, makecol(0, 0, 0));
        Zombie& zombie = zombie_on_screen(0, 7, 200, c.sy, c.facing);
        zombie.action = ACT_CLIMB;
        draw_zombies();
        EXPECT_TRUE(shows(200, c.sy, c.climb_red)) << c.sy;
        EXPECT_TRUE(shows(231, c.sy + 31, c.climb_red)) << c.sy;
        EXPECT_TRUE(shows(200, c.sy + 32, c.flame_red)) << c.sy;
        EXPECT_TRUE(shows(231, c.sy + 63, c.flame_red)) << c.sy;
        EXPECT_FALSE(shows(200, c.sy + 64, c.flame_red)) << c.sy;
    }
    // Not climbing, it looks like any other zombie.
    clear_to_color(back_buffer, makecol(0, 0, 0));
    zombie_on_screen(0, 7, 200, 100, FACING_LEFT).action = ACT_RIGHT;
    draw_zombies();
    EXPECT_TRUE(shows(200, 100, 10));
    EXPECT_TRUE(pixel_is(200, 132, 0, 0, 0));
}

}  // namespace
