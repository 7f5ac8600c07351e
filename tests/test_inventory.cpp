// Tests of items and the inventory: pick-up, the menu's keys, the drop and the panel.
#include <allegro.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/hold.h"
#include "hero/inventory.h"
#include "media/blank_rows.h"
#include "media/images.h"
#include "media/sounds.h"
#include "media/sprite_runs.h"
#include "platform/input_devices.h"
#include "play/pass_events_player.h"
#include "render/inventory_panel.h"
#include "support/hero_fixture.h"
#include "world/tile_map.h"

namespace {

// The cell the hero stands in at the start, and the one under his feet.
constexpr int32_t HERO_CELL = (GROUND_ROW - 1) * MAP_COLUMNS + START_COLUMN;
constexpr int32_t GROUND_CELL = GROUND_ROW * MAP_COLUMNS + START_COLUMN;

using Sounds = std::vector<std::string>;
const std::string CLICK = "click.ogg@128";
const std::string DROP = "drop.ogg@128";
const std::string PICKUP = "pickup.ogg@128";

class InventoryTest : public HeroTest {
protected:
    void fill_inventory(std::initializer_list<int32_t> items)
    {
        std::fill(inventory, inventory + INVENTORY_SLOTS, 0);
        std::copy(items.begin(), items.end(), inventory);
    }

    // Opens the menu and fires SPACE in it on this frame.
    void drop_now()
    {
        game.inventory_open = FLAG_SET;
        game.menu_key_counters[MENU_KEY_SPACE] = HOLD_FRAMES_LIMIT;
        hold_now({KEY_SPACE});
        handle_inventory_menu_input();
        play_pass_events();
        release_all_keys();
    }
};

TEST_F(InventoryTest, AnItemInTheHerosCellGoesIntoTheFirstFreeSlot)
{
    fill_inventory({ITEM_CHILLI, ITEM_BOMB});
    tile_map[HERO_CELL] = CODE_BOMB;
    own_rows(level_layer, (GROUND_ROW - 1) * 32, 32);
    blit(tile_images[CODE_BOMB], level_layer, 0, 0, START_COLUMN * 32, (GROUND_ROW - 1) * 32, 32, 32);
    rectfill(level_layer, START_COLUMN * 32, (GROUND_ROW - 1) * 32, START_COLUMN * 32 + 31,
             (GROUND_ROW - 1) * 32 + 31, makecol(1, 2, 3));
    check_pickup();
    play_pass_events();
    EXPECT_EQ(inventory[2], ITEM_BOMB);
    EXPECT_EQ(inventory[3], 0);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_EMPTY);
    EXPECT_EQ(getpixel(level_layer, START_COLUMN * 32 + 16, (GROUND_ROW - 1) * 32 + 16), MASK_COLOUR);
    EXPECT_EQ(played_sounds(), Sounds{PICKUP});
    EXPECT_EQ(game.last_pickup_cell, HERO_CELL);

    // His cell holds his bottom-centre pixel: an item in the row below his feet is not his.
    tile_map[GROUND_CELL] = CODE_CHILLI;
    check_pickup();
    play_pass_events();
    EXPECT_EQ(inventory[3], 0);
}

TEST_F(InventoryTest, AFullInventoryLeavesTheItemLyingAndTheHeroWalksOverIt)
{
    for (int32_t& slot : inventory)
        slot = ITEM_CHILLI;
    cell_at(START_COLUMN + 2, GROUND_ROW - 1) = CODE_BOMB;
    play_passes(100, {KEY_RIGHT});
    EXPECT_EQ(world_x(), START_X + 150);  // past the bomb, never slowed
    EXPECT_EQ(cell_at(START_COLUMN + 2, GROUND_ROW - 1), CODE_BOMB);
    EXPECT_EQ(plays_of("pickup.ogg"), 0);
    for (int32_t slot : inventory)
        EXPECT_EQ(slot, ITEM_CHILLI);
}

TEST_F(InventoryTest, ADroppedItemStaysWhileTheHeroStaysInItsCellAndIsTakenBackLater)
{
    fill_inventory({ITEM_BOMB});
    check_pickup();
    play_pass_events();
    drop_now();
    EXPECT_EQ(tile_map[HERO_CELL], CODE_BOMB);
    EXPECT_EQ(game.last_drop_cell, HERO_CELL);
    play_passes(20);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_BOMB);
    EXPECT_EQ(inventory[0], 0);
    // Into the next cell and back.
    play_passes(40, {KEY_RIGHT});
    EXPECT_EQ(game.last_pickup_cell, HERO_CELL + 1);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_BOMB);
    play_passes(40, {KEY_LEFT});
    EXPECT_EQ(tile_map[HERO_CELL], CODE_EMPTY);
    EXPECT_EQ(inventory[0], ITEM_BOMB);
    EXPECT_EQ(plays_of("pickup.ogg"), 1);
}

