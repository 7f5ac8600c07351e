// Tests of blasts: their pace through the shared counter, the scream, the bomb's
// removal and the crater, drawing at the view's edges, and a new game's reset.
#include <allegro.h>

#include "core/game_state.h"
#include "core/random.h"
#include "media/blank_rows.h"
#include "media/images.h"
#include "media/sprite_runs.h"
#include "play/pass_events_player.h"
#include "render/blast_draw.h"
#include "support/game_fixture.h"
#include "world/blasts.h"
#include "world/tile_map.h"

namespace {

// A colour of its own for each n from 0 to 255, none of them MASK_COLOUR.
int marker(int n)
{
    return makecol(n, 255 - n, 40);
}

int blast_marker(int frame) { return marker(140 + frame); }
int crater_marker(int picture) { return marker(160 + picture); }

// A bomb in row 20, column 40, under a view whose corner is at (1000, 400).
constexpr int32_t BOMB_ROW = 20;
constexpr int32_t BOMB_COLUMN = 40;
constexpr int32_t BOMB_CELL = BOMB_ROW * MAP_COLUMNS + BOMB_COLUMN;
constexpr int32_t BOMB_X = BOMB_COLUMN * TILE_SIZE;  // 1280
constexpr int32_t BOMB_Y = BOMB_ROW * TILE_SIZE;     // 640

class BlastTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (int k = 0; k < BLAST_IMAGE_COUNT; ++k)
            clear_to_color(blast_images[k], blast_marker(k));
        for (BITMAP* picture : blast_images)
            describe_runs(picture);
        for (int k = 0; k < CRATER_IMAGE_COUNT; ++k)
            clear_to_color(crater_images[k], crater_marker(k));
        game.camera_x = 1000;
        game.camera_y = 400;
        // The bomb on the level layer, earth below it.
        tile_map[BOMB_CELL] = CODE_BOMB;
        tile_map[BOMB_CELL + MAP_COLUMNS] = 4;
        own_rows(level_layer, BOMB_Y, 64);
        rectfill(level_layer, BOMB_X, BOMB_Y, BOMB_X + 31, BOMB_Y + 31, marker(97));
        rectfill(level_layer, BOMB_X, BOMB_Y + 32, BOMB_X + 31, BOMB_Y + 63, marker(4));
    }

    static void start_blast(int index, int32_t x, int32_t y, int32_t cell)
    {
        blasts[index] = {x, y, 0, FLAG_SET, cell};
    }

    // One frame: a clean back buffer, the blasts drawn, then advanced and
    // what they did played, as a pass's end does.
    static void frame()
    {
        clear_to_color(back_buffer, MASK_COLOUR);
        draw_blasts();
        advance_blasts();
        play_pass_events();
    }

    static int shown_at(int32_t world_x, int32_t world_y)
    {
        return getpixel(back_buffer, world_x - game.camera_x, world_y - game.camera_y);
    }
};

TEST_F(BlastTest, SingleBlastRunsItsSevenPicturesAndEndsOnTheTwentyEighthFrame)
{
    const int no_crater[] = {1};
    script_rand(no_crater, 1);
    start_blast(0, BOMB_X, BOMB_Y, BOMB_CELL);
    for (int n = 1; n <= 27; ++n) {
        SCOPED_TRACE(testing::Message() << "frame " << n);
        frame();
        // The picture shown is the one from before this frame's advance.
        EXPECT_EQ(shown_at(BOMB_X + 10, BOMB_Y + 10), blast_marker((n - 1) / 4));
        EXPECT_EQ(blasts[0].frame, n / 4);
        EXPECT_EQ(plays_of("zombiescream.ogg", 128), n >= 24 ? 1 : 0);
        EXPECT_EQ(tile_map[BOMB_CELL], CODE_BOMB);
        EXPECT_EQ(blasts[0].active, FLAG_SET);
    }
    const long long draws = rand_draws();
    frame();
    EXPECT_EQ(shown_at(BOMB_X + 10, BOMB_Y + 10), blast_marker(6));
    EXPECT_EQ(blasts[0].active, FLAG_CLEAR);
    EXPECT_EQ(blasts[0].cell, 0);
    EXPECT_EQ(tile_map[BOMB_CELL], CODE_EMPTY);
    EXPECT_EQ(getpixel(level_layer, BOMB_X + 10, BOMB_Y), MASK_COLOUR);
    EXPECT_EQ(getpixel(level_layer, BOMB_X + 10, BOMB_Y + 31), MASK_COLOUR);
    EXPECT_EQ(getpixel(level_layer, BOMB_X + 10, BOMB_Y + 32), marker(4));
    EXPECT_EQ(rand_draws() - draws, 1);
    EXPECT_EQ(plays_of("zombiescream.ogg"), 1);

    // Ended, it is neither drawn nor advanced.
    frame();
    EXPECT_EQ(shown_at(BOMB_X + 10, BOMB_Y + 10), MASK_COLOUR);
    EXPECT_EQ(blast_pacing_counter, 0);
}

TEST_F(BlastTest, CounterLeftFromEarlierBringsTheFirstAdvanceSooner)
{
    blast_pacing_counter = 2;
    start_blast(0, BOMB_X, BOMB_Y, BOMB_CELL);
    frame();
    EXPECT_EQ(blasts[0].frame, 0);
    frame();
    EXPECT_EQ(blasts[0].frame, 1);
}

