// Tests of the zombies' movement: falling, walls and climbing, the world's edges,
// turning to the hero, the parachutist and the jetpack zombie.
#include <algorithm>

#include "core/game_state.h"
#include "core/random.h"
#include "media/images.h"
#include "support/game_fixture.h"
#include "support/zombie_scene.h"
#include "world/dig.h"
#include "world/tile_map.h"
#include "zombies/zombie.h"
#include "zombies/zombie_move.h"

namespace {

constexpr int GROUND_ROW = 20;
constexpr int ON_GROUND_Y = (GROUND_ROW - 1) * 32;  // 608

class ZombieMoveTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        clear_map();
        put_hero_at(0, 0);
    }
};

TEST_F(ZombieMoveTest, NothingMovesByDay)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    Zombie& zombie = place_zombie(0, 0, 300, 100, FACING_RIGHT);
    game.is_night = FLAG_CLEAR;
    const long long before = rand_draws();
    run_night_passes(20, STEPS_ONLY);
    EXPECT_EQ(zombie.x, 300);
    EXPECT_EQ(zombie.y, 100);
    EXPECT_EQ(rand_draws(), before);
}

TEST_F(ZombieMoveTest, WalkingOffALedgeHangsThenSinksFasterEveryTenFramesAndLandsExactly)
{
    for (int floor_row : {24, 31}) {
        clear_map();
        fill_cells(0, 9, GROUND_ROW, GROUND_ROW, 5);  // a ledge ending at x 320
        fill_cells(0, 40, floor_row, 31, 5);
        Zombie& zombie = place_zombie(0, 0, 300, ON_GROUND_Y, FACING_RIGHT);
        while (zombie.action != ACT_FALL) {
            ASSERT_LT(zombie.x, 320);
            run_night_passes(1, STEPS_ONLY);
        }
        // The zombie stepped off on the frame before; this was its first falling frame.
        EXPECT_EQ(zombie.x, 312);
        EXPECT_EQ(zombie.y, ON_GROUND_Y);
        const int landed_y = (floor_row - 1) * 32;
        int biggest_drop = 0;
        for (int n = 2; zombie.y < landed_y; ++n) {
            ASSERT_LT(n, 200);
            const int before = zombie.y;
            run_night_passes(1, STEPS_ONLY);
            const int expected = std::min(std::min(n, 80) / 10, landed_y - before);
            ASSERT_EQ(zombie.y - before, expected) << "falling frame " << n << " onto row " << floor_row;
            EXPECT_EQ(zombie.x, 312);
            biggest_drop = std::max(biggest_drop, expected);
        }
        EXPECT_EQ(zombie.y, landed_y);
        if (floor_row == 31) {
            EXPECT_EQ(biggest_drop, 8);
        }
        // Landed: the next frame it stands and walks on.
        run_night_passes(1, STEPS_ONLY);
        EXPECT_EQ(zombie.y, landed_y);
        EXPECT_EQ(zombie.fall_count, 0);
        EXPECT_EQ(zombie.action, ACT_RIGHT);
    }
}

TEST_F(ZombieMoveTest, AnItemUnderAZombieDoesNotHoldItUp)
{
    fill_cells(0, 20, GROUND_ROW, 31, 5);
    tile_map[GROUND_ROW * MAP_COLUMNS + 10] = CODE_CHILLI;
    place_zombie(0, 0, 320, ON_GROUND_Y, FACING_RIGHT);
    EXPECT_TRUE(zombie_unsupported(0));
    place_zombie(0, 0, 320, 992, FACING_RIGHT);  // feet on the world's bottom edge
    EXPECT_FALSE(zombie_unsupported(0));
    place_zombie(0, 0, 304, ON_GROUND_Y, FACING_RIGHT);  // one corner probe on ground is enough
    EXPECT_FALSE(zombie_unsupported(0));
}

// A zombie at x 328 facing right has the wall of column 11 at its feet and an
// empty cell at its head.
class WallTest : public ZombieMoveTest {
protected:
    void SetUp() override
    {
        ZombieMoveTest::SetUp();
        fill_cells(0, 30, GROUND_ROW, 31, 5);
        fill_cells(11, 11, 15, GROUND_ROW - 1, 5);
    }
};

