// Inventory. (being written)
#include "hero/inventory.h"

int32_t inventory[INVENTORY_SLOTS];
int32_t panel_blink_counter = 0;
void check_pickup() {}
void try_open_inventory() {}
void handle_inventory_menu_input() {}
void draw_inventory_panel() {}
