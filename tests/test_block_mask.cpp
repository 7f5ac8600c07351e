// Tests of drawing by blocks: the same pixels as one masked_blit, and block
// masks that stay current while the world changes.
#include <allegro.h>

#include "core/game_state.h"
#include "core/pass_events.h"
#include "media/block_mask.h"
#include "media/images.h"
#include "play/pass_events_player.h"
#include "play/play.h"
#include "render/scenery.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "support/same_pixels.h"
#include "world/tile_map.h"
#include "world/world_build.h"

namespace {

// 100x70: blocks that are empty, solid, mixed, and narrower and lower at the
// right and bottom edges.
BITMAP* make_picture()
{
    BITMAP* picture = create_bitmap(100, 70);
    clear_to_color(picture, MASK_COLOUR);
    rectfill(picture, 32, 0, 63, 31, makecol(10, 200, 30));  // solid block (1, 0)
    for (int y = 0; y < 70; y += 3)
        putpixel(picture, 70 + y % 29, y, makecol(200, 20, 20));  // mixed blocks in column 2 and 3
    rectfill(picture, 0, 64, 99, 69, makecol(40, 40, 200));      // a low solid strip along the bottom
    rectfill(picture, 96, 32, 99, 63, makecol(90, 90, 9));        // the narrow last column, solid
    return picture;
}

// Only a whole solid block hides what lies under it: not a mixed or empty
// one, not the solid strips cut short by the picture's edges, nothing outside.
TEST_F(GameTest, OnlyWholeSolidBlocksHide)
{
    BITMAP* picture = make_picture();
    static BlockMask mask;
    classify_blocks(mask, picture);
    const struct {
        int column, row;
        bool hides;
    } cases[] = {
        {1, 0, true}, {0, 0, false}, {2, 0, false}, {1, 2, false}, {3, 1, false}, {-1, 0, false}, {1, -1, false},
        {4, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(block_hides(mask, c.column, c.row), c.hides) << c.column << "," << c.row;
    destroy_bitmap(picture);
}

TEST_F(GameTest, DrawingByBlocksGivesTheSamePixelsAsOneMaskedBlit)
{
    BITMAP* picture = make_picture();
    static BlockMask mask;
    classify_blocks(mask, picture);
    EXPECT_EQ(mask.columns, 4);
    EXPECT_EQ(mask.rows, 3);
    EXPECT_EQ(mask.kinds[0], BLOCK_EMPTY);
    EXPECT_EQ(mask.kinds[1], BLOCK_SOLID);
    EXPECT_EQ(mask.kinds[2], BLOCK_MIXED);
    EXPECT_EQ(mask.kinds[4 + 3], BLOCK_SOLID);  // the 4-pixel-wide last column

    BITMAP* expected = create_bitmap(120, 90);
    BITMAP* drawn = create_bitmap(120, 90);
    struct Case {
        int source_x, source_y, target_x, target_y, width, height;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 100, 70},     {5, 7, 3, 2, 90, 60},     {31, 33, 0, 0, 40, 40}, {-10, -5, 0, 0, 60, 60},
        {50, 40, 80, 70, 100, 100}, {0, 0, -20, -10, 100, 70}, {99, 69, 1, 1, 5, 5},   {100, 0, 0, 0, 10, 10},
    };
    for (const Case& c : cases) {
        clear_to_color(expected, makecol(1, 2, 3));
        clear_to_color(drawn, makecol(1, 2, 3));
        masked_blit(picture, expected, c.source_x, c.source_y, c.target_x, c.target_y, c.width, c.height);
        masked_blit_blocks(mask, drawn, c.source_x, c.source_y, c.target_x, c.target_y, c.width, c.height);
        EXPECT_TRUE(same_pixels(expected, drawn)) << c.source_x << "," << c.source_y << " to " << c.target_x << ","
                                                  << c.target_y;
    }
    destroy_bitmap(expected);
    destroy_bitmap(drawn);
    destroy_bitmap(picture);
}

TEST_F(GameTest, TheLayersBlockMasksFollowEveryChangeToTheWorld)
{
    start_game();
    ASSERT_TRUE(blocks_up_to_date(level_blocks));
    ASSERT_TRUE(blocks_up_to_date(backdrop_blocks));
    // A dig stage, a cleared cell, an item dropped over a dug cell, a crater off the grid.
    const int32_t earth = 25 * MAP_COLUMNS + 40;
    change_cell(earth, 17, false);
    change_cell(earth - 1, CODE_EMPTY, false);
    change_cell(earth - MAP_COLUMNS, CODE_BOMB, true);
    note_crater(3, 41 * TILE_SIZE, 24 * TILE_SIZE + 1);
    play_pass_events();
    EXPECT_TRUE(blocks_up_to_date(level_blocks));

    // The frame drawn by blocks is the frame one masked_blit per layer would give.
    BITMAP* expected = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    const int cameras[][2] = {{800, 424}, {0, 0}, {1037, 333}, {7392, 424}};
    for (const auto& camera : cameras) {
        game.camera_x = camera[0];
        game.camera_y = camera[1];
        clear_to_color(back_buffer, makecol(7, 8, 9));
        clear_to_color(expected, makecol(7, 8, 9));
        masked_blit(backdrop_layer, expected, game.camera_x, game.camera_y, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        masked_blit(level_layer, expected, game.camera_x, game.camera_y, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        draw_world_layers(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        EXPECT_TRUE(same_pixels(expected, back_buffer)) << camera[0] << "," << camera[1];
    }
    destroy_bitmap(expected);
}

}  // namespace
