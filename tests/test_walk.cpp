// Tests of walking and digging by key: the speed ramp, walls, the screen limits and digging down.
#include <allegro.h>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "hero/walk.h"
#include "support/hero_fixture.h"
#include "world/dig.h"
#include "world/tile_map.h"

namespace {

using WalkTest = HeroTest;

TEST_F(WalkTest, HeldWalkingKeyRampsFromOneToThreePixelsAFrame)
{
    for (int scancode : {KEY_RIGHT, KEY_LEFT}) {
        game.camera_x = 2000 - 368;
        place_hero(2000, STANDING_Y);
        const int32_t direction = scancode == KEY_RIGHT ? 1 : -1;
        const int32_t start = world_x();
        const int32_t anim = game.hero_anim_counter;
        for (int frame = 1; frame <= 120; ++frame) {
            const int32_t before = world_x();
            play_passes(1, {scancode});
            const int32_t expected_step = frame <= 50 ? 1 : frame <= 100 ? 2 : 3;
            ASSERT_EQ((world_x() - before) * direction, expected_step) << "frame " << frame;
            if (frame == 100) {
                EXPECT_EQ((world_x() - start) * direction, 150);
            }
        }
        EXPECT_EQ(world_y(), STANDING_Y);
        EXPECT_EQ(game.hero_pose, scancode == KEY_RIGHT ? POSE_RIGHT : POSE_LEFT);
        EXPECT_EQ(game.hero_anim_counter, anim + 120);
        // Released, the speed rests again: the next step is a single pixel.
        play_passes(1);
        EXPECT_EQ(game.walk_speed_left, 1.0f);
        EXPECT_EQ(game.walk_speed_right, 1.0f);
        const int32_t before = world_x();
        play_passes(1, {scancode});
        EXPECT_EQ((world_x() - before) * direction, 1);
        play_passes(1);
    }
}

// A wall of earth, column 40 (x 1280..1311) on the right or column 30
// (x 960..991) on the left, as high as the hero.
struct WallCase {
    int scancode;
    int32_t start_x;   // world x before the walk
    float speed;       // the speed he already had
    int32_t stop_x;    // where the first probe in the wall stops him
    int32_t overlap;   // pixels of his frame inside the wall cell
};

TEST_F(WalkTest, WalkingIntoAWallStopsWithTheFrameOverlappingItThenTheKeyDigs)
{
    const WallCase cases[] = {
        {KEY_RIGHT, 1253, 1.0f, 1256, 8},  {KEY_RIGHT, 1250, 3.0f, 1256, 8},
        {KEY_RIGHT, 1251, 3.0f, 1257, 9},  {KEY_RIGHT, 1252, 3.0f, 1258, 10},
        {KEY_RIGHT, 1253, 1.98f, 1257, 9}, {KEY_LEFT, 986, 1.0f, 983, 9},
        {KEY_LEFT, 986, 3.0f, 983, 9},     {KEY_LEFT, 985, 3.0f, 982, 10},
        {KEY_LEFT, 984, 3.0f, 981, 11},
    };
    for (const WallCase& wall : cases) {
        SetUp();
        const bool right = wall.scancode == KEY_RIGHT;
        const int32_t column = right ? 40 : 30;
        for (int32_t row = 0; row < GROUND_ROW; ++row)
            cell_at(column, row) = EARTH;
        place_hero(wall.start_x, STANDING_Y);
        game.walk_speed_right = game.walk_speed_left = wall.speed;
        // Walk until a frame pushes instead of stepping: the first call to dig.
        int32_t before;
        do {
            before = world_x();
            play_passes(1, {wall.scancode});
        } while (world_x() != before);
        SCOPED_TRACE(wall.start_x);
        EXPECT_EQ(world_x(), wall.stop_x);
        const int32_t overlap = right ? world_x() + HERO_SIZE - column * TILE_SIZE
                                      : (column + 1) * TILE_SIZE - world_x();
        EXPECT_EQ(overlap, wall.overlap);

        // From now on the key digs: no step, the dig pose, a resting speed,
        // and the eighth push is a stroke into the wall at mid-height.
        EXPECT_EQ(game.hero_pose, right ? POSE_DIG_RIGHT : POSE_DIG_LEFT);
        EXPECT_EQ(right ? game.walk_speed_right : game.walk_speed_left, 1.0f);
        const int32_t anim = game.hero_anim_counter;
        play_passes(6, {wall.scancode});
        EXPECT_EQ(world_x(), wall.stop_x);
        EXPECT_EQ(game.hero_anim_counter, anim + 6);
        EXPECT_EQ(cell_at(column, GROUND_ROW - 1), EARTH);
        play_passes(1, {wall.scancode});
        EXPECT_EQ(cell_at(column, GROUND_ROW - 1), 15);
        EXPECT_EQ(plays_of("dig.ogg", right ? 192 : 64), 1);
        // Released, he keeps the pose of his last action.
        play_passes(2);
        EXPECT_EQ(game.hero_pose, right ? POSE_DIG_RIGHT : POSE_DIG_LEFT);
    }
}

TEST_F(WalkTest, ItemsAndAirAboveTheMapNeverBlockTheWay)
{
    cell_at(38, GROUND_ROW - 1) = CODE_BOMB;
    play_passes(80, {KEY_RIGHT});
    EXPECT_EQ(world_x(), START_X + 50 * 1 + 30 * 2);
    EXPECT_EQ(game.hero_pose, POSE_RIGHT);
    EXPECT_EQ(inventory[0], ITEM_BOMB);  // taken on the way

    // High above the top of the world the probes read empty cells.
    SetUp();
    game.camera_y = 0;
    place_hero(START_X, -200);
    game.hero_x = 368;
    hold_now({KEY_LEFT});
    handle_walk_keys();
    EXPECT_EQ(world_x(), 1167);
    EXPECT_EQ(game.hero_pose, POSE_LEFT);
}

TEST_F(WalkTest, LeftAtTheWorldsLeftEdgeStaysInTheDigLeftPoseAndDigsItsOwnColumn)
{
    game.camera_x = 0;
    game.hero_x = 0;
    cell_at(0, GROUND_ROW - 1) = EARTH;  // the cell he stands in
    play_passes(7, {KEY_LEFT});
    EXPECT_EQ(game.camera_x, 0);
    EXPECT_EQ(game.hero_x, 0);
    EXPECT_EQ(game.hero_pose, POSE_DIG_LEFT);
    EXPECT_EQ(game.walk_speed_left, 1.0f);
    EXPECT_EQ(game.hero_anim_counter, 7);
    EXPECT_EQ(cell_at(0, GROUND_ROW - 1), EARTH);
    play_passes(1, {KEY_LEFT});
    EXPECT_EQ(cell_at(0, GROUND_ROW - 1), 15);
}

TEST_F(WalkTest, ScreenLimitsDifferLeftPushesAsAgainstAWallRightOnlyClamps)
{
    // Left: at or past the limit, clamped and pushing, whatever lies ahead.
    game.hero_x = -2;
    hold_now({KEY_LEFT});
    handle_walk_keys();
    EXPECT_EQ(game.hero_x, 0);
    EXPECT_EQ(game.hero_pose, POSE_DIG_LEFT);

    // Right: clamped to 768, then he walks on if nothing is in the way.
    game.camera_x = 7392;
    game.hero_x = 770;
    game.walk_speed_right = 2.5f;
    hold_now({KEY_RIGHT});
    handle_walk_keys();
    EXPECT_EQ(game.hero_x, 768 + 2);
    EXPECT_EQ(game.hero_pose, POSE_RIGHT);
}

TEST_F(WalkTest, DownDigsEveryEighthFrameAndLinesTheHeroUpOnEachStroke)
{
    const int32_t cases[][2] = {{1170, 1184}, {1167, 1152}, {1168, 1184}, {1153, 1152}};
    for (const auto& line_up : cases) {
        SetUp();
        place_hero(line_up[0], STANDING_Y);
        play_passes(7, {KEY_DOWN});
        SCOPED_TRACE(line_up[0]);
        EXPECT_EQ(world_x(), line_up[0]);
        EXPECT_EQ(game.hero_anim_counter, 7);
        EXPECT_EQ(game.hero_pose, POSE_RIGHT);
        play_passes(1, {KEY_DOWN});
        EXPECT_EQ(world_x(), line_up[1]);
        EXPECT_EQ(game.hero_pose, POSE_DIG_DOWN);
        EXPECT_EQ(game.hero_anim_counter, 8);
        EXPECT_EQ(cell_at((line_up[0] + 16) / 32, GROUND_ROW), 15);
        EXPECT_EQ(plays_of("dig.ogg", 128), 1);
    }
}

TEST_F(WalkTest, LeftAndDownTogetherAdvanceTheAnimationTwiceAFrame)
{
    for (int32_t row = 0; row < GROUND_ROW; ++row)
        cell_at(35, row) = EARTH;
    place_hero(1143, STANDING_Y);  // against the wall on his left
    play_passes(5, {KEY_LEFT, KEY_DOWN});
    EXPECT_EQ(game.hero_anim_counter, 10);
    EXPECT_EQ(world_x(), 1143);
}

}  // namespace
