// Inventory panel: the open menu drawn over the frame, its slots and its blinking cursor.
#pragma once

// Until the cover is lifted, nothing is painted where the open menu's panel
// will be copied whole.
void cover_inventory_panel();

void draw_inventory_panel();
