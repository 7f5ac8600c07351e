// Frame composition: one complete picture of the game in back_buffer, in a fixed order.
#include "render/frame.h"

#include <allegro.h>
#include <cassert>
#include <cstdint>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "render/banners.h"
#include "render/blast_draw.h"
#include "render/damage.h"
#include "render/drawing.h"
#include "render/ghost_draw.h"
#include "render/hero_draw.h"
#include "render/inventory_panel.h"
#include "render/scenery.h"
#include "render/score_bar.h"
#include "render/way_strip.h"
#include "render/world_layers.h"
#include "render/zombie_draw.h"

namespace {

int32_t (*framerate_count)() = nullptr;

void draw_framerate()
{
    if (game.show_framerate == 0)
        return;
    draw_number(back_buffer, FRAMERATE_TEXT_X, FRAMERATE_TEXT_Y,
                makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE), FRAMERATE_TEXT_FORMAT,
                framerate_count ? framerate_count() : game.last_framerate.load());
}

}  // namespace

// It reads the game and the pictures and writes only back_buffer: the
// terrain at its end is the terrain of its start. The score bar comes last and its panel covers the top rows
// whole, so nothing before it paints there; nor under the open menu's panel,
// copied whole after everything but the bar.
void draw_frame()
{
    [[maybe_unused]] const uint32_t terrain = world_layers_changes();
    set_clip_rect(back_buffer, 0, score_bar_hidden_rows(), SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    if (game.inventory_open == FLAG_SET)
        cover_inventory_panel();
    paint_scenery();
    draw_ghost();  // the window game's only: shown by its play screen
    draw_hero();
    draw_zombies();
    draw_blasts();
    draw_banners();
    draw_framerate();
    lift_cover();
    if (game.inventory_open == FLAG_SET)
        draw_inventory_panel();
    set_clip_rect(back_buffer, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    draw_score_bar();
    draw_way_strip();  // the window game's only
    assert(world_layers_changes() == terrain);
}

void count_framerate_with(int32_t (*count)())
{
    framerate_count = count;
}
