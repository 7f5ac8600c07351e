// Tests of zombie encounters: catching the hero, chillies, bombs and growls.
#include <allegro.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "media/blank_rows.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/keyboard.h"
#include "play/pass_events_player.h"
#include "support/game_fixture.h"
#include "support/zombie_scene.h"
#include "world/blasts.h"
#include "world/tile_map.h"
#include "zombies/encounters.h"
#include "zombies/zombie.h"
#include "zombies/zombie_move.h"

namespace {

// Each test builds a small scene by writing the shared globals (game, tile_map, zombies, blasts),
// runs an encounter rule and reads the same globals back. Chance is fixed through scripted random
// draws, so an outcome follows from the number the test chose, and the count of draws used is
// itself checked in places. When a test calls a rule directly, play_pass_events() comes after it
// and before the sound log is read. Tests that loop over cases put back whatever the previous case
// changed.
constexpr int GROUND_ROW = 20;
constexpr int ON_GROUND_Y = (GROUND_ROW - 1) * 32;
constexpr int ITEM_COLUMN = 10;
// Row 19 is the row resting on the ground, so the item's cell covers x 320 to 351 and y 608 to
// 639, and ON_GROUND_Y is 608.
constexpr int ITEM_CELL = (GROUND_ROW - 1) * MAP_COLUMNS + ITEM_COLUMN;

class EncounterTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        clear_map();
        fill_cells(0, 40, GROUND_ROW, 31, 5);
        // Far from the item's cell, so a zombie placed there cannot catch the hero by accident.
        put_hero_at(700, 100);
    }

    // A zombie standing with its bottom-centre pixel in the item's cell.
    Zombie& zombie_on_item(int index, int32_t item, int x = 330)
    {
        // With the default x of 330 the bottom-centre pixel is at 330 + 16 = 346, which is in
        // column 10. The record is returned by reference so that a test can change it after it is
        // placed.
        tile_map[ITEM_CELL] = item;
        return place_zombie(index, 0, x, ON_GROUND_Y, FACING_RIGHT);
    }

    // Runs one meeting with `draw` as its scripted random number. The script is dropped at the
    // end, so it governs this meeting alone.
    void meet(int index, int draw)
    {
        script_rand(&draw, 1);
        zombie_meets_item(index);
        play_pass_events();
        script_rand(nullptr, 0);
    }
};

// Tries both sides of each limit: offsets from -15 to 16 catch on either axis, and both axes must
// be inside, which is why (16, 17) misses.
TEST_F(EncounterTest, TheCatchBoxReaches15PixelsLeftAndAbove16RightAndBelow)
{
    struct Case {
        int dx;  // zombie corner minus hero corner
        int dy;
        bool caught;
    };
    const Case cases[] = {
        {-15, 0, true},  {-16, 0, false}, {16, 0, true},   {17, 0, false},
        {0, -15, true},  {0, -16, false}, {0, 16, true},   {0, 17, false},
        {-15, -15, true}, {16, 16, true}, {16, 17, false}, {-16, 16, false},
    };
    for (const Case& c : cases) {
        // A catch in the case before leaves him dead, and a dead hero is not caught again, so he
        // is put back to sleep each time.
        game.hero_pose = POSE_ASLEEP;
        put_hero_at(400, 300);
        game.camera_x = 100;  // the hero's world position counts, not his screen position
        // Camera 100 plus screen x 300 gives world x 400. A check against the screen position
        // would see the zombies about 100 pixels away and miss the catches.
        game.hero_x = 300;
        place_zombie(0, 0, 400 + c.dx, 300 + c.dy, FACING_LEFT);
        check_hero_caught();
        play_pass_events();
        EXPECT_EQ(game.hero_pose, c.caught ? POSE_DEAD : POSE_ASLEEP) << c.dx << "," << c.dy;
    }
}

