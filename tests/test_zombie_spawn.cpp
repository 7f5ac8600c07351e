// Tests of the night's wave: its size, the types drawn, where each zombie starts.
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "media/images.h"
#include "play/pass_events_player.h"
#include "support/game_fixture.h"
#include "support/zombie_scene.h"
#include "world/tile_map.h"
#include "zombies/zombie.h"

namespace {

// Each test queues the values that the random draws are to give, has spawn() build a wave from
// them, and then checks the zombies array. The queue has to follow the exact order in which
// spawn_zombies asks for numbers: one value too many or too few shifts every later zombie's draws.
// Tests that don't care about the exact draws call spawn_zombies directly instead.
class ZombieSpawnTest : public GameTest {
protected:
    // Grows with each add() and is not emptied by spawn(), so a test that spawns in a loop has to
    // clear it before queueing the next case.
    std::vector<int> draws;

    // The draws of one zombie of a day-1 wave with no override, no rare roll
    // and no fast variant: base, override, rare, side, side offset, fast.
    void plain(int side = 1, int offset = 0) { add({0, 0, 1, side, offset, 0}); }

    void add(std::initializer_list<int> values) { draws.insert(draws.end(), values); }

    // The empty script at the end takes the queued values out of use, so that leftovers can't
    // steer a later wave.
    void spawn()
    {
        script_rand(draws.data(), static_cast<int>(draws.size()));
        spawn_zombies();
        script_rand(nullptr, 0);
    }
};

TEST_F(ZombieSpawnTest, TheWaveGrowsByFourADayUpTo128)
{
    // The size is 32 + 4 * day, capped at 128: day 23 gives 32 + 92 = 124, day 24 reaches 128
    // exactly, and day 30 would give 152 without the cap.
    const int days[][2] = {{1, 36}, {2, 40}, {23, 124}, {24, 128}, {30, 128}, {500, 128}};
    for (const auto& day : days) {
        game.day_number = day[0];
        spawn_zombies();
        ASSERT_EQ(game.zombie_count, day[1]) << "day " << day[0];
        for (int i = 0; i < game.zombie_count; ++i) {
            EXPECT_EQ(zombies[i].alive, FLAG_SET);
            EXPECT_EQ(zombies[i].action, ACT_NONE);
            EXPECT_EQ(zombies[i].fall_count, 0);
            EXPECT_EQ(zombies[i].anim_counter, 0);
            EXPECT_GE(zombies[i].type, 0);
            EXPECT_LT(zombies[i].type, ZOMBIE_TYPES);
        }
    }
}

TEST_F(ZombieSpawnTest, DayOneBringsType0UnlessTheOverrideFiresAndHalfTheSevensBecomeZero)
{
    game.day_number = 1;
    game.camera_x = 1000;
    add({7, 94, 1, 1, 0, 89});          // base 7 % 1 = 0; override and fast just missed
    add({0, 95, 7, 49, 1, 0, 0, 0});    // override to 7, made a 0 again
    add({0, 95, 15, 50, 1, 1, 0, 90});  // override to 7 kept; fast
    add({0, 99, 4, 1, 1, 0, 0});        // override to 4
    spawn();
    EXPECT_EQ(zombies[0].type, 0);
    EXPECT_EQ(zombies[0].speed, 1);
    EXPECT_EQ(zombies[0].step_divisor, 6);
    EXPECT_EQ(zombies[0].first_frame, 0);
    EXPECT_EQ(zombies[1].type, 0);
    EXPECT_EQ(zombies[2].type, 7);
    EXPECT_EQ(zombies[2].speed, 2);
    EXPECT_EQ(zombies[2].step_divisor, 1);
    EXPECT_EQ(zombies[2].first_frame, 44);
    EXPECT_EQ(zombies[3].type, 4);
    EXPECT_EQ(zombies[3].speed, 1);
    EXPECT_EQ(zombies[3].first_frame, 9);
}

TEST_F(ZombieSpawnTest, FastVariantsHalveTheDivisorExceptType2AndComeAtTheirTypesChance)
{
    struct Case {
        int type;
        int fast_roll;
        bool fast;
        int divisor;
    };
    const Case cases[] = {
        {0, 89, false, 6}, {0, 90, true, 3}, {2, 90, true, 2}, {4, 90, true, 1},
        {5, 94, false, 4}, {5, 95, true, 2}, {6, 95, true, 2}, {1, 90, true, 2},
    };
    game.day_number = 8;
    for (const Case& c : cases) {
        draws.clear();
        add({c.type, 0, 1, 1, 0, c.fast_roll});
        spawn();
        const int first = zombie_types[c.type].first_frame + (c.fast ? 32 : 0);
        EXPECT_EQ(zombies[0].type, c.type);
        EXPECT_EQ(zombies[0].speed, c.fast ? 2 : 1) << c.type;
        EXPECT_EQ(zombies[0].step_divisor, c.divisor) << c.type;
        EXPECT_EQ(zombies[0].first_frame, first) << c.type;
    }
}

TEST_F(ZombieSpawnTest, StartsBesideTheViewClampedAtTheWorldsEnds)
{
    struct Case {
        int camera_x;
        int side;
        int offset;
        int x;
        int facing;
    };
    // An odd side draw starts the zombie at camera_x + 32 - offset, facing right; an even one at
    // camera_x + 768 + offset, facing left. The last row gives 1000 + 768 + 150 = 1918. Results
    // outside 0 to 8160 are pulled back to the nearer end.
    const Case cases[] = {
        {0, 1, 199, 0, FACING_RIGHT},        // 32 - 199 raised to 0
        {0, 1, 31, 1, FACING_RIGHT},
        {0, 1, 32, 0, FACING_RIGHT},
        {7392, 0, 0, 8160, FACING_LEFT},     // right at the world's end already
        {7392, 0, 199, 8160, FACING_LEFT},   // lowered to 8160
        {7392, 3, 0, 7424, FACING_RIGHT},
        {1000, 2, 150, 1918, FACING_LEFT},
    };
    game.day_number = 1;
    for (const Case& c : cases) {
        game.camera_x = c.camera_x;
        draws.clear();
        plain(c.side, c.offset);
        spawn();
        EXPECT_EQ(zombies[0].x, c.x) << c.camera_x << " " << c.offset;
        EXPECT_EQ(zombies[0].facing, c.facing) << c.camera_x << " " << c.offset;
    }
}

// The row found is turned into pixels by 32: in column 0 the ground starts at row 20, so the
// zombie stands in row 19 at y 608. A column without an empty cell gives y 0.
TEST_F(ZombieSpawnTest, StartsInTheLowestEmptyCellOfItsColumn)
{
    clear_map();
    fill_cells(0, 0, 20, 31, 5);   // ground from row 20
    fill_cells(1, 1, 20, 30, 5);   // the bottom cell left open
    fill_cells(2, 2, 0, 31, 5);    // no empty cell at all
    fill_cells(3, 3, 10, 31, 5);
    // The map is stored row by row. The search takes this tunnel at 25 * 32 = 800, not the open
    // air in row 9, because it wants the lowest empty cell.
    tile_map[25 * MAP_COLUMNS + 3] = CODE_EMPTY;  // a tunnel under the ground
    fill_cells(4, 4, 20, 31, 5);
    // The bomb fills row 19, so the lowest empty cell is row 18, at y 576.
    tile_map[19 * MAP_COLUMNS + 4] = CODE_BOMB;   // an item is not an empty cell
    // column 5 is empty all the way down
    const int expected_y[] = {608, 992, 0, 800, 576, 992};

    game.day_number = 1;
    game.camera_x = 160;
    // Queued in column order, so that zombies[column] is the one that lands in that column. The
    // offsets run from 192 down to 32.
    for (int column = 0; column < 6; ++column)
        plain(1, 192 - 32 * column);  // x = 160 + 32 - offset = 32 * column
    spawn();
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(zombies[column].x, 32 * column);
        EXPECT_EQ(zombies[column].y, expected_y[column]) << "column " << column;
    }
}

