// Tests of digging: the stages, the shared cadence, the probe points, the sound and pose, and the layers.
#include <allegro.h>

#include <cstring>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sounds.h"
#include "play/pass_events_player.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "world/dig.h"
#include "world/tile_map.h"

namespace {

// A colour of its own for each n from 0 to 255, none of them MASK_COLOUR.
int marker(int n)
{
    return makecol(n, 255 - n, 40);
}

bool dig_left_stroke(int32_t x, int32_t y) { dig_left(x, y); return false; }
bool dig_right_stroke(int32_t x, int32_t y) { dig_right(x, y); return false; }

// One direction as seen from a digger standing in cell (column 10, row 10).
struct Direction {
    const char* name;
    bool (*dig)(int32_t x, int32_t y);
    bool reports_stroke;   // only digging down tells its caller
    int32_t* counter;
    int pan;
    int32_t pose;
    int32_t target_row, target_column;
};

const Direction DIRECTIONS[] = {
    {"left", dig_left_stroke, false, &dig_left_counter, 64, POSE_DIG_LEFT, 10, 9},
    {"right", dig_right_stroke, false, &dig_right_counter, 192, POSE_DIG_RIGHT, 10, 11},
    {"down", dig_down, true, &dig_down_counter, 128, POSE_DIG_DOWN, 11, 10},
};

constexpr int32_t DIGGER_X = 320;
constexpr int32_t DIGGER_Y = 320;

class DigTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (int code = 1; code < TILE_IMAGE_COUNT; ++code)
            clear_to_color(tile_images[code], marker(code));
        // Dig stages are open at the top, as the real pictures are.
        for (int code = 15; code <= 22; ++code)
            rectfill(tile_images[code], 0, 0, 31, 15, MASK_COLOUR);
        std::memset(tile_map, 0, sizeof tile_map);
    }

    // Puts `code` in the cell, rebuilds the layers and starts from quiet counters.
    void prepare(int32_t row, int32_t column, int32_t code)
    {
        std::memset(tile_map, 0, sizeof tile_map);
        tile_map[row * MAP_COLUMNS + column] = code;
        build_world_layers();
        dig_left_counter = dig_right_counter = dig_down_counter = 0;
        game.hero_pose = POSE_RIGHT;
        clear_sound_log();
    }

    // Calls `count` times, each played as a pass plays it; returns how many calls reported a stroke.
    int dig_times(const Direction& direction, int count, int32_t x = DIGGER_X, int32_t y = DIGGER_Y)
    {
        int strokes = 0;
        for (int n = 0; n < count; ++n) {
            strokes += direction.dig(x, y) ? 1 : 0;
            play_pass_events();
        }
        return strokes;
    }
};

int32_t code_at(int32_t row, int32_t column)
{
    return tile_map[row * MAP_COLUMNS + column];
}

TEST_F(DigTest, FiveStrokesOfEightCallsClearACellOntoItsBackdrop)
{
    struct Material { int32_t code; int32_t stages[5]; int backdrop; };
    const Material materials[] = {
        {4, {15, 16, 17, 18, 0}, 25},
        {2, {19, 20, 21, 22, 0}, 26},
        {12, {15, 16, 17, 18, 0}, 25},
    };
    for (const Direction& direction : DIRECTIONS)
        for (const Material& material : materials) {
            SCOPED_TRACE(testing::Message() << "dig " << direction.name << " into " << material.code);
            const int32_t row = direction.target_row, column = direction.target_column;
            prepare(row, column, material.code);
            const int x = column * TILE_SIZE + 16, y = row * TILE_SIZE;
            for (int32_t stage : material.stages) {
                EXPECT_EQ(dig_times(direction, 7), 0);
                EXPECT_NE(code_at(row, column), stage);
                EXPECT_EQ(dig_times(direction, 1), direction.reports_stroke ? 1 : 0);
                EXPECT_EQ(code_at(row, column), stage);
                // The new picture replaces the old one, its open part included.
                EXPECT_EQ(getpixel(level_layer, x, y + 8), MASK_COLOUR);
                EXPECT_EQ(getpixel(level_layer, x, y + 24), stage ? marker(stage) : MASK_COLOUR);
            }
            EXPECT_EQ(getpixel(backdrop_layer, x, y + 8), marker(material.backdrop));
            EXPECT_EQ(plays_of("dig.ogg", direction.pan), 5);
            EXPECT_EQ(plays_of("dig.ogg"), 5);
            EXPECT_EQ(game.hero_pose, direction.pose);
            EXPECT_EQ(*direction.counter, 0);
        }
}

TEST_F(DigTest, ProbePointsFindTheCellBesideOrBelow)
{
    for (const Direction& direction : DIRECTIONS) {
        const int32_t row = direction.target_row, column = direction.target_column;
        // The range of digger corners whose probe falls into the target cell.
        const int32_t min_x = 304, max_x = 335;
        const int32_t min_y = direction.target_row == 11 ? 320 : 304;
        const int32_t max_y = min_y + 31;
        struct Probe { int32_t x, y; bool finds; };
        const Probe probes[] = {
            {min_x, min_y, true}, {max_x, max_y, true}, {min_x - 1, min_y, false},
            {max_x + 1, min_y, false}, {min_x, min_y - 1, false}, {min_x, max_y + 1, false},
        };
        for (const Probe& probe : probes) {
            SCOPED_TRACE(testing::Message() << direction.name << " from (" << probe.x << ", " << probe.y << ")");
            prepare(row, column, 4);
            dig_times(direction, 1, probe.x, probe.y);
            EXPECT_EQ(*direction.counter, probe.finds ? 1 : 0);
        }
    }
}

