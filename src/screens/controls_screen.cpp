// The controls screen: each action's key and pad button side by side, rebound with ENTER and the new key.
#include "screens/controls_screen.h"

#include "core/game_state.h"
#include "core/input.h"
#include "media/images.h"
#include "render/drawing.h"
#include "render/key_words.h"
#include "screens/controls_menu.h"
#include "screens/frame_loop.h"

namespace {

constexpr int LABEL_X = 60;
constexpr int COLUMN_X[2] = {360, 570};  // where the keys and the pad buttons are written
constexpr int FIRST_ROW_Y = 128;
constexpr int ROW_STEP = 29;  // every action's row and the reset row above the note, inside the panel
constexpr int CELL_RING_LEFT_OF_TEXT = 12;
constexpr int CELL_RING_ABOVE_ROW = 7;
constexpr int CELL_RING_SOURCE_X[2] = {0, 200};  // chosen, waiting; both at y 600 of the picture
constexpr int CELL_RING_SOURCE_Y = 600;
constexpr int CELL_RING_WIDTH = 190;
constexpr int RING_HEIGHT = 30;
constexpr int ROW_RING_X = 36;                   // the reset row's ring, at 36, 632 of the picture
constexpr int ROW_RING_SOURCE_Y = 632;
constexpr int ROW_RING_WIDTH = 728;
constexpr int NOTE_Y = 490;
// The sound-off mark in the sky right of the heading, clear of the stars,
// the moon and the panel's border: inside the panel the rows, the reset
// row's ring and the widest note leave it no room.
constexpr MuteMarkPlace MUTE_MARK_PLACE = {52, 690};

ControlsMenu menu;  // the screen's cursor, waiting cell and note, fresh each time it opens

void draw_controls()
{
    draw_copy(controls_image, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_menu_hints(back_buffer, CONTROLS_HINTS);
    char cell[32];
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const int y = FIRST_ROW_Y + a * ROW_STEP;
        draw_words(back_buffer, LABEL_X, y, actions[a].label, BODY_LETTERING);
        describe_key(bindings.key[a], static_cast<Action>(a), cell, sizeof cell);
        draw_words(back_buffer, COLUMN_X[KEY_COLUMN], y, cell, BODY_LETTERING);
        describe_pad_input(bindings.pad[a], cell, sizeof cell);
        draw_words(back_buffer, COLUMN_X[PAD_COLUMN], y, cell, BODY_LETTERING);
    }
    const int reset_y = FIRST_ROW_Y + RESET_ROW * ROW_STEP;
    draw_words(back_buffer, LABEL_X, reset_y, "RESET TO DEFAULTS", BODY_LETTERING);
    const int ring_y = FIRST_ROW_Y + menu.row * ROW_STEP - CELL_RING_ABOVE_ROW;
    if (menu.row == RESET_ROW)
        draw_masked(controls_image, back_buffer, ROW_RING_X, ROW_RING_SOURCE_Y, ROW_RING_X, ring_y, ROW_RING_WIDTH,
                    RING_HEIGHT);
    else
        draw_masked(controls_image, back_buffer, CELL_RING_SOURCE_X[menu.waiting ? 1 : 0], CELL_RING_SOURCE_Y,
                    COLUMN_X[menu.column] - CELL_RING_LEFT_OF_TEXT, ring_y, CELL_RING_WIDTH, RING_HEIGHT);
    if (menu.note[0])
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, menu.note, BODY_LETTERING);
}

bool take_press(const KeyPress& press)
{
    return take_controls_press(menu, bindings, press, keyboard.alt_down);
}

void open_controls()
{
    menu = ControlsMenu{};
}

const Screen controls_screen = {
    open_controls,             // enter
    take_press,                // take_press
    nullptr,                   // step
    nullptr,                   // after_step
    draw_controls,             // draw
    nullptr,                   // push: the whole picture
    nullptr,                   // leave
    nullptr,                   // switched
    {SWITCH_OFF, SWITCH_OFF},  // switches: a press of M or F1 may be a key being bound
    false,                     // reads_own_input
    true,                      // keeps_settings
    MUTE_MARK_PLACE,           // mute_mark
    0,                         // closing_rest_ticks
    nullptr,                   // waits_for_input
};

}  // namespace

void run_controls_screen()
{
    run_screen(controls_screen);
}
