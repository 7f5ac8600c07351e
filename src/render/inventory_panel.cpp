// Inventory panel: the open menu drawn over the frame, its slots and its blinking cursor.
#include "render/inventory_panel.h"

#include <allegro.h>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "media/row_copy.h"
#include "render/damage.h"
#include "render/drawing.h"

namespace {

constexpr int32_t CURSOR_ICON = 16;                 // icon_images index of the cursor frame
constexpr int32_t CURSOR_MARGIN = 4;                // the frame reaches this far around a slot
constexpr int32_t CURSOR_SIZE = MENU_SLOT_STEP;     // 72
constexpr int32_t CURSOR_BLINK_BIT = 16;            // shown for 16 passes, hidden for 16

// The panel: eight nested rectangles shading from lilac outside to cyan inside.
constexpr int32_t PANEL_LAYERS = 8;
constexpr int32_t PANEL_LEFT = 192;
constexpr int32_t PANEL_TOP = 142;
constexpr int32_t PANEL_INSET = 10;                 // each rectangle lies this far inside the one before

// The picture the panel was last painted into: a new one after images are loaded again.
BITMAP* painted_panel = nullptr;

// The nested rectangles, each over the one before, painted once into
// inventory_panel: a frame copies them as one picture.
void paint_panel()
{
    for (int32_t layer = 0; layer < PANEL_LAYERS; ++layer) {
        const int32_t inset = PANEL_INSET * layer;
        fill_rows(inventory_panel, inset, inset, INVENTORY_PANEL_WIDTH - 1 - inset, INVENTORY_PANEL_HEIGHT - 1 - inset,
                  makecol(170 - 10 * layer, 180 + 10 * layer, 255));
    }
    painted_panel = inventory_panel;
}

}  // namespace

void cover_inventory_panel()
{
    cover(back_buffer, PANEL_LEFT, PANEL_TOP, INVENTORY_PANEL_WIDTH, INVENTORY_PANEL_HEIGHT);
}

void draw_inventory_panel()
{
    if (painted_panel != inventory_panel)
        paint_panel();
    draw_copy(inventory_panel, back_buffer, 0, 0, PANEL_LEFT, PANEL_TOP, INVENTORY_PANEL_WIDTH,
              INVENTORY_PANEL_HEIGHT);
    for (int32_t slot = 0; slot < INVENTORY_SLOTS; ++slot) {
        const int32_t x = MENU_GRID_LEFT + MENU_SLOT_STEP * (slot % MENU_COLUMNS);
        const int32_t y = MENU_GRID_TOP + MENU_SLOT_STEP * (slot / MENU_COLUMNS);
        draw_stretched(icon_images[inventory[slot]], back_buffer, 0, 0, MENU_ICON_SIZE, MENU_ICON_SIZE, x, y,
                       MENU_SLOT_SIZE, MENU_SLOT_SIZE);
    }
    if (panel_blink_counter & CURSOR_BLINK_BIT)
        draw_stretched(icon_images[CURSOR_ICON], back_buffer, 0, 0, MENU_ICON_SIZE, MENU_ICON_SIZE,
                       game.inventory_cursor_x - CURSOR_MARGIN, game.inventory_cursor_y - CURSOR_MARGIN,
                       CURSOR_SIZE, CURSOR_SIZE);
}