TEST_F(InventoryTest, ADropFromSlotZeroOfAFullInventoryShiftsTheRest)
{
    for (int32_t slot = 0; slot < INVENTORY_SLOTS; ++slot)
        inventory[slot] = slot + 1;
    tile_map[HERO_CELL] = CODE_CHILLI;  // left lying when the inventory was full: replaced
    clear_to_color(tile_images[CODE_BOMB], makecol(9, 9, 9));
    drop_now();
    EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_BOMB);
    EXPECT_EQ(getpixel(level_layer, START_COLUMN * 32 + 5, (GROUND_ROW - 1) * 32 + 5), makecol(9, 9, 9));
    for (int32_t slot = 0; slot < INVENTORY_SLOTS - 1; ++slot)
        EXPECT_EQ(inventory[slot], slot + 2);
    EXPECT_EQ(inventory[15], 0);
    EXPECT_EQ(game.inventory_cursor, 0);  // now on the next item
    EXPECT_EQ(played_sounds(), (Sounds{DROP, CLICK}));

    // From the middle: the later slots close the gap.
    fill_inventory({1, 2, 1, 2});
    game.inventory_cursor = 1;
    game.inventory_cursor_x = 280;
    drop_now();
    EXPECT_EQ(tile_map[HERO_CELL], CODE_CHILLI);
    EXPECT_EQ(std::vector<int32_t>(inventory, inventory + 4), (std::vector<int32_t>{1, 1, 2, 0}));
}

TEST_F(InventoryTest, ARefusedDropClicksClosesTheMenuAndKeepsTheItem)
{
    enum Refusal { EMPTY_SLOT, NOTHING_UNDERFOOT, RISING_JUMP };
    for (Refusal refusal : {EMPTY_SLOT, NOTHING_UNDERFOOT, RISING_JUMP}) {
        SetUp();
        fill_inventory({ITEM_BOMB});
        if (refusal == EMPTY_SLOT) {
            game.inventory_cursor = 1;
            game.inventory_cursor_x = 280;
        }
        if (refusal == NOTHING_UNDERFOOT)
            place_hero(START_X, STANDING_Y - 40);
        if (refusal == RISING_JUMP)
            game.jump_frames = 5;
        const int32_t cell = hero_cell();
        drop_now();
        SCOPED_TRACE(refusal);
        EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
        EXPECT_EQ(played_sounds(), Sounds{CLICK});
        EXPECT_EQ(inventory[0], ITEM_BOMB);
        EXPECT_EQ(tile_map[cell], CODE_EMPTY);
    }
}

TEST_F(InventoryTest, AtTheLowestScreenPositionADropNeedsNothingUnderfoot)
{
    game.camera_y = 0;
    game.hero_y = HERO_MAX_Y;  // world y 568: rows 18 and 19 are empty
    fill_inventory({ITEM_CHILLI});
    drop_now();
    EXPECT_EQ(cell_at(START_COLUMN, 18), CODE_CHILLI);
    EXPECT_EQ(played_sounds(), (Sounds{DROP, CLICK}));
}

TEST_F(InventoryTest, SpaceHeldOpensTheMenuOnTheEighthFrameAndDropsOnTheSixteenth)
{
    fill_inventory({ITEM_BOMB, ITEM_CHILLI});
    for (int frame = 1; frame <= 16; ++frame) {
        play_passes(1, {KEY_SPACE});
        const bool open = frame >= 8 && frame < 16;
        ASSERT_EQ(game.inventory_open, open ? FLAG_SET : FLAG_CLEAR) << "frame " << frame;
        ASSERT_EQ(tile_map[HERO_CELL], frame < 16 ? CODE_EMPTY : CODE_BOMB) << "frame " << frame;
    }
    EXPECT_EQ(inventory[0], ITEM_CHILLI);
    EXPECT_EQ(game.inventory_open_repeat, 0);
    EXPECT_EQ(game.menu_key_counters[MENU_KEY_SPACE], 0);
    // The next frames leave it lying: he has not moved out of its cell.
    play_passes(3);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_BOMB);
}