TEST_F(WallTest, AZombieFacingAWallClimbsItTheClimberEveryFrameOthersUnlessTheyMissIt)
{
    struct Case {
        int type;
        int draw;  // 64: the miss test fires and a dig is tried; 1: neither
        bool climbs;
    };
    const Case cases[] = {{4, 64, true}, {0, 1, true}, {0, 64, false}, {7, 1, true}, {4, 1, true}};
    for (const Case& c : cases) {
        dig_right_counter = 0;
        Zombie& zombie = place_zombie(0, c.type, 328, ON_GROUND_Y, FACING_RIGHT);
        run_night_passes(1, c.draw);
        if (c.climbs) {
            EXPECT_EQ(zombie.y, ON_GROUND_Y - 1) << c.type;
            EXPECT_EQ(zombie.action, ACT_CLIMB) << c.type;
            EXPECT_EQ(zombie.facing, FACING_RIGHT) << c.type;
        } else {
            // It walked into the wall instead: tried a dig, turned, and found no step this frame.
            EXPECT_EQ(zombie.y, ON_GROUND_Y) << c.type;
            EXPECT_EQ(zombie.x, 328) << c.type;
            EXPECT_EQ(zombie.facing, FACING_LEFT) << c.type;
            EXPECT_EQ(dig_right_counter, 1) << c.type;
        }
    }
}

TEST_F(WallTest, TheClimberGoesUpThe160PixelWallOneAFrameAndStepsOntoIt)
{
    Zombie& zombie = place_zombie(0, 4, 328, ON_GROUND_Y, FACING_RIGHT);
    for (int n = 1; n <= 160; ++n) {
        run_night_passes(1, 64);
        ASSERT_EQ(zombie.y, ON_GROUND_Y - n);
        ASSERT_EQ(zombie.x, 328);
    }
    // Its feet are now above the wall: it walks on and stands on the wall's top.
    run_night_passes(5, 64);
    EXPECT_EQ(zombie.y, 448);
    EXPECT_GT(zombie.x, 328);
    EXPECT_FALSE(zombie_unsupported(0));
}

TEST_F(WallTest, ALandingZombieMakesNoWallProbeOnTheFrameItLands)
{
    Zombie& zombie = place_zombie(0, 0, 328, ON_GROUND_Y, FACING_RIGHT);
    zombie.action = ACT_FALL;
    zombie.fall_count = 30;
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, ON_GROUND_Y);
    EXPECT_EQ(zombie.fall_count, 0);
    EXPECT_EQ(zombie.facing, FACING_LEFT);  // met the wall walking, not probing
    EXPECT_EQ(zombie.action, ACT_FALL);     // no step yet: still counts as just landed
    // Facing the wall again before its first step it still does not climb.
    zombie.facing = FACING_RIGHT;
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, ON_GROUND_Y);
    // After a step it looks for walls again.
    zombie.action = ACT_RIGHT;
    zombie.facing = FACING_RIGHT;
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, ON_GROUND_Y - 1);
}

TEST_F(ZombieMoveTest, AZombieWedgedBetweenWallsTriesBothDigsAndEndsFacingRight)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    fill_cells(8, 11, 15, GROUND_ROW - 1, 5);
    // Its feet reach into columns 9 and 10; the digs aim at columns 8 and 10.
    Zombie& zombie = place_zombie(0, 0, 300, ON_GROUND_Y, FACING_RIGHT);
    run_night_passes(1, 64);  // misses the wall to climb, takes every dig chance, no step
    EXPECT_EQ(zombie.facing, FACING_RIGHT);
    EXPECT_EQ(zombie.x, 300);
    EXPECT_EQ(zombie.y, ON_GROUND_Y);
    EXPECT_EQ(dig_right_counter, 1);
    EXPECT_EQ(dig_left_counter, 1);
}

TEST_F(ZombieMoveTest, TheWorldsSideEdgesActAsWalls)
{
    fill_cells(0, MAP_COLUMNS - 1, GROUND_ROW, 31, 5);
    struct Case {
        int x;
        int facing;
        bool climbs;
        int facing_after;
    };
    const Case cases[] = {
        {0, FACING_LEFT, true, FACING_LEFT},          // the left edge, room above
        {8168, FACING_RIGHT, true, FACING_RIGHT},     // its foot probe is past the right edge
        {8176, FACING_RIGHT, false, FACING_LEFT},     // its head is past the edge too: it turns
        {8192, FACING_RIGHT, false, FACING_RIGHT},    // outside: blocked both ways
        {-64, FACING_LEFT, false, FACING_RIGHT},
    };
    for (const Case& c : cases) {
        Zombie& zombie = place_zombie(0, 0, c.x, ON_GROUND_Y, c.facing);
        run_night_passes(1, NOTHING_HAPPENS);
        EXPECT_EQ(zombie.y, c.climbs ? ON_GROUND_Y - 1 : ON_GROUND_Y) << c.x;
        EXPECT_EQ(zombie.x, c.x) << c.x;
        EXPECT_EQ(zombie.facing, c.facing_after) << c.x;
    }
    // Walking left onto x 0, then the edge stops it.
    Zombie& zombie = place_zombie(0, 0, 2, ON_GROUND_Y, FACING_LEFT);
    zombie.speed = 2;
    run_night_passes(1, STEPS_ONLY);
    EXPECT_EQ(zombie.x, 0);
    run_night_passes(1, STEPS_ONLY);
    EXPECT_EQ(zombie.x, 0);
    EXPECT_EQ(zombie.action, ACT_CLIMB);
}

