// Tests of the world build: earth variants, decorations and their random draws,
// where each picture lands on the two layers, the restore for a new game, and
// the rows left sharing one blank row until drawn on.
#include <allegro.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/pass_events.h"
#include "core/random.h"
#include "media/blank_rows.h"
#include "media/images.h"
#include "play/pass_events_player.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "support/same_pixels.h"
#include "world/level.h"
#include "world/tile_map.h"
#include "world/world_build.h"

namespace {

// A colour of its own for each n from 0 to 255, none of them MASK_COLOUR.
int marker(int n)
{
    return makecol(n, 255 - n, 40);
}

bool pixel_is(BITMAP* layer, int x, int y, int colour)
{
    return getpixel(layer, x, y) == colour;
}

class WorldLayersTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Every tile picture gets a colour of its own (picture 0 stays transparent).
        for (int code = 1; code < TILE_IMAGE_COUNT; ++code)
            clear_to_color(tile_images[code], marker(code));
        std::memcpy(initial, tile_map, sizeof initial);
    }

    int32_t initial[MAP_CELLS];
};

// The backdrop picture (48..95) drawn 4 pixels low for a cell, or 0: it covers
// the lower part of the cell on the backdrop, which nothing else draws over.
int32_t backdrop_picture_of(int32_t cell)
{
    const int colour = getpixel(backdrop_layer, cell_left(cell) + 16, cell_top(cell) + 20);
    for (int32_t code = 48; code <= 95; ++code)
        if (colour == marker(code))
            return code;
    return 0;
}

TEST_F(WorldLayersTest, BuildKeepsTheLayoutButVariesEarthAndClearsBackdropCodes)
{
    build_world_layers();
    EXPECT_EQ(std::memcmp(tile_map_backup, initial, sizeof initial), 0);
    int variants[14] = {};
    for (int32_t i = 0; i < MAP_CELLS; ++i) {
        const int32_t before = initial[i], after = tile_map[i];
        SCOPED_TRACE(testing::Message() << "cell " << i << " held " << before);
        EXPECT_FALSE(after >= 48 && after <= 95);
        if (before == 5) {
            ASSERT_TRUE(after == 5 || (after >= 10 && after <= 13)) << after;
            ++variants[after];
        } else if (before >= 57 && before <= 92) {
            EXPECT_EQ(after, CODE_EMPTY);
        } else {
            EXPECT_EQ(after, before);
        }
    }
    // 2653 interior cells, one in five each way.
    for (int32_t code : {5, 10, 11, 12, 13})
        EXPECT_GT(variants[code], 400) << code;
}

TEST_F(WorldLayersTest, DecorationsGrowOnlyWhereTheRulesAllow)
{
    build_world_layers();
    int decorations = 0;
    bool kinds_seen[4] = {};
    for (int32_t i = 0; i < MAP_CELLS; ++i) {
        const int32_t code = backdrop_picture_of(i);
        if (code == 0 || (code >= 57 && initial[i] == code))
            continue;
        SCOPED_TRACE(testing::Message() << "decoration in cell " << i);
        ++decorations;
        kinds_seen[code - 48] = true;
        ASSERT_LE(code, 51);
        ASSERT_LT(i, MAP_CELLS - MAP_COLUMNS);
        EXPECT_EQ(initial[i], CODE_EMPTY);
        EXPECT_EQ(initial[i + MAP_COLUMNS], 2);
        // The cell to its right was empty, or a backdrop picture already cleared.
        EXPECT_TRUE(initial[i + 1] == CODE_EMPTY || (initial[i + 1] >= 57 && initial[i + 1] <= 92));
        EXPECT_EQ(tile_map[i], CODE_EMPTY);
        // Drawn 4 pixels lower, into the top of the grass cell below.
        EXPECT_TRUE(pixel_is(backdrop_layer, cell_left(i), cell_top(i) + 4, marker(code)));
        EXPECT_TRUE(pixel_is(backdrop_layer, cell_left(i) + 31, cell_top(i) + 35, marker(code)));
        EXPECT_FALSE(pixel_is(backdrop_layer, cell_left(i), cell_top(i) + 36, marker(code)));
    }
    EXPECT_GT(decorations, 5);
    for (bool seen : kinds_seen)
        EXPECT_TRUE(seen);
}

