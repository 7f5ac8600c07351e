// Items and inventory: picking items up, the inventory menu and dropping an item.
#include "hero/inventory.h"

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "core/pass_events.h"
#include "hero/hero_position.h"
#include "world/tile_map.h"
#include "world/world_build.h"

int32_t (&inventory)[INVENTORY_SLOTS] = game.inventory;
int32_t& panel_blink_counter = game.panel_blink_counter;

void reset_inventory()
{
    for (int32_t& slot : inventory)
        slot = 0;
    panel_blink_counter = 0;
}

namespace {

constexpr int32_t HALF_HERO = HERO_SIZE / 2;

// The cursor moves over the slots within these bounds.
constexpr int32_t CURSOR_RIGHT_BOUND = 488;        // x of a slot must stay below
constexpr int32_t CURSOR_LEFT_BOUND = 207;         // ... and above
constexpr int32_t CURSOR_TOP_BOUND = 157;          // y of a slot must stay above
constexpr int32_t CURSOR_BOTTOM_BOUND = 419;       // ... and at most

// Every sound of picking up, the menu and the drop plays in the middle.
void play_centred(RuleSound sound)
{
    note_sound(sound, PAN_CENTRE);
}

int32_t first_free_slot()
{
    int32_t slot = 0;
    while (slot < INVENTORY_SLOTS && inventory[slot] != 0)
        ++slot;
    return slot;
}

// Whether the cell under his feet can hold a dropped item. At the lowest
// screen position nothing is needed. Out of the map he can only be above it,
// where nothing lies: that probe reads as an empty cell, so there is no ground.
bool ground_under_hero()
{
    if (game.hero_y >= HERO_MAX_Y)
        return true;
    return is_occupied(tile_at(hero_world_x() + HALF_HERO, hero_world_y() + HERO_SIZE, CODE_EMPTY));
}

// The selected slot's item; 0 if the cursor is on no slot at all.
int32_t selected_item()
{
    const int32_t slot = game.inventory_cursor;
    return slot >= 0 && slot < INVENTORY_SLOTS ? inventory[slot] : 0;
}

// Closes the gap a dropped item leaves, so the occupied slots stay first.
void remove_selected_item()
{
    for (int32_t slot = game.inventory_cursor; slot < INVENTORY_SLOTS - 1; ++slot)
        inventory[slot] = inventory[slot + 1];
    inventory[INVENTORY_SLOTS - 1] = 0;
}

// SPACE in the menu: the menu closes whatever happens; the item goes into his
// own cell only with ground under his feet and no jump rising, and only
// inside the map. A refusal clicks and keeps the item.
void close_menu_and_drop()
{
    game.inventory_open = FLAG_CLEAR;
    note_presses_taken();
    const int32_t item = selected_item();
    const int32_t cell = hero_cell();
    if (item == 0 || cell == NO_CELL || !ground_under_hero() || game.jump_frames != 0) {
        play_centred(RULE_SOUND_CLICK);
        return;
    }
    // Whatever lay there, an item left behind by a full inventory too, is replaced.
    const int32_t code = ITEM_CODE_BASE + item;
    change_cell(cell, code, true);
    remove_selected_item();
    game.last_drop_cell = cell;
    play_centred(RULE_SOUND_DROP);
    play_centred(RULE_SOUND_CLICK);
}

// A held key counts its passes, across presses too, and fires on the eighth.
bool key_fires(InputKey which, int32_t& counter)
{
    return key_down(which) && held_long_enough(counter);
}

// An arrow that fires always clicks; the cursor moves only inside the grid.
bool arrow_fires(InputKey arrow, MenuKey which)
{
    if (!key_fires(arrow, game.menu_key_counters[which]))
        return false;
    play_centred(RULE_SOUND_CLICK);
    return true;
}

}  // namespace

int32_t hero_cell()
{
    const int32_t x = hero_world_x() + HALF_HERO;
    const int32_t y = hero_world_y() + HERO_SIZE - 1;
    return cell_in_map(x, y) ? cell_index(x, y) : NO_CELL;
}

// A freshly dropped item stays on the ground while he stays in its cell; once
// he has been seen in another cell, coming back picks it up again.
void check_pickup()
{
    const int32_t cell = hero_cell();
    if (cell == game.last_drop_cell && cell == game.last_pickup_cell)
        return;
    game.last_pickup_cell = cell;
    if (cell == NO_CELL || !is_item(tile_map[cell]))
        return;
    const int32_t slot = first_free_slot();
    if (slot == INVENTORY_SLOTS)
        return;  // full: the item stays where it lies
    inventory[slot] = tile_map[cell] - ITEM_CODE_BASE;
    change_cell(cell, CODE_EMPTY, false);
    play_centred(RULE_SOUND_PICKUP);
}

void try_open_inventory()
{
    if (!key_fires(INPUT_SPACE, game.inventory_open_repeat))
        return;
    game.inventory_open = FLAG_SET;
    note_presses_taken();
}

void handle_inventory_menu_input()
{
    if (arrow_fires(INPUT_RIGHT, MENU_KEY_RIGHT) && game.inventory_cursor_x + MENU_SLOT_STEP < CURSOR_RIGHT_BOUND) {
        game.inventory_cursor_x += MENU_SLOT_STEP;
        game.inventory_cursor += 1;
    }
    if (arrow_fires(INPUT_LEFT, MENU_KEY_LEFT) && game.inventory_cursor_x - MENU_SLOT_STEP > CURSOR_LEFT_BOUND) {
        game.inventory_cursor_x -= MENU_SLOT_STEP;
        game.inventory_cursor -= 1;
    }
    if (arrow_fires(INPUT_UP, MENU_KEY_UP) && game.inventory_cursor_y - MENU_SLOT_STEP > CURSOR_TOP_BOUND) {
        game.inventory_cursor_y -= MENU_SLOT_STEP;
        game.inventory_cursor -= MENU_COLUMNS;
    }
    if (arrow_fires(INPUT_DOWN, MENU_KEY_DOWN) && game.inventory_cursor_y + MENU_SLOT_STEP <= CURSOR_BOTTOM_BOUND) {
        game.inventory_cursor_y += MENU_SLOT_STEP;
        game.inventory_cursor += MENU_COLUMNS;
    }
    if (key_fires(INPUT_SPACE, game.menu_key_counters[MENU_KEY_SPACE]))
        close_menu_and_drop();
}

void blink_inventory_cursor()
{
    if (game.inventory_open == FLAG_SET)
        panel_blink_counter += 1;
}