TEST_F(ZombieMoveTest, BeyondTheMapEveryProbeIsSolidAndTheMapIsLeftAlone)
{
    fill_cells(0, MAP_COLUMNS - 1, GROUND_ROW, 31, 5);
    tile_map[0] = CODE_BOMB;
    tile_map[MAP_CELLS - 1] = CODE_CHILLI;
    int32_t before[MAP_CELLS];
    std::copy(tile_map, tile_map + MAP_CELLS, before);
    put_hero_at(400, 300);
    // Wholly outside, beside, above or below the map: held up as if on
    // ground, walled in on both sides, meeting no item.
    const int outside[][2] = {{-500, 300}, {9000, 300}, {100, -300}, {8200, 1100}, {-100, 2000}};
    for (const auto& p : outside) {
        for (int type : {0, 3, 5, 7}) {
            Zombie& zombie = place_zombie(0, type, p[0], p[1], FACING_LEFT);
            run_night_passes(40, STEPS_ONLY);
            EXPECT_EQ(zombie.x, p[0]) << p[0] << "," << p[1] << " type " << type;
            EXPECT_EQ(zombie.y, p[1]) << p[0] << "," << p[1] << " type " << type;
            EXPECT_EQ(zombie.alive, FLAG_SET);
        }
    }
    // Straddling the corners, partly in and partly out.
    const int straddling[][2] = {{-40, -40}, {8180, -20}, {-20, 1000}, {8185, 1010}};
    for (const auto& p : straddling)
        for (int type : {0, 3, 5, 7}) {
            place_zombie(0, type, p[0], p[1], FACING_RIGHT);
            run_night_passes(100, STEPS_ONLY);
        }
    EXPECT_TRUE(std::equal(tile_map, tile_map + MAP_CELLS, before));
}

TEST_F(ZombieMoveTest, AZombieAtTheHerosXNeverTurnsToHimAndDrawsNoNumberForIt)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    put_hero_at(400, 100);
    // Draws: about-turn 1, then (only beside the hero) the turn 0, then 1s.
    const int draws[] = {1, 0, 1, 1, 1, 1, 1, 1};
    struct Case {
        int x;
        int facing;
        int facing_after;
        long long draws;
    };
    const Case cases[] = {
        {400, FACING_LEFT, FACING_LEFT, 4},    // about-turn, wall miss test, pace, growl
        {400, FACING_RIGHT, FACING_RIGHT, 4},
        {399, FACING_LEFT, FACING_RIGHT, 5},   // the hero is to its right: it turns to him
        {401, FACING_RIGHT, FACING_LEFT, 5},
        {399, FACING_RIGHT, FACING_RIGHT, 4},  // already facing him: no draw
    };
    for (const Case& c : cases) {
        Zombie& zombie = place_zombie(0, 0, c.x, ON_GROUND_Y, c.facing);
        script_rand(draws, 8);
        const long long before = rand_draws();
        update_zombies();
        EXPECT_EQ(rand_draws() - before, c.draws) << c.x << " " << c.facing;
        EXPECT_EQ(zombie.facing, c.facing_after) << c.x << " " << c.facing;
    }
}

TEST_F(ZombieMoveTest, ARareAboutTurnHappensWhenTheFirstDrawIsAMultipleOf10000)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    put_hero_at(300, 100);
    const int draws[] = {20000, 1, 1, 1, 1};
    Zombie& zombie = place_zombie(0, 0, 300, ON_GROUND_Y, FACING_RIGHT);
    script_rand(draws, 5);
    update_zombies();
    EXPECT_EQ(zombie.facing, FACING_LEFT);
    script_rand(draws, 5);
    update_zombies();
    EXPECT_EQ(zombie.facing, FACING_RIGHT);
}

