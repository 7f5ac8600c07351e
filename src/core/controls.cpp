// Controls: the game's actions, the keys and pad buttons the player binds to them, and the game's own keys made from them.
#include "core/controls.h"

#include <strings.h>

// A new player's pad button for each action is where core/pad.cpp's layout
// puts the game's control that the action makes.
const ActionInfo actions[ACTION_COUNT] = {
    {"walk_left", "WALK LEFT", INPUT_LEFT, PAD_LEFT, GAME_KEY_LEFT},
    {"walk_right", "WALK RIGHT", INPUT_RIGHT, PAD_RIGHT, GAME_KEY_RIGHT},
    {"dig", "DIG DOWN", INPUT_DOWN, PAD_DOWN, GAME_KEY_DOWN},
    {"jetpack", "JETPACK", INPUT_UP, PAD_A, GAME_KEY_UP},
    {"items", "ITEMS", INPUT_SPACE, PAD_B, GAME_KEY_SPACE},
    {"pause", "PAUSE", INPUT_P, PAD_START, GAME_KEY_P},
    {"mute", "SOUND ON/OFF", INPUT_M, -1, GAME_KEY_M},
    {"framerate", "FRAMERATE", INPUT_F2, -1, GAME_KEY_F2},
    {"fullscreen", "FULL SCREEN", INPUT_F1, -1, GAME_KEY_F1},
    {"quick_night", "QUICK NIGHT", NO_GAME_KEY, -1, GAME_KEY_TAB},
    {"give_up", "GIVE UP", INPUT_ESC, PAD_BACK, UNBOUND},
};

// Leaving, the menus' choice, and the display's own switches.
const FixedKey fixed_keys[FIXED_KEY_COUNT] = {
    {GAME_KEY_ESC, "ESC"},   {GAME_KEY_ENTER, "ENTER"}, {GAME_KEY_ENTER_PAD, "ENTER"}, {GAME_KEY_F11, "F11"},
    {GAME_KEY_MINUS, "-"},   {GAME_KEY_EQUALS, "="},    {GAME_KEY_MINUS_PAD, "-"},     {GAME_KEY_PLUS_PAD, "="},
};

Bindings bindings = default_bindings();
DevicePad device_pad;

namespace {

// A new player's pad has more controls than one an action: while the
// action they help keeps its own button, and no action takes them, these
// make the game's controls they always made.
struct PadExtra {
    PadControl game_control;  // the game's own control, on its place in core/pad.cpp's layout
    int helps;                // the Action whose default button it doubles; -1 for none
};
const PadExtra pad_extras[] = {
    {PAD_UP, ACTION_JETPACK},
    {PAD_X, ACTION_ITEMS},  // beside B
    {PAD_Y, -1},            // which no action of the game uses
};

const char* const dpad_names[PAD_INPUT_COUNT - PAD_BUTTONS] = {"DPAD_LEFT", "DPAD_RIGHT", "DPAD_UP", "DPAD_DOWN"};
const char* const button_names[PAD_BUTTONS] = {"B0", "B1", "B2",  "B3",  "B4",  "B5",  "B6",  "B7",
                                               "B8", "B9", "B10", "B11", "B12", "B13", "B14", "B15"};

// Swaps `value` into `slots[action]`, taking it from whichever action had it.
int bind(int (&slots)[ACTION_COUNT], Action action, int value)
{
    if (slots[action] == value)
        return -1;
    int had_it = -1;
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (slots[a] == value)
            had_it = a;
    if (had_it >= 0)
        slots[had_it] = slots[action];
    slots[action] = value;
    return had_it;
}

bool pad_input_bound(int pad_input, const Bindings& with)
{
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (with.pad[a] == pad_input)
            return true;
    return false;
}

// The quick night's button for a new player: the right shoulder (B5 on an
// Xbox pad), which the game's own layout leaves free.
constexpr int QUICK_NIGHT_PAD = 5;

int default_pad(int action)
{
    if (action == ACTION_QUICK_NIGHT)
        return QUICK_NIGHT_PAD;
    const int control = actions[action].game_pad_control;
    return control >= 0 ? pad_controls[control].device_input : UNBOUND;
}

// The extra that `pad_input` is while it acts, or null.
const PadExtra* acting_extra(int pad_input, const Bindings& with)
{
    for (const PadExtra& extra : pad_extras)
        if (pad_controls[extra.game_control].device_input == pad_input && !pad_input_bound(pad_input, with) &&
            (extra.helps < 0 || with.pad[extra.helps] == default_pad(extra.helps)))
            return &extra;
    return nullptr;
}

}  // namespace