TEST_F(ZombieSpawnTest, TheGroundSearchUsesTheColumnUnderTheZombiesCentre)
{
    // The two columns have ground at different heights, so y alone shows which one was searched.
    clear_map();
    fill_cells(0, 0, 10, 31, 5);
    fill_cells(1, 1, 20, 31, 5);
    game.day_number = 1;
    game.camera_x = 0;
    plain(1, 17);  // x 15: centre 31, column 0
    plain(1, 16);  // x 16: centre 32, column 1
    spawn();
    EXPECT_EQ(zombies[0].y, 9 * 32);
    EXPECT_EQ(zombies[1].y, 19 * 32);
}

TEST_F(ZombieSpawnTest, AParachutistStartsAboveTheViewAFewWidthsBesideTheHero)
{
    game.day_number = 4;  // base type 3 is possible
    game.camera_x = 1000;
    game.camera_y = 424;
    game.hero_x = 368;    // the hero's world x is 1368
    add({3, 0, 1, 1, 0, 0, 1000, 2, 1, 5});   // y 1000 % 424; 3 widths to the right; jitter 5 - 16
    add({3, 0, 1, 0, 0, 95, 423, 7, 0, 31});  // fast; 8 widths to the left
    spawn();
    EXPECT_EQ(zombies[0].type, 3);
    EXPECT_EQ(zombies[0].y, 152);
    EXPECT_EQ(zombies[0].x, 1368 + 96 + 5 - 16);
    EXPECT_EQ(zombies[0].facing, FACING_RIGHT);
    EXPECT_EQ(zombies[0].first_frame, 21);
    EXPECT_EQ(zombies[1].y, 423);
    EXPECT_EQ(zombies[1].x, 1368 - 256 + 31 - 16);
    EXPECT_EQ(zombies[1].facing, FACING_LEFT);
    EXPECT_EQ(zombies[1].speed, 2);
    EXPECT_EQ(zombies[1].step_divisor, 2);
    EXPECT_EQ(zombies[1].first_frame, 53);
}

