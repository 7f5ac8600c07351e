// Items and inventory: picking items up, the inventory menu and dropping an item.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// The menu: a 4 by 4 grid of slots, each an item's icon shown twice its size.
constexpr int32_t MENU_COLUMNS = 4;
constexpr int32_t MENU_ICON_SIZE = 32;
constexpr int32_t MENU_SLOT_SIZE = 2 * MENU_ICON_SIZE;  // 64
constexpr int32_t MENU_SLOT_STEP = MENU_SLOT_SIZE + 8;  // 72 between slot corners
constexpr int32_t MENU_GRID_LEFT = 208;                 // top-left corner of slot 0
constexpr int32_t MENU_GRID_TOP = 158;

// The hero's cell while he is above the top of the map, where there is no cell.
constexpr int32_t NO_CELL = -1;

// Item numbers (1 bomb, 2 chilli), 0 for an empty slot; occupied slots come first.
extern int32_t (&inventory)[INVENTORY_SLOTS];  // in the rules' record

// Advanced once a pass while the menu is open; bit 4 shows the cursor.
extern int32_t& panel_blink_counter;

// Every slot empty and the cursor's blink at its start, as at program start.
void reset_inventory();

// The cell holding his bottom-centre pixel, or NO_CELL above the map.
int32_t hero_cell();

// Takes the item in the hero's cell into the first free slot.
void check_pickup();

// SPACE held by day: opens the menu on its eighth counted pass.
void try_open_inventory();

// The open menu's keys: the arrows move the cursor, SPACE closes it and drops.
void handle_inventory_menu_input();

// Once a pass, before the picture is composed: the open menu's cursor blinks on.
void blink_inventory_cursor();