TEST_F(ZombieMoveTest, AParachutistSinksAPixelAFrameAndDigsDownWhileAboveTheHero)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    put_hero_at(600, 900);
    Zombie& zombie = place_zombie(0, 3, 300, 100, FACING_RIGHT);
    for (int n = 1; n <= 50; ++n) {
        run_night_passes(1, NOTHING_HAPPENS);
        ASSERT_EQ(zombie.y, 100 + n);
        ASSERT_EQ(zombie.action, ACT_FALL);
    }
    EXPECT_EQ(zombie.fall_count, 10);
    EXPECT_EQ(dig_down_counter, 0);  // nothing below it to dig yet

    // It digs from 4 pixels lower down: the ground is dug before it lands on it.
    place_zombie(0, 3, 300, ON_GROUND_Y - 4, FACING_RIGHT);
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, ON_GROUND_Y - 3);
    EXPECT_EQ(dig_down_counter, 1);
    dig_down_counter = 0;

    // Standing on the ground above the hero, it digs the cell below on every frame.
    place_zombie(0, 3, 300, ON_GROUND_Y, FACING_RIGHT);
    run_night_passes(8, NOTHING_HAPPENS);
    EXPECT_EQ(cell_code(9, GROUND_ROW), 15);
    run_night_passes(8, NOTHING_HAPPENS);
    EXPECT_EQ(cell_code(9, GROUND_ROW), 16);

    // With the hero level with it or above, it does not dig.
    put_hero_at(600, ON_GROUND_Y);
    dig_down_counter = 0;
    place_zombie(0, 3, 300, ON_GROUND_Y, FACING_RIGHT);
    run_night_passes(10, NOTHING_HAPPENS);
    EXPECT_EQ(dig_down_counter, 0);
}

TEST_F(ZombieMoveTest, ALandedParachutistFoldsItsParachuteAndBecomesType6KeepingItsPace)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    Zombie& zombie = place_zombie(0, 3, 300, ON_GROUND_Y, FACING_RIGHT);
    zombie.first_frame = 53;  // the fast variant
    zombie.speed = 2;
    zombie.step_divisor = 2;
    for (int n = 1; n <= 23; ++n) {
        run_night_passes(1, NOTHING_HAPPENS);
        ASSERT_EQ(zombie.type, 3) << n;
        ASSERT_EQ(zombie.overlay_frame, n / 4) << n;
    }
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(game.landing_counter, 24);
    EXPECT_EQ(zombie.type, 6);
    EXPECT_EQ(zombie.speed, 2);
    EXPECT_EQ(zombie.step_divisor, 2);
    EXPECT_EQ(zombie.first_frame, 18);
    // A type 6 no longer counts.
    run_night_passes(4, NOTHING_HAPPENS);
    EXPECT_EQ(game.landing_counter, 24);
}

TEST_F(ZombieMoveTest, LandedParachutistsShareOneCounterSoOnlyTheOneReachingAMultipleOf4Advances)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    Zombie& first = place_zombie(0, 3, 300, ON_GROUND_Y, FACING_RIGHT);
    Zombie& second = place_zombie(1, 3, 500, ON_GROUND_Y, FACING_RIGHT);
    run_night_passes(11, NOTHING_HAPPENS);
    EXPECT_EQ(first.overlay_frame, 0);   // always takes the odd counts
    EXPECT_EQ(second.overlay_frame, 5);
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(second.type, 6);
    EXPECT_EQ(first.type, 3);
    // Alone now, the first advances on every 4th frame.
    run_night_passes(4, NOTHING_HAPPENS);
    EXPECT_EQ(first.overlay_frame, 1);
}