// Row 31 holds middle grass in columns 0..127 and interior earth in 128..255,
// everything else is empty: the draws are those of the bottom row (a variant
// draw then a decoration test for each earth cell, a test for each grass
// cell), then row 30 (a test per cell, a kind draw after each test that passes
// above grass), then one test per cell for the rest.
TEST_F(WorldLayersTest, RandomDrawsComeInTheirOrderPerCell)
{
    std::memset(tile_map, 0, sizeof tile_map);
    const int32_t bottom = MAP_CELLS - MAP_COLUMNS;
    for (int32_t column = 0; column < MAP_COLUMNS; ++column)
        tile_map[bottom + column] = column < 128 ? 2 : 5;

    SavedRandom start;
    save_random(start);
    std::vector<int> sequence(20000);
    for (int& value : sequence)
        value = game_rand();
    restore_random(start);
    const long long draws_before = rand_draws();
    build_world_layers();

    size_t next = 0;
    for (int32_t column = MAP_COLUMNS - 1; column >= 0; --column) {
        if (column >= 128) {
            const int choice = sequence[next++] % 5;
            EXPECT_EQ(tile_map[bottom + column], choice == 0 ? 5 : 9 + choice) << column;
        } else {
            EXPECT_EQ(tile_map[bottom + column], 2);
        }
        ++next;  // the decoration test, which the bottom row always fails
    }
    int decorations = 0;
    for (int32_t column = MAP_COLUMNS - 1; column >= 0; --column) {
        const int32_t cell = bottom - MAP_COLUMNS + column;
        int32_t expected = 0;
        if ((sequence[next++] & 3) == 0 && column < 128) {
            const int kind = sequence[next++] % 5;
            expected = kind <= 3 ? 48 + kind : 0;
        }
        decorations += expected != 0;
        EXPECT_EQ(backdrop_picture_of(cell), expected) << "row 30 column " << column;
        EXPECT_EQ(tile_map[cell], CODE_EMPTY);
    }
    next += MAP_CELLS - 2 * MAP_COLUMNS;
    EXPECT_EQ(rand_draws() - draws_before, static_cast<long long>(next));
    EXPECT_GT(decorations, 3);
}

TEST_F(WorldLayersTest, PicturesLandOnTheirLayers)
{
    build_world_layers();
    const int sky = MASK_COLOUR;
    struct Expect { int32_t row, column; int level, backdrop; };
    const Expect cells[] = {
        {24, 0, marker(2), marker(26)},          // grass top
        {24, 25, marker(5), marker(25)},         // interior earth, plain or a variant
        {28, 49, marker(97), marker(25)},        // bomb buried in earth
        {23, 18, marker(97), sky},               // bomb lying on the grass
        {23, 31, marker(98), sky},               // chilli lying on the grass
        {5, 0, sky, sky},                        // open sky
    };
    for (const Expect& e : cells) {
        SCOPED_TRACE(testing::Message() << "row " << e.row << " column " << e.column);
        const int32_t cell = e.row * MAP_COLUMNS + e.column;
        const int x = cell_left(cell) + 16, y = cell_top(cell) + 16;
        int level = e.level;
        if (initial[cell] == 5)
            level = marker(tile_map[cell]);
        EXPECT_TRUE(pixel_is(level_layer, x, y, level));
        EXPECT_TRUE(pixel_is(backdrop_layer, x, y, e.backdrop));
    }

    // A scenery object stands 4 pixels low on the backdrop; its cells are left
    // empty in the map and transparent in front.
    const int32_t top_left = 22 * MAP_COLUMNS + 2;
    EXPECT_EQ(tile_map[top_left], CODE_EMPTY);
    EXPECT_TRUE(pixel_is(level_layer, 64 + 16, 704 + 16, sky));
    EXPECT_TRUE(pixel_is(backdrop_layer, 64, 704 + 3, sky));
    EXPECT_TRUE(pixel_is(backdrop_layer, 64, 704 + 4, marker(57)));
    EXPECT_TRUE(pixel_is(backdrop_layer, 64 + 32, 704 + 4, marker(58)));
    // Its bottom half covers the top 4 rows of the grass backdrop below.
    EXPECT_TRUE(pixel_is(backdrop_layer, 64, 768 + 3, marker(59)));
    EXPECT_TRUE(pixel_is(backdrop_layer, 64 + 63, 768 + 3, marker(60)));
    EXPECT_TRUE(pixel_is(backdrop_layer, 64, 768 + 4, marker(26)));
    EXPECT_TRUE(pixel_is(level_layer, 64, 768 + 3, marker(2)));

    // The end picture, with its empty top-right cell.
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 8; ++j) {
            const int x = (248 + j) * TILE_SIZE + 16, y = (27 + i) * TILE_SIZE + 4 + 16;
            const int expected = (i == 0 && j == 7) ? sky : marker(61 + 8 * i + j);
            EXPECT_TRUE(pixel_is(backdrop_layer, x, y, expected)) << i << "," << j;
        }
    EXPECT_TRUE(pixel_is(backdrop_layer, 248 * TILE_SIZE, 31 * TILE_SIZE + 3, marker(85)));
}

