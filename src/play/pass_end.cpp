// The pass's end: what moves with each picture, and the picture composed in between.
#include "play/pass_end.h"

#include "core/game_state.h"
#include "hero/camera.h"
#include "hero/hero_animation.h"
#include "hero/inventory.h"
#include "play/pass_events_player.h"
#include "render/frame.h"
#include "render/world_layers.h"
#include "sky/day_clock.h"
#include "world/blasts.h"

namespace {

bool composing = true;

}  // namespace

PassPictures::PassPictures(bool composed) : before_(composing)
{
    composing = composed;
}

PassPictures::~PassPictures()
{
    composing = before_;
}

bool pictures_composed()
{
    return composing;
}

// The order is the game's: the random numbers that nightfall, the dead
// hero's flicker and the blasts draw come in this order. What the rules
// decided is carried out before the picture, composed or not (the world
// layers' log sees every change), and again after the blasts, whose end
// shows from the next picture.
void finish_pass()
{
    update_camera();
    advance_day_clock();
    animate_hero();
    blink_inventory_cursor();
    if (game.show_framerate != 0)
        game.frame_count += 1;  // the framerate counts the frames that show it
    play_pass_events();
    if (composing) {
        draw_world_layers();
        draw_frame();
    }
    advance_blasts();
    play_pass_events();
}

void reset_pass_end()
{
    composing = true;
}