// Presses made while he played are not taken for the screens' "a key".
TEST_F(EncounterTest, TheFirstCatchKillsTheHeroOnceStopsTheMusicAndForgetsThePressesWaiting)
{
    game.hero_pose = POSE_ASLEEP;
    place_zombie(0, 0, 705, 95, FACING_LEFT);
    // Both zombies are within reach, at offsets (5, -5) and (0, 0), so a catch handled once per
    // zombie would show as a second herodead.ogg.
    place_zombie(1, 0, 700, 100, FACING_LEFT);
    simulate_keypress(KEY_A << 8 | 'a');
    read_keyboard();
    ASSERT_TRUE(key_press_waiting());
    simulate_keypress(KEY_B << 8 | 'b');  // not read yet
    check_hero_caught();
    play_pass_events();
    EXPECT_EQ(game.hero_pose, POSE_DEAD);
    // Reads again on purpose: had the catch dropped only the press already read, the B still
    // queued would turn up here.
    read_keyboard();
    EXPECT_FALSE(key_press_waiting());
    std::vector<std::string> events;
    for (int e = 0; e < sound_log_count; ++e)
        events.push_back(std::string(sound_log[e].stop ? "stop " : "play ") + sound_log[e].file);
    // The whole log is compared, so the order matters too: the music stops come before the death
    // sound.
    const std::vector<std::string> expected = {"stop intromuzak.ogg", "stop nighttimemuzak.ogg", "stop muzak.ogg",
                                               "stop successworld1muzak.ogg", "play herodead.ogg"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(plays_of("herodead.ogg", 128), 1);
    // Dead, he is not caught again.
    check_hero_caught();
    play_pass_events();
    EXPECT_EQ(plays_of("herodead.ogg"), 1);
}

TEST_F(EncounterTest, ADestroyedZombieNeverCatchesTheHeroNorMeetsAnItem)
{
    game.hero_pose = POSE_ASLEEP;
    // The same corner as the first zombie's, the middle of the catch box, so only its cleared
    // alive flag keeps him from being caught.
    put_hero_at(330, ON_GROUND_Y);
    Zombie& on_bomb = zombie_on_item(0, CODE_BOMB);
    on_bomb.alive = FLAG_CLEAR;
    tile_map[ITEM_CELL + 2] = CODE_CHILLI;
    // 394 + 16 = 410 falls in column 12, the cell of the chilli two columns on from the bomb.
    Zombie& on_chilli = place_zombie(1, 0, 394, ON_GROUND_Y, FACING_RIGHT);
    on_chilli.alive = FLAG_CLEAR;
    const long long before = rand_draws();
    run_night_passes(20, 0);  // every chance taken, had they been in play
    EXPECT_EQ(game.hero_pose, POSE_ASLEEP);
    EXPECT_EQ(blasts[0].active, FLAG_CLEAR);
    EXPECT_EQ(tile_map[ITEM_CELL + 2], CODE_CHILLI);
    EXPECT_EQ(on_chilli.x, 394);
    EXPECT_EQ(plays_of("explosion.ogg") + plays_of("zombiechilli.ogg") + plays_of("zombiechilliyum.ogg"), 0);
    // Only the growl's draws: a growl on every frame, from a destroyed record.
    EXPECT_EQ(rand_draws() - before, 20 * 3);
    EXPECT_EQ(plays_of("zombiesound0.ogg"), 20);
}

// The draw modulo 8 decides: 800 leaves 0 and the chilli is eaten, while 801 to 807 leave 1 to 7
// and turn the zombie back.
TEST_F(EncounterTest, AChilliTurnsAZombieBackSevenTimesInEightAndIsEatenOtherwise)
{
    int eaten = 0;
    for (int draw = 800; draw < 808; ++draw) {
        for (int facing : {FACING_RIGHT, FACING_LEFT}) {
            clear_sound_log();
            own_rows(level_layer, (GROUND_ROW - 1) * 32, 32);
            // Paints the item's square so that the layer shows whether the chilli's picture was
            // erased. Opposite corners are read afterwards to cover the full 32x32 tile.
            rectfill(level_layer, ITEM_COLUMN * 32, (GROUND_ROW - 1) * 32, ITEM_COLUMN * 32 + 31, GROUND_ROW * 32 - 1,
                     makecol(0, 200, 0));
            Zombie& zombie = zombie_on_item(0, CODE_CHILLI);
            zombie.facing = facing;
            zombie.speed = 2;
            zombie.action = ACT_NONE;
            meet(0, draw);
            if (draw % 8 == 0) {
                ++eaten;
                EXPECT_EQ(tile_map[ITEM_CELL], CODE_EMPTY);
                EXPECT_EQ(getpixel(level_layer, ITEM_COLUMN * 32, (GROUND_ROW - 1) * 32), MASK_COLOUR);
                EXPECT_EQ(getpixel(level_layer, ITEM_COLUMN * 32 + 31, GROUND_ROW * 32 - 1), MASK_COLOUR);
                EXPECT_EQ(played_sounds(), std::vector<std::string>{"zombiechilliyum.ogg@128"});
                EXPECT_EQ(zombie.x, 330);
                EXPECT_EQ(zombie.facing, facing);
                EXPECT_EQ(zombie.action, ACT_NONE);
            } else {
                EXPECT_EQ(tile_map[ITEM_CELL], CODE_CHILLI) << draw;
                EXPECT_EQ(getpixel(level_layer, ITEM_COLUMN * 32, (GROUND_ROW - 1) * 32), makecol(0, 200, 0));
                EXPECT_EQ(played_sounds(), std::vector<std::string>{"zombiechilli.ogg@128"});
                if (facing == FACING_RIGHT) {
                    EXPECT_EQ(zombie.facing, FACING_LEFT);
                    EXPECT_EQ(zombie.action, ACT_LEFT);
                    // The turn includes a step in the new direction within the same call: 330 less
                    // the speed of 2.
                    EXPECT_EQ(zombie.x, 328);
                } else {
                    EXPECT_EQ(zombie.facing, FACING_RIGHT);
                    EXPECT_EQ(zombie.action, ACT_RIGHT);
                    EXPECT_EQ(zombie.x, 332);
                }
            }
        }
    }
    EXPECT_EQ(eaten, 2);  // draw 800, once for each facing
}

// The tested point is (x + 16, y + 31). An x of 304 gives 320, the cell's first column of pixels,
// and 335 gives 351, its last; a y of 577 gives 608, its top row, and 576 gives 607, in the row
// above.
TEST_F(EncounterTest, TheItemCellIsTheOneHoldingTheBottomCentrePixel)
{
    struct Case {
        int x;
        int y;
        bool meets;
    };
    const Case cases[] = {
        {320, ON_GROUND_Y, true}, {304, ON_GROUND_Y, true}, {303, ON_GROUND_Y, false},
        {335, ON_GROUND_Y, true}, {336, ON_GROUND_Y, false},
        {320, ON_GROUND_Y - 31, true}, {320, ON_GROUND_Y - 32, false},  // its lowest pixel row
        {320, ON_GROUND_Y + 1, false},
    };
    for (const Case& c : cases) {
        clear_sound_log();
        tile_map[ITEM_CELL] = CODE_CHILLI;
        place_zombie(0, 0, c.x, c.y, FACING_RIGHT);
        // A draw of 1 turns the zombie back and leaves the chilli, so its sound marks a meeting.
        meet(0, 1);
        EXPECT_EQ(plays_of("zombiechilli.ogg"), c.meets ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(EncounterTest, NoItemIsMetBeyondTheMap)
{
    tile_map[0] = CODE_BOMB;
    tile_map[MAP_COLUMNS - 1] = CODE_CHILLI;
    tile_map[MAP_CELLS - MAP_COLUMNS] = CODE_BOMB;
    tile_map[MAP_CELLS - 1] = CODE_CHILLI;
    // Items stand in the four corner cells because a flat cell index can wrap. At (8176, -40) the
    // point is in column 256 and the row above the map, and -256 + 256 would land on cell 0, which
    // holds a bomb.
    const int positions[][2] = {{-48, 0}, {-16, -64}, {8176, -40}, {8200, 0}, {-48, 992}, {8160, 1024}, {-16, 1024}, {8200, 992}};
    for (const auto& p : positions) {
        place_zombie(0, 0, p[0], p[1], FACING_RIGHT);
        meet(0, 0);
        EXPECT_EQ(zombies[0].alive, FLAG_SET) << p[0] << "," << p[1];
        EXPECT_EQ(zombies[0].x, p[0]);
    }
    EXPECT_TRUE(played_sounds().empty());
    // Just inside, the corner cell is met.
    place_zombie(0, 0, 8160, 0, FACING_RIGHT);
    // 8160 + 16 = 8176 is in column 255, the last one, and a draw of 0 eats the chilli there.
    meet(0, 0);
    EXPECT_EQ(tile_map[MAP_COLUMNS - 1], CODE_EMPTY);
}

TEST_F(EncounterTest, ABombStartsABlastInTheFirstFreeRecordAndDestroysTheZombie)
{
    Zombie& zombie = zombie_on_item(0, CODE_BOMB);
    game.kills = 4;
    meet(0, 0);
    EXPECT_EQ(zombie.alive, FLAG_CLEAR);
    EXPECT_EQ(game.kills, 5);
    EXPECT_EQ(blasts[0].active, FLAG_SET);
    EXPECT_EQ(blasts[0].x, 320);
    // One tile above the row the zombie stands in: 608 - 32 = 576.
    EXPECT_EQ(blasts[0].y, ON_GROUND_Y - 32);
    EXPECT_EQ(blasts[0].cell, ITEM_CELL);
    EXPECT_EQ(blasts[0].frame, 0);
    EXPECT_EQ(blasts[1].active, FLAG_CLEAR);
    EXPECT_EQ(tile_map[ITEM_CELL], CODE_BOMB);  // the blast takes the bomb away when it ends
    EXPECT_EQ(played_sounds(), std::vector<std::string>{"explosion.ogg@128"});
}

// The search goes through the records in order. A record with this cell ends it without a blast,
// even when inactive; otherwise the first inactive record is taken. So a free record ahead of a
// running blast on the same cell starts a second one there.
TEST_F(EncounterTest, TheBlastSearchComparesTheCellBeforeTheActiveFlag)
{
    struct Record {
        int index;
        int32_t active;
        int32_t cell;
    };
    struct Case {
        const char* what;
        std::vector<Record> records;
        int started_in;  // -1: no blast, the zombie unharmed
    };
    const Case cases[] = {
        {"a record left by a new game on this cell", {{0, FLAG_CLEAR, ITEM_CELL}}, -1},
        {"a running blast on this cell comes first", {{0, FLAG_SET, 5}, {1, FLAG_SET, ITEM_CELL}}, -1},
        {"a free record comes before the running blast", {{0, FLAG_SET, 5}, {2, FLAG_SET, ITEM_CELL}}, 1},
        {"a free record with an old cell of another bomb", {{0, FLAG_CLEAR, 77}}, 0},
    };
    for (const Case& c : cases) {
        // Zeroed records count as free and hold cell 0, which is not the item's cell, so only the
        // records listed in the case matter.
        std::memset(blasts, 0, sizeof blasts);
        for (const Record& r : c.records) {
            blasts[r.index].active = r.active;
            blasts[r.index].cell = r.cell;
        }
        clear_sound_log();
        game.kills = 0;
        Zombie& zombie = zombie_on_item(0, CODE_BOMB);
        meet(0, 0);
        if (c.started_in < 0) {
            EXPECT_EQ(zombie.alive, FLAG_SET) << c.what;
            EXPECT_EQ(game.kills, 0) << c.what;
            EXPECT_TRUE(played_sounds().empty()) << c.what;
        } else {
            EXPECT_EQ(zombie.alive, FLAG_CLEAR) << c.what;
            EXPECT_EQ(game.kills, 1) << c.what;
            EXPECT_EQ(blasts[c.started_in].active, FLAG_SET) << c.what;
            EXPECT_EQ(blasts[c.started_in].cell, ITEM_CELL) << c.what;
        }
    }
}

TEST_F(EncounterTest, With128BlastsRunningAZombieWalksOverABombUnharmed)
{
    for (int k = 0; k < MAX_BLASTS; ++k) {
        blasts[k].active = FLAG_SET;
        // None of these cells, 1000 to 1127, is the bomb's, so it is the full table and not a
        // matching cell that prevents the blast.
        blasts[k].cell = 1000 + k;
    }
    Zombie& zombie = zombie_on_item(0, CODE_BOMB);
    meet(0, 0);
    EXPECT_EQ(zombie.alive, FLAG_SET);
    EXPECT_EQ(game.kills, 0);
    EXPECT_TRUE(played_sounds().empty());
    for (int k = 0; k < MAX_BLASTS; ++k)
        EXPECT_EQ(blasts[k].cell, 1000 + k);
}

TEST_F(EncounterTest, AFallingZombieMeetsABombAsSoonAsItsBottomCentreEntersTheCell)
{
    tile_map[ITEM_CELL] = CODE_BOMB;
    // The fall goes 4 pixels a pass. At 574 the lowest pixel row is 605, still in row 18; at 578
    // it is 609, inside the bomb's cell.
    Zombie& zombie = place_zombie(0, 0, 320, 570, FACING_RIGHT);
    zombie.action = ACT_FALL;
    zombie.fall_count = 39;
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, 574);
    EXPECT_EQ(zombie.alive, FLAG_SET);
    run_night_passes(1, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, 578);  // in mid-fall
    EXPECT_EQ(zombie.alive, FLAG_CLEAR);
    // The blast's height follows the zombie and not the bomb's cell: 578 lies in row 18, whose top
    // is 576, and one tile up is 544. A zombie standing on the ground gives 576 for the same bomb.
    EXPECT_EQ(blasts[0].y, 544);
    EXPECT_EQ(game.kills, 1);
    // Destroyed, it moves no more.
    run_night_passes(10, NOTHING_HAPPENS);
    EXPECT_EQ(zombie.y, 578);
}

TEST_F(EncounterTest, EachTypeGrowlsItsOwnPairAndSilentTypesDrawNoThirdNumber)
{
    // Indexed by type, then by whether the third draw is even or odd. The numbering does not
    // follow the types: type 5 has 10 and 11, type 7 has 8 and 9.
    const char* growls[ZOMBIE_TYPES][2] = {
        {"zombiesound0.ogg", "zombiesound1.ogg"}, {"zombiesound2.ogg", "zombiesound3.ogg"},
        {"zombiesound4.ogg", "zombiesound5.ogg"}, {nullptr, nullptr},
        {"zombiesound6.ogg", "zombiesound7.ogg"}, {"zombiesound10.ogg", "zombiesound11.ogg"},
        {nullptr, nullptr},                       {"zombiesound8.ogg", "zombiesound9.ogg"},
        {nullptr, nullptr},                       {nullptr, nullptr},
    };
    game.zombie_count = 3;
    for (int type = 0; type < ZOMBIE_TYPES; ++type) {
        for (int parity = 0; parity < 2; ++parity) {
            clear_sound_log();
            zombies[2].type = type;
            zombies[2].alive = FLAG_CLEAR;  // a destroyed record growls as well
            // In order: 300 lets a growl start, the next draw picks the record modulo the zombie
            // count, and the third picks the sound of the pair. The fourth is a spare that should
            // stay unused.
            const int draws[] = {300, 5, 40 + parity, 999};  // 5 % 3 picks record 2
            script_rand(draws, 4);
            const long long before = rand_draws();
            zombie_growl();
            play_pass_events();
            const char* expected = growls[type][parity];
            EXPECT_EQ(rand_draws() - before, expected ? 3 : 2) << type;
            if (expected) {
                EXPECT_EQ(played_sounds(), std::vector<std::string>{std::string(expected) + "@128"}) << type;
            } else {
                EXPECT_TRUE(played_sounds().empty()) << type;
            }
        }
    }
    // Most frames nothing starts: one draw, no sound.
    clear_sound_log();
    // 301 is just past the value that started a growl above.
    const int quiet[] = {301, 0, 0};
    script_rand(quiet, 3);
    const long long before = rand_draws();
    zombie_growl();
    play_pass_events();
    EXPECT_EQ(rand_draws() - before, 1);
    EXPECT_TRUE(played_sounds().empty());
}

TEST_F(EncounterTest, AGrowlWithoutAWaveDoesNotDivideByZero)
{
    game.zombie_count = 0;
    // The first 0 lets a growl start, so the code reaches the choice of a record, where a
    // remainder by a zombie count of 0 would be undefined.
    const int draws[] = {0, 0, 0};
    script_rand(draws, 3);
    zombie_growl();
    play_pass_events();
    EXPECT_TRUE(played_sounds().empty());
}

}  // namespace