// A hand-made column shows which item cells get the earth backdrop.
TEST_F(WorldLayersTest, EarthBackdropBehindItemsOnlyAboveEarthAndDigStages)
{
    std::memset(tile_map, 0, sizeof tile_map);
    struct Case { int32_t below; bool earth_behind; };
    const Case cases[] = {{4, true}, {6, true}, {13, true}, {18, true}, {2, false}, {19, false}, {CODE_BOMB, false}, {0, false}};
    int32_t column = 10;
    for (const Case& c : cases) {
        tile_map[10 * MAP_COLUMNS + column] = CODE_CHILLI;
        tile_map[11 * MAP_COLUMNS + column] = c.below;
        column += 2;
    }
    tile_map[MAP_CELLS - 1] = CODE_BOMB;  // bottom row: nothing below to look at
    build_world_layers();
    column = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "above code " << c.below);
        const int x = column * TILE_SIZE + 16;
        EXPECT_TRUE(pixel_is(level_layer, x, 10 * TILE_SIZE + 16, marker(98)));
        EXPECT_EQ(pixel_is(backdrop_layer, x, 10 * TILE_SIZE + 16, marker(25)), c.earth_behind);
        column += 2;
    }
    EXPECT_TRUE(pixel_is(backdrop_layer, WORLD_WIDTH - 16, WORLD_HEIGHT - 16, MASK_COLOUR));
}

TEST_F(WorldLayersTest, RestoreBringsBackTheInitialWorldOnCleanLayers)
{
    build_world_layers();
    const int32_t grass = 24 * MAP_COLUMNS + 3;
    tile_map[grass] = CODE_EMPTY;
    tile_map[2 * MAP_COLUMNS] = CODE_BOMB;
    own_rows(level_layer, 0, 32);
    own_rows(backdrop_layer, 0, 32);
    rectfill(level_layer, 0, 0, 31, 31, marker(3));
    rectfill(backdrop_layer, 0, 0, 31, 31, marker(3));
    blit(tile_images[0], level_layer, 0, 0, 3 * TILE_SIZE, 24 * TILE_SIZE, TILE_SIZE, TILE_SIZE);

    restore_world();
    start_world_layers(true);
    EXPECT_EQ(std::memcmp(tile_map_backup, initial, sizeof initial), 0);
    EXPECT_EQ(tile_map[grass], 2);
    EXPECT_EQ(tile_map[2 * MAP_COLUMNS], CODE_EMPTY);
    EXPECT_TRUE(pixel_is(level_layer, 3 * TILE_SIZE + 16, 24 * TILE_SIZE + 16, marker(2)));
    EXPECT_TRUE(pixel_is(level_layer, 2 * TILE_SIZE + 16, 2 * TILE_SIZE + 16, MASK_COLOUR));
    EXPECT_TRUE(pixel_is(level_layer, 5, 5, MASK_COLOUR));
    EXPECT_TRUE(pixel_is(backdrop_layer, 5, 5, MASK_COLOUR));
}

// Whether two layers hold the same pixels, row by row.
bool same_rows(BITMAP* a, BITMAP* b)
{
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(a->line[y], b->line[y], static_cast<size_t>(a->w) * sizeof(uint32_t)) != 0)
            return false;
    return true;
}

// The changes of a game's play, each played as a pass plays it: cells dug
// and set again, a crater painted; past the log's end too, when there are
// more than it holds.
void play_on_layers(int drawings)
{
    for (int d = 0; d < drawings; ++d) {
        const int32_t cell = 25 * MAP_COLUMNS + d % 200;
        if (d % 3 == 2)
            note_crater(d % CRATER_KINDS, cell_left(cell) + 5, cell_top(cell) + 3);
        else
            change_cell(cell, d % 3 == 0 ? CODE_EMPTY : CODE_BOMB, d % 3 != 0);
        play_pass_events();
    }
}