TEST_F(InventoryTest, HeldSpaceCountsAcrossPressesAndTheWalkingKeysStillActThatFrame)
{
    game.inventory_open_repeat = 5;
    play_passes(2, {KEY_SPACE});
    EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
    play_passes(5);
    play_passes(1, {KEY_SPACE, KEY_RIGHT});
    EXPECT_EQ(game.inventory_open, FLAG_SET);
    EXPECT_EQ(world_x(), START_X + 1);
}

struct CursorCase {
    std::initializer_list<int> keys;
    int32_t x, y;             // cursor before
    int32_t new_x, new_y;     // after
    int clicks;
};

TEST_F(InventoryTest, ArrowsMoveTheCursorInsideTheGridAndClickOnEveryFiring)
{
    const CursorCase cases[] = {
        {{KEY_RIGHT}, 352, 230, 424, 230, 1},
        {{KEY_RIGHT}, 424, 230, 424, 230, 1},  // right-hand column: click, stay
        {{KEY_LEFT}, 280, 302, 208, 302, 1},
        {{KEY_LEFT}, 208, 302, 208, 302, 1},
        {{KEY_UP}, 280, 230, 280, 158, 1},
        {{KEY_UP}, 280, 158, 280, 158, 1},
        {{KEY_DOWN}, 280, 302, 280, 374, 1},
        {{KEY_DOWN}, 280, 374, 280, 374, 1},
        // RIGHT is read before LEFT, UP before DOWN.
        {{KEY_RIGHT, KEY_LEFT}, 424, 158, 352, 158, 2},
        {{KEY_UP, KEY_DOWN}, 208, 374, 208, 374, 2},
    };
    for (const CursorCase& c : cases) {
        SetUp();
        game.inventory_open = FLAG_SET;
        game.inventory_cursor_x = c.x;
        game.inventory_cursor_y = c.y;
        game.inventory_cursor = (c.x - 208) / 72 + 4 * ((c.y - 158) / 72);
        for (int32_t& counter : game.menu_key_counters)
            counter = HOLD_FRAMES_LIMIT - 1;
        // The first frame only counts; the second fires.
        play_passes(1, c.keys);
        EXPECT_EQ(plays_of("click.ogg"), 0);
        play_passes(1, c.keys);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(game.inventory_cursor_x, c.new_x);
        EXPECT_EQ(game.inventory_cursor_y, c.new_y);
        EXPECT_EQ(game.inventory_cursor, (c.new_x - 208) / 72 + 4 * ((c.new_y - 158) / 72));
        EXPECT_EQ(plays_of("click.ogg", 128), c.clicks);
        EXPECT_EQ(game.inventory_open, FLAG_SET);
        EXPECT_EQ(world_x(), START_X);  // the hero's keys are not read
    }
}

TEST_F(InventoryTest, SpaceFiringWithAnArrowDropsFromTheSlotTheArrowMovedTo)
{
    fill_inventory({1, 1, 1, 1, 2});
    game.inventory_open = FLAG_SET;
    game.menu_key_counters[MENU_KEY_DOWN] = HOLD_FRAMES_LIMIT;
    game.menu_key_counters[MENU_KEY_SPACE] = HOLD_FRAMES_LIMIT;
    hold_now({KEY_DOWN, KEY_SPACE});
    handle_inventory_menu_input();
    play_pass_events();
    EXPECT_EQ(game.inventory_cursor, 4);
    EXPECT_EQ(tile_map[HERO_CELL], CODE_CHILLI);
    EXPECT_EQ(played_sounds(), (Sounds{CLICK, DROP, CLICK}));
}