// The height is a remainder by camera_y, which can't be taken when that is 0, so the draw is
// skipped and y is 0. Unlike the walkers' x, a parachutist's is not clamped: 100 - 256 - 16 =
// -172.
TEST_F(ZombieSpawnTest, WithTheViewAtTheTopAParachutistStartsAtTheTopAndMayStartBeyondTheEdge)
{
    game.day_number = 4;
    game.camera_x = 0;
    game.camera_y = 0;
    game.hero_x = 100;
    // No draw for the height: the next draws are the distance, side and jitter.
    add({3, 0, 1, 0, 0, 0, 7, 0, 0});
    // This second zombie guards the draw count: had the first taken a height draw, these values
    // would be read one place off.
    add({0, 0, 1, 1, 0, 0});
    spawn();
    EXPECT_EQ(zombies[0].type, 3);
    EXPECT_EQ(zombies[0].y, 0);
    EXPECT_EQ(zombies[0].x, 100 - 256 - 16);
    EXPECT_EQ(zombies[1].type, 0);
    EXPECT_EQ(zombies[1].x, 32);
}

TEST_F(ZombieSpawnTest, OnlyARareRollMakesTypes8And9AndType8PlaysItsSoundOnce)
{
    game.day_number = 1;
    game.camera_x = 1000;
    add({0, 0, 0, 2, 1, 0, 0});     // rare, even: type 8
    add({0, 0, 1000, 1, 1, 0, 0});  // rare, odd: type 9
    for (int i = 2; i < 36; ++i)
        plain();
    spawn();
    play_pass_events();
    EXPECT_EQ(zombies[0].type, 8);
    EXPECT_EQ(zombies[0].first_frame, 24);
    EXPECT_EQ(zombies[1].type, 9);
    EXPECT_EQ(zombies[1].first_frame, 27);
    for (int i = 2; i < 36; ++i)
        EXPECT_EQ(zombies[i].type, 0);
    EXPECT_EQ(plays_of("mario.ogg"), 1);
    EXPECT_EQ(plays_of("mario.ogg", 128), 1);
    EXPECT_EQ(played_sounds().size(), 1u);
}

TEST_F(ZombieSpawnTest, ANewNightOverwritesEveryRecordOfItsWave)
{
    game.day_number = 1;
    // Every record gets stale values, including those past the wave, so the checks can tell what
    // was overwritten from what was left alone.
    for (Zombie& zombie : zombies) {
        zombie.alive = FLAG_CLEAR;
        zombie.overlay_frame = 5;
        zombie.fall_count = 80;
        zombie.action = ACT_CLIMB;
        zombie.anim_counter = 99;
    }
    spawn_zombies();
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(zombies[i].alive, FLAG_SET);
        EXPECT_EQ(zombies[i].overlay_frame, 0);
        EXPECT_EQ(zombies[i].fall_count, 0);
        EXPECT_EQ(zombies[i].action, ACT_NONE);
        EXPECT_EQ(zombies[i].anim_counter, 0);
    }
    // The day-1 wave ends at index 35; the next record keeps its old state.
    EXPECT_EQ(zombies[36].alive, FLAG_CLEAR);
}

}  // namespace
