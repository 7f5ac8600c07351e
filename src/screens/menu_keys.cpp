// Menu keys: the arrows, ENTER and ESC of the screens between games, the same whatever the player binds.
#include "screens/menu_keys.h"

#include "core/controls.h"

namespace {

// The game's walking, jetpack and dig keys as the player binds them move as
// the arrows do; a key the menu already has for something else (an arrow, ENTER, ESC) keeps it.
struct BoundMove {
    Action action;
    MenuAsk asked;
};
constexpr BoundMove BOUND_MOVES[] = {
    {ACTION_WALK_LEFT, MENU_LEFT}, {ACTION_WALK_RIGHT, MENU_RIGHT}, {ACTION_JETPACK, MENU_UP}, {ACTION_DIG, MENU_DOWN}};

}  // namespace

MenuAsk menu_ask_of(const KeyPress& press, bool alt_down)
{
    switch (press.key) {
    case GAME_KEY_UP: return MENU_UP;
    case GAME_KEY_DOWN: return MENU_DOWN;
    case GAME_KEY_LEFT: return MENU_LEFT;
    case GAME_KEY_RIGHT: return MENU_RIGHT;
    case GAME_KEY_ENTER:
    case GAME_KEY_ENTER_PAD: return alt_down ? MENU_NONE : MENU_CHOOSE;
    case GAME_KEY_ESC: return MENU_BACK;
    default: break;
    }
    if (press.key != GAME_KEY_NONE)
        for (const BoundMove& move : BOUND_MOVES)
            if (press.key == bindings.key[move.action])
                return move.asked;
    switch (press.pad_input) {
    case PAD_INPUT_DPAD_UP: return MENU_UP;
    case PAD_INPUT_DPAD_DOWN: return MENU_DOWN;
    case PAD_INPUT_DPAD_LEFT: return MENU_LEFT;
    case PAD_INPUT_DPAD_RIGHT: return MENU_RIGHT;
    default: break;
    }
    if (press.pad_input == pad_controls[PAD_A].device_input)
        return MENU_CHOOSE;
    if (press.pad_input >= 0 && press.pad_input == bindings.pad[ACTION_GIVE_UP])
        return MENU_BACK;
    return MENU_NONE;
}
