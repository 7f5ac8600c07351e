// The menu screens' loop: each frame's presses taken in order, the picture drawn and shown, the settings kept.
#include "screens/menu_loop.h"

#include "core/game_state.h"
#include "kept/settings.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "platform/quit.h"
#include "play/mute_mark.h"

// Leaving is tested only at the top of the loop, so the frame whose press leaves is still drawn,
// shown and its settings kept.
void run_menu_screen(const MenuScreen& screen)
{
    forget_key_presses();
    bool leaving = false;
    while (!leaving && !quit_requested()) {
        // Taken before the frame's work, so the wait at the end counts from the frame's start, not
        // from when drawing finished.
        const int32_t frame_tick = game.tick_count;
        read_input();
        if (screen.display_switches && key_pressed(INPUT_M))
            toggle_mute();
        if (screen.display_switches && key_pressed(INPUT_F1))
            toggle_display_mode();
        // Stops at the press that leaves: if the second of three does, the third never reaches
        // this screen.
        for (int p = 0; p < key_presses.count && !leaving; ++p)
            leaving = screen.take_press(key_presses.in_order[p]);
        forget_key_presses();
        screen.draw();
        present_picture(back_buffer);
        show_mute_mark(MUTE_MARK_TOP_ON_SCREENS);
        keep_settings();
        wait_for_tick_after(frame_tick);
    }
    forget_key_presses();
}