// A game run unseen settles its map at once and leaves the pictures to the
// first picture composed: the rules meet the same map and random numbers,
// and the layers, drawn then, hold the pixels a build drawn at once would have.
TEST_F(WorldLayersTest, ABuildLeftWaitingSettlesTheMapAndDrawsTheSamePixelsLater)
{
    SavedRandom start;
    save_random(start);
    BITMAP* const drawn_level = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
    BITMAP* const drawn_backdrop = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
    std::vector<int32_t> drawn_map(MAP_CELLS);
    for (const int drawings : {0, 7, LAYER_LOG_SIZE + 5}) {
        SCOPED_TRACE(testing::Message() << drawings << " drawings");
        std::memcpy(tile_map, initial, sizeof tile_map);
        restore_random(start);
        build_world_layers();
        play_on_layers(drawings);
        blit(level_layer, drawn_level, 0, 0, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
        blit(backdrop_layer, drawn_backdrop, 0, 0, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
        std::memcpy(drawn_map.data(), tile_map, sizeof tile_map);
        const int32_t next_draw = game_rand();

        blank_every_row(level_layer);
        blank_every_row(backdrop_layer);
        std::memcpy(tile_map, initial, sizeof tile_map);
        restore_random(start);
        build_world_layers(false);
        play_on_layers(drawings);
        EXPECT_EQ(std::memcmp(tile_map, drawn_map.data(), sizeof tile_map), 0);
        // Only a log run past its end draws while it waits.
        EXPECT_EQ(same_rows(level_layer, drawn_level), drawings > LAYER_LOG_SIZE);
        const uint32_t changes_before = world_layers_changes();
        draw_world_layers();
        EXPECT_EQ(world_layers_changes() != changes_before, drawings <= LAYER_LOG_SIZE);
        EXPECT_TRUE(same_rows(level_layer, drawn_level));
        EXPECT_TRUE(same_rows(backdrop_layer, drawn_backdrop));
        EXPECT_TRUE(blocks_up_to_date(level_blocks));
        EXPECT_TRUE(blocks_up_to_date(backdrop_blocks));
        EXPECT_EQ(std::memcmp(tile_map, drawn_map.data(), sizeof tile_map), 0);
        EXPECT_EQ(game_rand(), next_draw);
    }
    destroy_bitmap(drawn_level);
    destroy_bitmap(drawn_backdrop);
}

// A viewer's jump draws the layers of a saved moment again from the build's
// map and the log: the pixels of that moment, whatever was drawn after it,
// with no random number drawn and the map left as the rules have it.
TEST_F(WorldLayersTest, RestoredLayersHoldTheSavedMomentsPixelsAndMoveNeitherMapNorRandomNumbers)
{
    BITMAP* const saved_level = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
    BITMAP* const saved_backdrop = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
    build_world_layers();
    play_on_layers(40);
    SavedWorldLayers saved;
    save_world_layers(saved);
    blit(level_layer, saved_level, 0, 0, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
    blit(backdrop_layer, saved_backdrop, 0, 0, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
    play_on_layers(301);  // other cells and craters over the same row

    std::vector<int32_t> map_before(tile_map, tile_map + MAP_CELLS);
    const long long draws = rand_draws();
    const uint32_t changes_before = world_layers_changes();
    ASSERT_TRUE(world_layers_restorable(saved));
    restore_world_layers(saved);
    EXPECT_TRUE(same_rows(level_layer, saved_level));
    EXPECT_TRUE(same_rows(backdrop_layer, saved_backdrop));
    EXPECT_TRUE(blocks_up_to_date(level_blocks));
    EXPECT_NE(world_layers_changes(), changes_before);
    EXPECT_EQ(rand_draws(), draws);
    EXPECT_EQ(std::vector<int32_t>(tile_map, tile_map + MAP_CELLS), map_before);
    // The log ends with the saved moment: what is drawn next follows it.
    SavedWorldLayers after;
    save_world_layers(after);
    EXPECT_EQ(after.drawings, saved.drawings);
    destroy_bitmap(saved_level);
    destroy_bitmap(saved_backdrop);
}

// The first pixel row a build of the level may draw into: the top of the tile
// row above the level's first, where decorations can grow.
constexpr int FIRST_DRAWN_ROW = (LEVEL_FIRST_ROW - 1) * TILE_SIZE;

// Against the same build (the same random draws) made onto sub-pictures of
// plain pictures, which never share rows.
class BlankRowsTest : public WorldLayersTest {
protected:
    void SetUp() override
    {
        WorldLayersTest::SetUp();
        save_random(start);
        plain_level = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
        plain_backdrop = create_bitmap(WORLD_WIDTH, WORLD_HEIGHT);
    }

    void TearDown() override
    {
        destroy_bitmap(plain_level);
        destroy_bitmap(plain_backdrop);
    }

    void build_initial_world()
    {
        std::memcpy(tile_map, initial, sizeof tile_map);
        restore_random(start);
        build_world_layers();
    }

    // The plain build first, so that the block masks are left describing the game's layers.
    void build_both()
    {
        BITMAP* const game_level = level_layer;
        BITMAP* const game_backdrop = backdrop_layer;
        level_layer = create_sub_bitmap(plain_level, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
        backdrop_layer = create_sub_bitmap(plain_backdrop, 0, 0, WORLD_WIDTH, WORLD_HEIGHT);
        build_initial_world();
        destroy_bitmap(level_layer);
        destroy_bitmap(backdrop_layer);
        level_layer = game_level;
        backdrop_layer = game_backdrop;
        build_initial_world();
    }

    // Each layer's rows share the blank row (the backdrop's top row, blank
    // in every build here) where its predicate says; both show the plain pixels.
    void expect_as_plain(bool (*level_blank)(int y), bool (*backdrop_blank)(int y))
    {
        const unsigned char* const blank = backdrop_layer->line[0];
        for (int y = 0; y < WORLD_HEIGHT; ++y) {
            EXPECT_EQ(level_layer->line[y] == blank, level_blank(y)) << "row " << y;
            EXPECT_EQ(backdrop_layer->line[y] == blank, backdrop_blank(y)) << "row " << y;
        }
        EXPECT_TRUE(same_pixels(level_layer, plain_level));
        EXPECT_TRUE(same_pixels(backdrop_layer, plain_backdrop));
    }

    BITMAP* plain_level = nullptr;
    BITMAP* plain_backdrop = nullptr;
    SavedRandom start;  // both builds draw from here
};

bool above_first_drawn_row(int y)
{
    return y < FIRST_DRAWN_ROW;
}

TEST_F(BlankRowsTest, TheBuildSharesOneBlankRowAboveTheLevelAndDrawsAsAPlainBuild)
{
    build_both();
    expect_as_plain(above_first_drawn_row, above_first_drawn_row);
}

// A scenery picture alone in the map: it stands 4 pixels into the row below,
// which has no cell of its own.
TEST_F(BlankRowsTest, ACellsRowAndTheRowsBesideItGetMemoryOfTheirOwn)
{
    std::memset(initial, 0, sizeof initial);
    initial[10 * MAP_COLUMNS + 5] = 57;
    build_both();
    const auto outside_rows_9_to_11 = [](int y) { return y < 9 * TILE_SIZE || y >= 12 * TILE_SIZE; };
    expect_as_plain(outside_rows_9_to_11, outside_rows_9_to_11);
}

// A cell changed in tile row 1 (pixel rows 32..63), and a crater reaching
// past the world's top right corner (rows 0..23).
TEST_F(BlankRowsTest, DrawingGivesBackOnlyTheRowsItTouchesAndARebuildSharesThemAgain)
{
    build_both();
    const int32_t cell = MAP_COLUMNS + 3;
    repaint_cell(cell, CODE_CHILLI, false);
    blit(tile_images[CODE_CHILLI], plain_level, 0, 0, cell_left(cell), cell_top(cell), TILE_SIZE, TILE_SIZE);
    BITMAP* const crater = crater_images[0];
    paint_crater(0, WORLD_WIDTH - 16, -8);
    blit(crater, plain_level, 0, 0, WORLD_WIDTH - 16, -8, crater->w, crater->h);
    expect_as_plain([](int y) { return y < FIRST_DRAWN_ROW && !(y < 24 || (y >= 32 && y < 64)); },
                    above_first_drawn_row);

    build_both();
    expect_as_plain(above_first_drawn_row, above_first_drawn_row);
}

}
