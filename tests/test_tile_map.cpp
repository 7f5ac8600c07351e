// Tests of the tile map: the initial level's layout, the cell lookups at the map's edges, and the code tests.
#include "support/game_fixture.h"
#include "world/tile_map.h"

namespace {

using TileMapTest = GameTest;

// Cells lie row after row, so row 24, column 0 is index 24 * 256 = 6144. Takes the row first,
// unlike the pixel lookups, which take x first, and checks no bounds.
int32_t code_at(int32_t row, int32_t column)
{
    return tile_map[row * MAP_COLUMNS + column];
}

// Scans the whole map, so a total equal to the number of cells a test names also proves there are
// no strays elsewhere.
int count_of(int32_t code)
{
    int count = 0;
    for (int32_t i = 0; i < MAP_CELLS; ++i)
        if (tile_map[i] == code)
            ++count;
    return count;
}

TEST_F(TileMapTest, InitialLevelHoldsTheItemsOfTheLayout)
{
    EXPECT_EQ(count_of(CODE_BOMB), 47);
    EXPECT_EQ(count_of(CODE_CHILLI), 13);
    // 96 is the lowest code that counts as an item (see CodeTests), yet the layout places none.
    EXPECT_EQ(count_of(96), 0);

    struct Run { int32_t row, first, last; };
    // Both ends of a run are included: 49 to 54 is six bombs.
    const Run buried_runs[] = {{28, 49, 54}, {27, 63, 65}, {20, 187, 190}, {24, 191, 194}, {27, 236, 240}};
    int buried = 0;
    for (const Run& run : buried_runs) {
        for (int32_t column = run.first; column <= run.last; ++column) {
            EXPECT_EQ(code_at(run.row, column), CODE_BOMB) << run.row << "," << column;
            ++buried;
        }
        // Earth closes the run on both sides and lies under it.
        EXPECT_TRUE(is_solid(code_at(run.row, run.first - 1)));
        EXPECT_TRUE(is_solid(code_at(run.row, run.last + 1)));
        EXPECT_TRUE(is_solid(code_at(run.row + 1, run.first)));
    }
    // 6 + 3 + 4 + 4 + 5 cells, so a mistyped limit in the table shows up here.
    EXPECT_EQ(buried, 22);
}

TEST_F(TileMapTest, InitialLevelHoldsThePictureAndTheSceneryObjects)
{
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 8; ++j) {
            // Codes run on row by row from 61 at the top left to 61 + 24 + 7 = 92 at the bottom
            // right; the top right cell would have been 68 but is empty.
            const int32_t expected = (i == 0 && j == 7) ? CODE_EMPTY : 61 + 8 * i + j;
            EXPECT_EQ(code_at(27 + i, 248 + j), expected) << "picture cell " << i << "," << j;
        }
    EXPECT_EQ(count_of(68), 0);
    // The picture stands on the bottom row's ground.
    for (int32_t column = 248; column < 256; ++column)
        EXPECT_EQ(code_at(31, column), 5);

    // Row and column of each object's top left cell; the object covers two by two cells.
    const int32_t scenery[][2] = {{15, 180}, {21, 149}, {21, 151}, {22, 2}, {22, 4}, {22, 76}, {22, 93}, {23, 61}};
    for (const auto& corner : scenery) {
        const int32_t row = corner[0], column = corner[1];
        EXPECT_EQ(code_at(row, column), 57) << row << "," << column;
        EXPECT_EQ(code_at(row, column + 1), 58);
        EXPECT_EQ(code_at(row + 1, column), 59);
        EXPECT_EQ(code_at(row + 1, column + 1), 60);
    }
    // Eight objects use each code once, so a count of eight leaves no part standing alone.
    for (int32_t code = 57; code <= 60; ++code)
        EXPECT_EQ(count_of(code), 8) << code;
}