// Above the top of the map he is in no cell: nothing can be picked up there,
// no drop is made there, and nothing outside tile_map is read or written.
TEST_F(InventoryTest, AboveTheMapTheHeroIsInNoCellSoNothingIsTakenOrDropped)
{
    game.camera_y = 0;
    fill_inventory({ITEM_BOMB});
    cell_at(START_COLUMN, 0) = EARTH;  // ground in the top row, under his feet when y is -63
    std::vector<int32_t> map_before(tile_map, tile_map + MAP_CELLS);
    for (int32_t y : {-63, -64, -100, -1000}) {
        place_hero(START_X, y);
        EXPECT_EQ(hero_cell(), NO_CELL);
        check_pickup();
        play_pass_events();
        EXPECT_EQ(game.last_pickup_cell, NO_CELL);
        clear_sound_log();
        drop_now();
        SCOPED_TRACE(y);
        EXPECT_EQ(played_sounds(), Sounds{CLICK});
        EXPECT_EQ(inventory[0], ITEM_BOMB);
        EXPECT_EQ(std::vector<int32_t>(tile_map, tile_map + MAP_CELLS), map_before);
    }
    // Just inside the map, at y -62, his cell is in the top row.
    place_hero(START_X, -62);
    EXPECT_EQ(hero_cell(), START_COLUMN);

    // Having been above the map counts as having left the drop's cell.
    place_hero(START_X, STANDING_Y);
    check_pickup();
    play_pass_events();
    drop_now();
    ASSERT_EQ(tile_map[HERO_CELL], CODE_BOMB);
    place_hero(START_X, -500);
    check_pickup();
    play_pass_events();
    place_hero(START_X, STANDING_Y);
    check_pickup();
    play_pass_events();
    EXPECT_EQ(tile_map[HERO_CELL], CODE_EMPTY);
    EXPECT_EQ(inventory[0], ITEM_BOMB);
}

TEST_F(InventoryTest, ThePanelIsEightRectanglesTheIconsAtTwiceTheirSizeAndABlinkingCursor)
{
    clear_to_color(icon_images[0], makecol(20, 20, 20));
    clear_to_color(icon_images[ITEM_BOMB], makecol(200, 0, 0));
    rectfill(icon_images[ITEM_BOMB], 0, 0, 15, 31, MASK_COLOUR);  // left half see-through
    clear_to_color(icon_images[16], makecol(0, 0, 200));
    rectfill(icon_images[16], 2, 2, 29, 29, MASK_COLOUR);         // a frame
    for (BITMAP* icon : {icon_images[0], icon_images[ITEM_BOMB], icon_images[16]})
        describe_runs(icon);
    fill_inventory({ITEM_BOMB});
    game.inventory_cursor_x = 280;
    game.inventory_cursor_y = 230;
    // One pass with the menu open: the cursor blinks on, then the panel is drawn.
    game.inventory_open = FLAG_SET;
    const auto open_pass = [] {
        blink_inventory_cursor();
        draw_inventory_panel();
    };
    panel_blink_counter = 31;  // the next pass hides the cursor
    clear_to_color(back_buffer, makecol(0, 0, 0));
    open_pass();
    EXPECT_EQ(panel_blink_counter, 32);
    EXPECT_EQ(getpixel(back_buffer, 192, 142), makecol(170, 180, 255));
    EXPECT_EQ(getpixel(back_buffer, 504, 452), makecol(170, 180, 255));
    EXPECT_EQ(getpixel(back_buffer, 191, 142), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 505, 452), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 202, 152), makecol(160, 190, 255));
    EXPECT_EQ(getpixel(back_buffer, 275, 225), makecol(100, 250, 255));  // between the slots, innermost
    // Slot 0: the bomb stretched to 64x64, its left half showing the panel.
    EXPECT_EQ(getpixel(back_buffer, 240, 158), makecol(200, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 271, 221), makecol(200, 0, 0));
    EXPECT_EQ(getpixel(back_buffer, 239, 190), makecol(130, 220, 255));
    // Slot 15, empty: icon 0.
    EXPECT_EQ(getpixel(back_buffer, 424, 374), makecol(20, 20, 20));
    EXPECT_EQ(getpixel(back_buffer, 487, 437), makecol(20, 20, 20));
    EXPECT_EQ(getpixel(back_buffer, 488, 437), makecol(160, 190, 255));
    // No cursor frame.
    EXPECT_EQ(getpixel(back_buffer, 276, 226), makecol(100, 250, 255));

    // For the 16 passes from the counter's 16th on, the frame is 72x72 around the slot.
    panel_blink_counter = 15;
    for (int pass = 0; pass < 16; ++pass) {
        open_pass();
        ASSERT_EQ(getpixel(back_buffer, 276, 226), makecol(0, 0, 200));
        ASSERT_EQ(getpixel(back_buffer, 347, 297), makecol(0, 0, 200));
    }
    EXPECT_EQ(getpixel(back_buffer, 312, 262), makecol(20, 20, 20));  // the slot shows inside the frame
    open_pass();
    EXPECT_EQ(getpixel(back_buffer, 276, 226), makecol(100, 250, 255));
}

}  // namespace