Bindings default_bindings()
{
    Bindings fresh;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        fresh.key[a] = actions[a].default_key;
        fresh.pad[a] = default_pad(a);
    }
    return fresh;
}

bool key_bindable(int key)
{
    for (const FixedKey& fixed : fixed_keys)
        if (key == fixed.key)
            return false;
    return key != UNBOUND && key_name(key)[0] != '\0';
}

bool takes_key(Action action)
{
    return action != ACTION_GIVE_UP;
}

int bind_key(Bindings& to, Action action, int key)
{
    if (!takes_key(action) || !key_bindable(key))
        return -1;
    return bind(to.key, action, key);
}

int bind_pad(Bindings& to, Action action, int pad_input)
{
    if (pad_input < 0 || pad_input >= PAD_INPUT_COUNT)
        return -1;
    return bind(to.pad, action, pad_input);
}

const char* key_name(int key)
{
    if (key == UNBOUND)
        return "NONE";
    return key > GAME_KEY_NONE && key < GAME_KEY_COUNT ? game_key_names[key] : "";
}

const char* pad_input_name(int pad_input)
{
    if (pad_input < 0 || pad_input >= PAD_INPUT_COUNT)
        return "NONE";
    return pad_input < PAD_BUTTONS ? button_names[pad_input] : dpad_names[pad_input - PAD_BUTTONS];
}

int key_named(const char* name)
{
    if (strcasecmp(name, "NONE") == 0)
        return UNBOUND;
    for (int k = GAME_KEY_NONE + 1; k < GAME_KEY_COUNT; ++k)
        if (strcasecmp(name, game_key_names[k]) == 0)
            return k;
    return NO_SUCH_NAME;
}

int pad_input_named(const char* name)
{
    if (strcasecmp(name, "NONE") == 0)
        return UNBOUND;
    for (int p = 0; p < PAD_INPUT_COUNT; ++p)
        if (strcasecmp(name, pad_input_name(p)) == 0)
            return p;
    return NO_SUCH_NAME;
}

bool action_held(Action action, const KeyboardState& keys, const DevicePad& pad, const Bindings& with)
{
    return (with.key[action] != UNBOUND && keys.down[with.key[action]]) ||
           (with.pad[action] != UNBOUND && pad.held[with.pad[action]]);
}

int game_pad_control_of(int pad_input, const Bindings& with)
{
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (with.pad[a] == pad_input)
            return actions[a].game_pad_control;
    const PadExtra* extra = acting_extra(pad_input, with);
    return extra ? extra->game_control : -1;
}

HeldInput game_input_from(const KeyboardState& keys, const DevicePad& pad, const Bindings& with)
{
    HeldInput held;
    held.keys[INPUT_ESC] = keys.down[GAME_KEY_ESC];
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const ActionInfo& action = actions[a];
        if (action.game_key == NO_GAME_KEY)
            continue;
        if (with.key[a] != UNBOUND && keys.down[with.key[a]])
            held.keys[action.game_key] = true;
        if (with.pad[a] == UNBOUND || !pad.held[with.pad[a]])
            continue;
        if (action.game_pad_control >= 0)
            held.pad.held[action.game_pad_control] = true;
        else
            held.keys[action.game_key] = true;
    }
    for (const PadExtra& extra : pad_extras) {
        const int pad_input = pad_controls[extra.game_control].device_input;
        if (pad.held[pad_input] && acting_extra(pad_input, with))
            held.pad.held[extra.game_control] = true;
    }
    held.pad.stick_x = pad.stick_x;
    held.pad.stick_y = pad.stick_y;
    return held;
}