TEST_F(TileMapTest, InitialLevelTerrain)
{
    // ASSERT stops at the first wrong cell instead of reporting up to 1536 of them.
    for (int32_t i = 0; i < 6 * MAP_COLUMNS; ++i)
        ASSERT_EQ(tile_map[i], CODE_EMPTY) << "cell " << i;
    // The hero starts on the grass of row 24 at the left end.
    EXPECT_EQ(code_at(23, 0), CODE_EMPTY);
    EXPECT_EQ(code_at(24, 0), 2);
    EXPECT_EQ(code_at(25, 0), 5);
    // The plateau, the step down and the bare bottom row of the right end.
    EXPECT_EQ(code_at(7, 207), 1);
    EXPECT_EQ(code_at(12, 243), 3);
    EXPECT_EQ(code_at(31, 244), 2);
    EXPECT_EQ(code_at(30, 244), CODE_EMPTY);
    // The bottom row holds ground everywhere; nothing lies outside the known codes.
    for (int32_t column = 0; column < MAP_COLUMNS; ++column)
        EXPECT_TRUE(is_solid(code_at(31, column))) << column;
    for (int32_t i = 0; i < MAP_CELLS; ++i) {
        const int32_t code = tile_map[i];
        // Codes 10 to 13 come from the world build and 15 from digging, so a fresh level holds
        // none of them.
        const bool known = (code >= 0 && code <= 6) || (code >= 57 && code <= 92) || code == CODE_BOMB || code == CODE_CHILLI;
        ASSERT_TRUE(known) << "cell " << i << " holds " << code;
    }
}

TEST_F(TileMapTest, LookupsAtTheEdgesOfTheMap)
{
    // The four corners get different codes, so a lookup that lands in the wrong corner is caught.
    tile_map[0] = 3;
    tile_map[MAP_COLUMNS - 1] = 4;
    tile_map[MAP_CELLS - MAP_COLUMNS] = 5;
    tile_map[MAP_CELLS - 1] = 6;
    // No cell holds this value, so getting it back proves the fallback was used.
    const int32_t OUTSIDE = 777;

    struct Probe { int32_t x, y; bool inside; int32_t index; };
    // Pixels divide by 32 to give cells: (33, 65) is column 1, row 2, index 2 * 256 + 1 = 513. At
    // -32 the quotient is -1, the first one outside.
    const Probe probes[] = {
        {0, 0, true, 0},
        {-1, -1, true, 0},                    // -1 / 32 truncates to 0
        {-31, -31, true, 0},
        {-32, 0, false, 0},
        {0, -32, false, 0},
        {8191, 0, true, 255},
        {8192, 0, false, 0},                  // would be row 1's first cell by index
        {0, 1023, true, MAP_CELLS - MAP_COLUMNS},
        {0, 1024, false, 0},
        {8191, 1023, true, MAP_CELLS - 1},
        {8192, 1024, false, 0},
        {-100000, 500, false, 0},
        {100, 2000000, false, 0},
        {33, 65, true, 2 * MAP_COLUMNS + 1},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
        EXPECT_EQ(cell_in_map(probe.x, probe.y), probe.inside);
        // The index is checked for inside points only: by plain arithmetic (8192, 0) would give
        // 256, a real cell of the wrong row.
        if (probe.inside) {
            EXPECT_EQ(cell_index(probe.x, probe.y), probe.index);
            EXPECT_EQ(tile_at(probe.x, probe.y, OUTSIDE), tile_map[probe.index]);
        } else {
            EXPECT_EQ(tile_at(probe.x, probe.y, OUTSIDE), OUTSIDE);
        }
    }
}

TEST_F(TileMapTest, CodeTests)
{
    struct Case { int32_t code; bool solid, occupied, item; };
    // 95 and 96 sit on either side of the line between solid and item. An occupied cell is one or
    // the other, never both. Compared unsigned, -1 would be a huge number and fall among the
    // items.
    const Case cases[] = {
        {0, false, false, false},
        {1, true, true, false},
        {5, true, true, false},
        {22, true, true, false},
        {95, true, true, false},
        {96, false, true, true},
        {CODE_BOMB, false, true, true},
        {CODE_CHILLI, false, true, true},
        {127, false, true, true},
        {-1, true, true, false},   // signed comparison
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(is_solid(c.code), c.solid);
        EXPECT_EQ(is_occupied(c.code), c.occupied);
        EXPECT_EQ(is_item(c.code), c.item);
    }
}

}
