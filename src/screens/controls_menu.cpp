// The controls screen's rules: a cursor over each action's key and pad button, waiting for a press to bind, and the reset.
#include "screens/controls_menu.h"

#include <cstdio>

namespace {

// How an Xbox pad, the layout most pads copy, names its first buttons.
const char* const button_faces[] = {"A", "B", "X", "Y", "LB", "RB", "BACK", "START", "GUIDE", "LS", "RS"};
// Comes to 11, so inputs 0 to 10 get a printed name; adding a name to the list extends the range
// by itself.
constexpr int FACED_BUTTONS = sizeof button_faces / sizeof button_faces[0];
const char* const dpad_words[] = {"D-PAD LEFT", "D-PAD RIGHT", "D-PAD UP", "D-PAD DOWN"};

void say(ControlsMenu& menu, const char* text)
{
    std::snprintf(menu.note, sizeof menu.note, "%s", text);
}

// A press while waiting: binds it, refuses it, or cancels on ESC.
void bind_press(ControlsMenu& menu, Bindings& to, const KeyPress& press)
{
    // The row is a real action here, since waiting is only ever set on a row other than RESET_ROW.
    const Action action = static_cast<Action>(menu.row);
    // Tested before the column, so ESC cancels a wait for a pad button too.
    if (press.key == GAME_KEY_ESC) {
        menu.waiting = false;
        say(menu, "NOTHING CHANGED");
        return;
    }
    const bool on_keyboard = menu.column == KEY_COLUMN;
    // A press from the other device is ignored and the cell goes on waiting.
    if (on_keyboard ? press.key == GAME_KEY_NONE : press.pad_input < 0)
        return;
    // A refused key leaves waiting set, so the player can try another at once.
    if (on_keyboard && !key_bindable(press.key)) {
        say(menu, "ENTER, F11, - AND = KEEP THEIR OWN MEANING");
        return;
    }
    // Zero or more is the index of the action named in the note; a negative result clears the
    // note.
    const int gave = on_keyboard ? bind_key(to, action, press.key) : bind_pad(to, action, press.pad_input);
    menu.waiting = false;
    if (gave >= 0)
        std::snprintf(menu.note, sizeof menu.note, "SWAPPED WITH %s", actions[gave].label);
    else
        say(menu, "");
}

}  // namespace

bool take_controls_press(ControlsMenu& menu, Bindings& to, const KeyPress& press, bool alt_down)
{
    // Comes before the menu's own reading of the press, so arrows and other menu keys can be bound
    // instead of moving the cursor.
    if (menu.waiting) {
        bind_press(menu, to, press);
        return false;
    }
    switch (menu_ask_of(press, alt_down)) {
    case MENU_UP:
        menu.row = menu.row > 0 ? menu.row - 1 : 0;
        break;
    case MENU_DOWN:
        menu.row = menu.row < RESET_ROW ? menu.row + 1 : RESET_ROW;
        break;
    case MENU_LEFT:
        menu.column = KEY_COLUMN;
        break;
    case MENU_RIGHT:
        menu.column = PAD_COLUMN;
        break;
    case MENU_CHOOSE:
        // Tested first because RESET_ROW equals ACTION_COUNT, which is no action to hand to
        // takes_key; the column does not matter on this row.
        if (menu.row == RESET_ROW) {
            to = default_bindings();
            say(menu, "THE GAME'S OWN KEYS AND BUTTONS AGAIN");
        } else if (menu.column == KEY_COLUMN && !takes_key(static_cast<Action>(menu.row))) {
            say(menu, "ESC ALWAYS GIVES UP ON THE KEYBOARD");
        } else {
            // The choosing press is used up here; binding starts with the next call.
            menu.waiting = true;
            say(menu, menu.column == KEY_COLUMN ? "PRESS A KEY  (ESC: CANCEL)" : "PRESS A BUTTON  (ESC: CANCEL)");
        }
        break;
    case MENU_BACK:
        return true;
    case MENU_NONE:
        break;
    }
    return false;
}

void describe_key(int key, Action action, char* out, int size)
{
    // Comes before the UNBOUND test, so such an action reads ESC whatever key holds.
    if (!takes_key(action))
        std::snprintf(out, size, "ESC");
    else if (key == UNBOUND)
        std::snprintf(out, size, "UNBOUND");
    else
        std::snprintf(out, size, "%s", key_name(key));
}

void describe_pad_input(int pad_input, char* out, int size)
{
    // UNBOUND goes first, as the later branches use the number as an index. D-pad directions
    // follow the buttons: PAD_BUTTONS + 2 reads "D-PAD UP", and PAD_BUTTONS + 3 is the highest
    // input allowed.
    if (pad_input == UNBOUND)
        std::snprintf(out, size, "UNBOUND");
    else if (pad_input >= PAD_BUTTONS)
        std::snprintf(out, size, "%s", dpad_words[pad_input - PAD_BUTTONS]);
    else if (pad_input < FACED_BUTTONS)
        std::snprintf(out, size, "B%d (%s)", pad_input, button_faces[pad_input]);
    else
        std::snprintf(out, size, "B%d", pad_input);
}