TEST_F(DigTest, EmptyCellsAndProbesPastTheEdgesDoNothing)
{
    struct Case { const Direction& direction; int32_t x, y; };
    const Case cases[] = {
        {DIRECTIONS[0], DIGGER_X, DIGGER_Y},                       // empty cell on the left
        {DIRECTIONS[2], 100, WORLD_HEIGHT - TILE_SIZE},            // standing in the bottom row
        {DIRECTIONS[1], WORLD_WIDTH - 40, 500},                    // at the right edge
        {DIRECTIONS[0], -20, 500},                                 // past the left edge
        {DIRECTIONS[1], 500, -60},                                 // above the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.name << " from (" << c.x << ", " << c.y << ")");
        prepare(0, 0, 0);
        // Ground everywhere but the cell in front of the first digger.
        for (int32_t i = 0; i < MAP_CELLS; ++i)
            tile_map[i] = 4;
        tile_map[10 * MAP_COLUMNS + 9] = CODE_EMPTY;
        EXPECT_EQ(dig_times(c.direction, 20, c.x, c.y), 0);
        EXPECT_EQ(*c.direction.counter, 0);
        EXPECT_EQ(sound_log_count, 0);
        EXPECT_EQ(game.hero_pose, POSE_RIGHT);
    }
}

TEST_F(DigTest, ItemsAndOtherCodesSoundButStay)
{
    const int32_t codes[] = {CODE_BOMB, CODE_CHILLI, 7, 8, 9, 14, 23, 57, -1};
    for (const Direction& direction : DIRECTIONS)
        for (int32_t code : codes) {
            SCOPED_TRACE(testing::Message() << direction.name << " into " << code);
            const int32_t row = direction.target_row, column = direction.target_column;
            prepare(row, column, CODE_EMPTY);
            tile_map[row * MAP_COLUMNS + column] = code;
            const int before = getpixel(level_layer, column * TILE_SIZE + 16, row * TILE_SIZE + 16);
            EXPECT_EQ(dig_times(direction, 8), direction.reports_stroke ? 1 : 0);
            EXPECT_EQ(dig_times(direction, 8), direction.reports_stroke ? 1 : 0);
            EXPECT_EQ(code_at(row, column), code);
            EXPECT_EQ(getpixel(level_layer, column * TILE_SIZE + 16, row * TILE_SIZE + 16), before);
            EXPECT_EQ(plays_of("dig.ogg", direction.pan), 2);
            EXPECT_EQ(game.hero_pose, direction.pose);
        }
}

TEST_F(DigTest, RisingJumpSpendsTheStroke)
{
    for (const Direction& direction : DIRECTIONS) {
        SCOPED_TRACE(direction.name);
        const int32_t row = direction.target_row, column = direction.target_column;
        prepare(row, column, 4);
        game.jump_frames = 5;
        EXPECT_EQ(dig_times(direction, 7), 0);
        EXPECT_EQ(*direction.counter, 7);
        EXPECT_EQ(dig_times(direction, 1), 0);
        EXPECT_EQ(*direction.counter, 0);
        EXPECT_EQ(code_at(row, column), 4);
        EXPECT_EQ(sound_log_count, 0);
        EXPECT_EQ(game.hero_pose, POSE_RIGHT);
        // Landed, the next eighth call digs.
        game.jump_frames = 0;
        EXPECT_EQ(dig_times(direction, 8), direction.reports_stroke ? 1 : 0);
        EXPECT_EQ(code_at(row, column), 15);
    }
}

TEST_F(DigTest, DiggersShareTheirDirectionsCounter)
{
    prepare(10, 9, 4);
    tile_map[20 * MAP_COLUMNS + 9] = 2;   // in front of a second digger, at (320, 640)
    tile_map[20 * MAP_COLUMNS + 11] = 2;  // on its right
    for (int n = 0; n < 4; ++n)
        dig_left(DIGGER_X, DIGGER_Y);
    // Digging right counts apart.
    for (int n = 0; n < 7; ++n)
        dig_right(DIGGER_X, 640);
    for (int n = 0; n < 3; ++n)
        dig_left(DIGGER_X, 640);
    EXPECT_EQ(code_at(10, 9), 4);
    EXPECT_EQ(code_at(20, 9), 2);
    EXPECT_EQ(dig_left_counter, 7);
    dig_left(DIGGER_X, 640);
    EXPECT_EQ(code_at(20, 9), 19);
    EXPECT_EQ(code_at(10, 9), 4);
    EXPECT_EQ(code_at(20, 11), 2);
    EXPECT_EQ(dig_right_counter, 7);
    // A count left over carries on: the first digger's next call after seven more.
    for (int n = 0; n < 7; ++n)
        dig_left(DIGGER_X, 640);
    EXPECT_EQ(code_at(20, 9), 19);
    dig_left(DIGGER_X, DIGGER_Y);
    EXPECT_EQ(code_at(10, 9), 15);
    play_pass_events();
    EXPECT_EQ(plays_of("dig.ogg"), 2);
}

TEST_F(DigTest, ByNightTheHerosPoseIsLeftAlone)
{
    for (const Direction& direction : DIRECTIONS) {
        SCOPED_TRACE(direction.name);
        prepare(direction.target_row, direction.target_column, 2);
        game.is_night = FLAG_SET;
        game.hero_pose = POSE_ASLEEP;
        dig_times(direction, 8);
        EXPECT_EQ(code_at(direction.target_row, direction.target_column), 19);
        EXPECT_EQ(plays_of("dig.ogg", direction.pan), 1);
        EXPECT_EQ(game.hero_pose, POSE_ASLEEP);
    }
}

}
