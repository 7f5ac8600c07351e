// Frame composition: one complete picture of the game in back_buffer, in a fixed order.
#include "play/frame.h"

#include <allegro.h>

#include "core/game_state.h"
#include "hero/hero_draw.h"
#include "hero/inventory.h"
#include "media/damage.h"
#include "media/draw_list.h"
#include "media/images.h"
#include "media/text.h"
#include "sky/banners.h"
#include "sky/day_clock.h"
#include "sky/score_bar.h"
#include "world/blasts.h"
#include "zombies/zombie_draw.h"

namespace {

void draw_framerate()
{
    if (game.show_framerate == 0)
        return;
    print_value(back_buffer, FRAMERATE_TEXT_X, FRAMERATE_TEXT_Y,
                makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE), FRAMERATE_TEXT_FORMAT,
                game.last_framerate);
}

}  // namespace

// It reads the game and the pictures and writes only back_buffer. The score
// bar comes last and its panel covers the top rows whole, so
// nothing before it paints there; nor under the open menu's panel, copied
// whole after everything but the bar.
void draw_frame()
{
    set_clip_rect(back_buffer, 0, score_bar_hidden_rows(), SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    if (game.inventory_open == FLAG_SET)
        cover_inventory_panel();
    paint_scenery();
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
    finish_draw_list();
}