TEST_F(BlastTest, OneBlastInFourLeavesACraterOnePixelLow)
{
    struct Case { int draws[2]; bool crater; int picture; };
    const Case cases[] = {{{4, 13}, true, 5}, {{0, 3}, true, 3}, {{2, 0}, false, 0}, {{7, 0}, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draws " << c.draws[0] << ", " << c.draws[1]);
        SetUp();
        script_rand(c.draws, 2);
        blast_pacing_counter = 3;
        blasts[3] = {BOMB_X, BOMB_Y, 6, FLAG_SET, BOMB_CELL};
        const long long draws = rand_draws();
        advance_blasts();
        play_pass_events();
        EXPECT_EQ(blasts[3].active, FLAG_CLEAR);
        EXPECT_EQ(rand_draws() - draws, c.crater ? 2 : 1);
        EXPECT_EQ(tile_map[BOMB_CELL], CODE_EMPTY);
        EXPECT_EQ(tile_map[BOMB_CELL + MAP_COLUMNS], 4);
        // The cell keeps one open row at its top; the crater's bottom row covers the cell below.
        EXPECT_EQ(getpixel(level_layer, BOMB_X + 5, BOMB_Y), MASK_COLOUR);
        const int crater = c.crater ? crater_marker(c.picture) : MASK_COLOUR;
        EXPECT_EQ(getpixel(level_layer, BOMB_X + 5, BOMB_Y + 1), crater);
        EXPECT_EQ(getpixel(level_layer, BOMB_X + 31, BOMB_Y + 31), crater);
        EXPECT_EQ(getpixel(level_layer, BOMB_X + 5, BOMB_Y + 32), c.crater ? crater : marker(4));
        EXPECT_EQ(getpixel(level_layer, BOMB_X + 5, BOMB_Y + 33), marker(4));
    }
}

TEST_F(BlastTest, TwoBlastsShareOneAdvancePerFourVisits)
{
    const int32_t other_cell = BOMB_CELL + 3;
    tile_map[other_cell] = CODE_BOMB;
    const int no_crater[] = {1, 1};
    script_rand(no_crater, 2);
    start_blast(0, BOMB_X + 96, BOMB_Y, other_cell);
    start_blast(1, BOMB_X, BOMB_Y, BOMB_CELL);
    // Every fourth visit falls on the second record: it takes every advance.
    for (int n = 1; n <= 13; ++n) {
        frame();
        EXPECT_EQ(blasts[0].frame, 0) << n;
        EXPECT_EQ(blasts[1].frame, n / 2) << n;
    }
    frame();
    EXPECT_EQ(blasts[1].active, FLAG_CLEAR);
    EXPECT_EQ(tile_map[BOMB_CELL], CODE_EMPTY);
    EXPECT_EQ(tile_map[other_cell], CODE_BOMB);
    EXPECT_EQ(blasts[0].frame, 0);
    // Alone now, the first one moves on every fourth frame.
    for (int n = 1; n <= 4; ++n)
        frame();
    EXPECT_EQ(blasts[0].frame, 1);
    EXPECT_EQ(shown_at(BOMB_X + 96, BOMB_Y), blast_marker(0));
}

TEST_F(BlastTest, OnlyCornersInsideTheViewAreDrawn)
{
    struct Case { int32_t dx, dy; int screen_x, screen_y; bool drawn; };
    const Case cases[] = {
        {0, 0, 0, 0, true},
        {799, 599, 799, 599, true},
        {-1, 100, 0, 100, false},      // 63 columns would show, but the corner is outside
        {100, -1, 100, 0, false},
        {-32, -32, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner at view + (" << c.dx << ", " << c.dy << ")");
        blasts[0] = {game.camera_x + c.dx, game.camera_y + c.dy, 2, FLAG_SET, BOMB_CELL};
        blast_pacing_counter = 0;
        frame();
        EXPECT_EQ(getpixel(back_buffer, c.screen_x, c.screen_y), c.drawn ? blast_marker(2) : MASK_COLOUR);
    }
    // At the right and bottom edges the corner passes and the picture is clipped
    // away entirely; every blast advances whether drawn or not.
    const int32_t edges[][2] = {{800, 0}, {0, 600}, {800, 600}, {-500, -500}, {5000, 5000}};
    for (const auto& edge : edges) {
        blasts[0] = {game.camera_x + edge[0], game.camera_y + edge[1], 2, FLAG_SET, BOMB_CELL};
        blast_pacing_counter = 3;
        frame();
        EXPECT_EQ(blasts[0].frame, 3);
    }
}

TEST_F(BlastTest, NewGameFreesRecordsAndKeepsTheirOtherFields)
{
    blasts[5] = {64, 96, 4, FLAG_SET, 777};
    blasts[127] = {32, 32, 1, FLAG_SET, 300};
    deactivate_blasts();
    EXPECT_EQ(blasts[5].active, FLAG_CLEAR);
    EXPECT_EQ(blasts[127].active, FLAG_CLEAR);
    EXPECT_EQ(blasts[5].cell, 777);
    EXPECT_EQ(blasts[5].frame, 4);
    EXPECT_EQ(blasts[127].x, 32);
    frame();
    EXPECT_EQ(blast_pacing_counter, 0);
}

}
