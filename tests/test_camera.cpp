// Tests of the camera: its thresholds, its speeds, the world's limits and the hero's world position.
#include <allegro.h>

#include "core/game_state.h"
#include "hero/camera.h"
#include "media/images.h"
#include "support/hero_fixture.h"

namespace {

using CameraTest = HeroTest;

struct CameraCase {
    int32_t camera_x, camera_y;  // before
    int32_t hero_x, hero_y;      // before, on the screen
    int32_t moved_x, moved_y;    // how far the camera scrolls in one update
};

TEST_F(CameraTest, OneUpdateScrollsByTheHerosCentreAgainstTheThresholds)
{
    const CameraCase cases[] = {
        {800, 200, 368, 288, 0, 0},    // inside the box: no scroll
        {800, 200, 447, 288, 0, 0},    // cx 463
        {800, 200, 448, 288, 1, 0},    // cx 464: 0.58 * 800 lies just below it
        {800, 200, 320, 288, 0, 0},    // cx 336
        {800, 200, 319, 288, -1, 0},   // cx 335
        {800, 200, 368, 332, 0, 0},    // cy 348
        {800, 200, 368, 333, 0, 1},    // cy 349
        {800, 200, 368, 236, 0, 0},    // cy 252
        {800, 200, 368, 235, 0, -1},   // cy 251
        {800, 200, 705, 288, 1, 0},    // cx 721: the inner scroll brings it back to 720
        {800, 200, 706, 288, 2, 0},    // cx 722
        {800, 200, 707, 288, 3, 0},    // cx 723: three pixels
        {800, 200, 760, 288, 3, 0},
        {800, 200, 63, 288, -1, 0},    // cx 79
        {800, 200, 61, 288, -3, 0},    // cx 77
        {800, 200, 368, 525, 0, 1},    // cy 541
        {800, 200, 368, 527, 0, 3},    // cy 543
        {800, 200, 368, 41, 0, -3},    // cy 57
        {800, 200, 0, 0, -3, -3},      // both axes at once
        // At the world's limits the camera stops and only the hero moves on the screen.
        {0, 200, 0, 288, 0, 0},
        {1, 200, 0, 288, -1, 0},
        {7392, 200, 760, 288, 0, 0},
        {7391, 200, 760, 288, 1, 0},
        {800, 0, 368, -50, 0, 0},      // risen above the top of the screen
        {800, 424, 368, 560, 0, 0},
        {800, 423, 368, 560, 0, 1},
    };
    for (const CameraCase& c : cases) {
        game.camera_x = c.camera_x;
        game.camera_y = c.camera_y;
        game.hero_x = c.hero_x;
        game.hero_y = c.hero_y;
        const int32_t x = world_x();
        const int32_t y = world_y();
        update_camera();
        SCOPED_TRACE(testing::Message() << "camera " << c.camera_x << "," << c.camera_y << " hero " << c.hero_x
                                        << "," << c.hero_y);
        EXPECT_EQ(game.camera_x - c.camera_x, c.moved_x);
        EXPECT_EQ(game.camera_y - c.camera_y, c.moved_y);
        EXPECT_EQ(world_x(), x);
        EXPECT_EQ(world_y(), y);
    }
}

// The world of 8192 by 1024 seen through the view of 800 by 600: limits 7392 and 424.
TEST_F(CameraTest, TheWorldsLimitsComeFromTheSizesOfTheViewAndTheWorld)
{
    game.camera_x = 7391;
    game.camera_y = 423;
    game.hero_x = 760;
    game.hero_y = 560;
    update_camera();
    EXPECT_EQ(game.camera_x, 7392);
    EXPECT_EQ(game.camera_y, 424);
    EXPECT_EQ(game.hero_x, 759);
    EXPECT_EQ(game.hero_y, 559);
    update_camera();
    EXPECT_EQ(game.camera_x, 7392);
    EXPECT_EQ(game.camera_y, 424);
}

TEST_F(CameraTest, AHeroWalkingAtTopSpeedOutrunsTheCameraUntilHisCentrePasses720)
{
    game.walk_speed_right = 3.0f;
    game.camera_x = 800;
    game.hero_x = 440;
    for (int frame = 0; frame < 150; ++frame) {
        const int32_t camera = game.camera_x;
        const int32_t hero = game.hero_x;
        const int32_t x = world_x();
        play_passes(1, {KEY_RIGHT});
        ASSERT_EQ(world_x() - x, 3);
        const int32_t centre = hero + 3 + 16;  // after his step, before the camera moved
        const int32_t expected_scroll = centre < 464 ? 0 : centre <= 721 ? 1 : centre == 722 ? 2 : 3;
        ASSERT_EQ(game.camera_x - camera, expected_scroll) << "frame " << frame;
    }
    EXPECT_EQ(game.hero_x + 16, 720);  // he stays in place on the screen
}

}  // namespace
