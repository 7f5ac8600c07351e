// Play: the start of a game and one pass of play per tick.
#include "play/play.h"

#include <allegro.h>

#include "core/game_state.h"
#include "core/hold.h"
#include "core/input.h"
#include "hero/hero_position.h"
#include "hero/inventory.h"
#include "hero/jump.h"
#include "hero/walk.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/mute_mark.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/switch_keys.h"
#include "render/damage.h"
#include "render/drawing.h"
#include "render/frame_present.h"
#include "render/world_layers.h"
#include "world/blasts.h"
#include "world/world_build.h"
#include "zombies/zombie_move.h"

int32_t& death_passes = game.death_passes;
GameEndCause& game_end_cause = game.game_end_cause;

namespace {

void end_the_game(GameEndCause cause)
{
    game.game_running = FLAG_CLEAR;
    game_end_cause = cause;
}

void clear_back_buffer()
{
    draw_fill(back_buffer, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, makecol(0, 0, 0));
    forget_damage();  // no scenery left to keep
}

// ESC acts on its eighth counted pass: it closes an open menu, otherwise it
// ends the game. True in the pass in which it acts.
bool escape_step()
{
    if (!key_down(INPUT_ESC) || !held_long_enough(game.esc_hold_count))
        return false;
    if (game.inventory_open == FLAG_SET)
        game.inventory_open = FLAG_CLEAR;
    else
        end_the_game(END_ESC);
    return true;
}

// The hero's keys still run in the pass in which ESC acts.
void input_step()
{
    if (escape_step())
        hero_input();
    else if (game.inventory_open == FLAG_SET)
        handle_inventory_menu_input();
    else
        hero_input();
}

// While paused only the display switch and ESC work.
void paused_pass()
{
    if (take_switch_keys({SWITCH_OFF, SWITCH_NEW_DOWN}))
        redraw_paused_frame();
    escape_step();
    if (game.game_running == FLAG_CLEAR)
        end_pause();
    if (game_paused())
        show_paused_frame();
}

}  // namespace

const char* end_cause_name(GameEndCause cause)
{
    switch (cause) {
    case END_DEATH: return "death";
    case END_WIN: return "win";
    default: return "esc";
    }
}

void hero_input()
{
    if (game.hero_pose == POSE_DEAD || game.is_night != FLAG_CLEAR)
        return;
    try_open_inventory();
    handle_walk_keys();
    handle_jump_key();
    if (key_down(INPUT_F2))
        flip_framerate();
}

void update_music()
{
    if (!voice_free(game.music_voice))
        return;
    const Sound& music = game.is_night == FLAG_SET ? night_music : day_music;
    game.music_voice = play_sound(music, PAN_CENTRE);
}

void start_game()
{
    // A game run unseen waits neither for its world's pictures nor for the screen.
    restore_world();
    start_world_layers(pictures_composed());
    game.inventory_open = FLAG_CLEAR;
    finish_pass();
    clear_back_buffer();
    present_picture(back_buffer);
    if (!running_headless() && pictures_composed())
        vsync();

    game.camera_x = 800;
    game.camera_y = 424;
    game.hero_x = 368;
    game.hero_y = 288;
    game.jump_energy = 2048;
    game.fall_counter = 0;
    game.day_clock = 0;
    game.day_number = 1;
    game.hero_pose = POSE_RIGHT;
    game.is_night = FLAG_CLEAR;
    game.jump_frames = 0;
    game.zombie_count = 0;
    game.inventory_cursor_x = 208;
    game.inventory_cursor_y = 158;
    game.inventory_cursor = 0;
    for (int32_t& slot : inventory)
        slot = 0;
    deactivate_blasts();
    game.walk_speed_right = 1.0f;
    game.walk_speed_left = 1.0f;
    game.game_running = FLAG_SET;
    game.kills = 0;
    death_passes = 0;
    game_end_cause = END_NONE;
    end_pause();
    start_game_input();
    // The ESC that left a screen, or gave up the last game, does not give up this one.
    hold_over_escape();
}

bool play_pass()
{
    read_input();
    if (take_switch_keys({SWITCH_NEW_DOWN, SWITCH_OFF}))
        redraw_paused_frame();  // with or without the mark
    const bool rules_stand_still = update_pause();
    if (rules_stand_still) {
        paused_pass();
        return game.game_running != FLAG_CLEAR;
    }
    update_music();
    // Once per press: a switch that fails falls back to the window, and a
    // held F1 would then set the mode again at every pass.
    take_switch_keys({SWITCH_OFF, SWITCH_NEW_DOWN});
    // The last pass's picture is shown before this pass moves the world: an
    // X failure in the showing ends the program at once, and the recording's
    // last line must find the world where the recorded passes left it.
    if (pictures_composed()) {
        present_frame();
        show_mute_mark(MUTE_MARK_TOP_IN_PLAY);
    }
    input_step();
    check_pickup();
    apply_gravity();
    if (game.hero_pose == POSE_DEAD && ++death_passes > DEATH_DELAY_PASSES)
        end_the_game(END_DEATH);
    if (hero_world_x() > WINNING_LINE_X)
        end_the_game(END_WIN);
    if (game.is_night == FLAG_SET)
        update_zombies();
    finish_pass();
    return game.game_running != FLAG_CLEAR;
}

void reset_play()
{
    death_passes = 0;
    game_end_cause = END_NONE;
}