TEST_F(ZombieMoveTest, AJetpackZombieRisesToAFrameAboveTheHerosHeightAndHangsThere)
{
    fill_cells(0, 60, GROUND_ROW, 31, 5);
    put_hero_at(700, 400);
    Zombie& zombie = place_zombie(0, 7, 300, ON_GROUND_Y, FACING_RIGHT);
    // 128: takes off and drifts (rand() & 127 and & 7 are 0); it misses walls
    // (& 63 is 0), but there are none here.
    run_night_passes(1, 128);
    EXPECT_EQ(zombie.y, ON_GROUND_Y - 1);
    EXPECT_EQ(zombie.x, 300);  // no drift on the take-off frame
    EXPECT_EQ(zombie.action, ACT_CLIMB);
    const int target = 400 - 32;
    for (int n = 1; zombie.y > target; ++n) {
        ASSERT_LT(n, 300);
        run_night_passes(1, 128);
        ASSERT_EQ(zombie.x, 300 + n);
    }
    EXPECT_EQ(zombie.y, target);
    // There it hangs while it takes no step.
    run_night_passes(60, 129);
    EXPECT_EQ(zombie.y, target);
    EXPECT_EQ(zombie.action, ACT_CLIMB);
    EXPECT_EQ(zombie.x, 300 + (ON_GROUND_Y - 1 - target));
    // Its first step ends the hold and it falls.
    run_night_passes(1, 128);
    EXPECT_EQ(zombie.action, ACT_RIGHT);
    run_night_passes(1, 129);
    EXPECT_EQ(zombie.action, ACT_FALL);
}

TEST_F(ZombieMoveTest, AJetpackZombieTakesOffOnlyBelowItsTargetAndStopsUnderACeiling)
{
    fill_cells(0, 60, GROUND_ROW, 31, 5);
    fill_cells(9, 9, GROUND_ROW - 2, GROUND_ROW - 2, 5);  // a ceiling over column 9
    struct Case {
        int x;
        int y;
        int stored_action;
        int hero_y;
        bool climbs;
        long long draws;
    };
    // Draws of 128: the wall miss test fires, the take-off and the pace come
    // up, nothing else. Every case draws about-turn, miss test, pace and growl;
    // the take-off number is drawn whenever the zombie is below its target.
    const Case cases[] = {
        {400, ON_GROUND_Y, ACT_NONE, 639, true, 4},    // top 1 pixel below the target: takes off
        {400, ON_GROUND_Y, ACT_NONE, 640, false, 4},   // at the target: steps instead
        {300, ON_GROUND_Y - 1, ACT_CLIMB, 400, false, 5},  // its head under the ceiling: drawn, no effect
        {300, ON_GROUND_Y - 1, ACT_CLIMB, 639, false, 4},  // at its target: nothing drawn
        {400, ON_GROUND_Y - 1, ACT_CLIMB, 400, true, 4},   // climbing on in open air (draws the drift)
    };
    for (const Case& c : cases) {
        put_hero_at(700, c.hero_y);
        Zombie& zombie = place_zombie(0, 7, c.x, c.y, FACING_RIGHT);
        zombie.action = c.stored_action;
        script_every_draw(128);
        const long long before = rand_draws();
        update_zombies();
        EXPECT_EQ(rand_draws() - before, c.draws) << c.x << "," << c.y << " hero " << c.hero_y;
        EXPECT_EQ(zombie.y, c.climbs ? c.y - 1 : c.y) << c.x << "," << c.y << " hero " << c.hero_y;
        EXPECT_EQ(zombie.action, c.climbs ? ACT_CLIMB : ACT_RIGHT) << c.x << "," << c.y << " hero " << c.hero_y;
    }
}

TEST_F(ZombieMoveTest, ADiggerDigsDownOnlyWhenAboveTheHeroAndWithin31PixelsAcross)
{
    fill_cells(0, 60, GROUND_ROW, 31, 5);
    struct Case {
        int hero_x;
        int hero_y;
        bool digs;
    };
    const Case cases[] = {
        {300, 900, true}, {331, 900, true}, {269, 900, true},
        {332, 900, false}, {268, 900, false}, {300, ON_GROUND_Y, false},
    };
    for (const Case& c : cases) {
        dig_down_counter = 0;
        put_hero_at(c.hero_x, c.hero_y);
        place_zombie(0, 5, 300, ON_GROUND_Y, FACING_RIGHT);
        run_night_passes(1, 8);  // rand() & 7 is 0: the dig chance is taken
        EXPECT_EQ(dig_down_counter, c.digs ? 1 : 0) << c.hero_x << "," << c.hero_y;
    }
}

TEST_F(ZombieMoveTest, ADestroyedZombieDoesNotMove)
{
    fill_cells(0, 30, GROUND_ROW, 31, 5);
    Zombie& zombie = place_zombie(0, 0, 300, 100, FACING_RIGHT);
    zombie.alive = FLAG_CLEAR;
    run_night_passes(30, STEPS_ONLY);
    EXPECT_EQ(zombie.y, 100);
    EXPECT_EQ(zombie.x, 300);
}

}  // namespace
