// Frame composition: one complete picture of the game in back_buffer, in a fixed order.
#include "play/frame.h"

#include <allegro.h>

#include "core/game_state.h"
#include "hero/camera.h"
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

// The framerate counts only frames that show it.
void draw_framerate()
{
    if (game.show_framerate == 0)
        return;
    game.frame_count += 1;
    print_value(back_buffer, FRAMERATE_TEXT_X, FRAMERATE_TEXT_Y,
                makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE), FRAMERATE_TEXT_FORMAT,
                game.last_framerate);
}

}  // namespace

// The camera moves first, so the whole picture of a frame uses one camera
// position; the sky advances the day clock, so dusk and dawn happen here.
// The score bar comes last and its panel covers the top rows whole, so
// nothing before it paints there; nor under the open menu's panel, copied
// whole after everything but the bar.
void draw_frame()
{
    update_camera();
    set_clip_rect(back_buffer, 0, score_bar_hidden_rows(), SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    if (game.inventory_open == FLAG_SET)
        cover_inventory_panel();
    draw_sky();
    draw_hero();
    draw_zombies();
    update_blasts();
    draw_banners();
    draw_framerate();
    lift_cover();
    if (game.inventory_open == FLAG_SET)
        draw_inventory_panel();
    set_clip_rect(back_buffer, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    draw_score_bar();
    finish_draw_list();
}
