// Controls: the game's actions, the keys and pad buttons the player binds to them, and the game's own keys made from them.
#include "core/controls.h"

#include <allegro.h>

#include <strings.h>

// A new player's pad button for each action is where core/pad.cpp's layout
// puts the game's control that the action makes.
const ActionInfo actions[ACTION_COUNT] = {
    {"walk_left", "WALK LEFT", INPUT_LEFT, PAD_LEFT, KEY_LEFT},
    {"walk_right", "WALK RIGHT", INPUT_RIGHT, PAD_RIGHT, KEY_RIGHT},
    {"dig", "DIG DOWN", INPUT_DOWN, PAD_DOWN, KEY_DOWN},
    {"jetpack", "JETPACK", INPUT_UP, PAD_A, KEY_UP},
    {"items", "ITEMS", INPUT_SPACE, PAD_B, KEY_SPACE},
    {"pause", "PAUSE", INPUT_P, PAD_START, KEY_P},
    {"mute", "SOUND ON/OFF", INPUT_M, -1, KEY_M},
    {"framerate", "FRAMERATE", INPUT_F2, -1, KEY_F2},
    {"fullscreen", "FULL SCREEN", INPUT_F1, -1, KEY_F1},
    {"give_up", "GIVE UP", INPUT_ESC, PAD_BACK, UNBOUND},
};

// Leaving, the menus' choice, and the display's own switches.
const FixedKey fixed_keys[FIXED_KEY_COUNT] = {
    {KEY_ESC, "ESC"},       {KEY_ENTER, "ENTER"},  {KEY_ENTER_PAD, "ENTER"}, {KEY_F11, "F11"},
    {KEY_MINUS, "-"},       {KEY_EQUALS, "="},     {KEY_MINUS_PAD, "-"},     {KEY_PLUS_PAD, "="},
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

struct KeyName {
    int scancode;
    const char* name;
};
#define NAMED(k) {KEY_##k, #k}
const KeyName key_names[] = {
    NAMED(A), NAMED(B), NAMED(C), NAMED(D), NAMED(E), NAMED(F), NAMED(G), NAMED(H), NAMED(I), NAMED(J),
    NAMED(K), NAMED(L), NAMED(M), NAMED(N), NAMED(O), NAMED(P), NAMED(Q), NAMED(R), NAMED(S), NAMED(T),
    NAMED(U), NAMED(V), NAMED(W), NAMED(X), NAMED(Y), NAMED(Z), NAMED(0), NAMED(1), NAMED(2), NAMED(3),
    NAMED(4), NAMED(5), NAMED(6), NAMED(7), NAMED(8), NAMED(9), NAMED(0_PAD), NAMED(1_PAD), NAMED(2_PAD),
    NAMED(3_PAD), NAMED(4_PAD), NAMED(5_PAD), NAMED(6_PAD), NAMED(7_PAD), NAMED(8_PAD), NAMED(9_PAD),
    NAMED(F1), NAMED(F2), NAMED(F3), NAMED(F4), NAMED(F5), NAMED(F6), NAMED(F7), NAMED(F8), NAMED(F9),
    NAMED(F10), NAMED(F11), NAMED(F12), NAMED(ESC), NAMED(TILDE), NAMED(MINUS), NAMED(EQUALS),
    NAMED(BACKSPACE), NAMED(TAB), NAMED(OPENBRACE), NAMED(CLOSEBRACE), NAMED(ENTER), NAMED(COLON),
    NAMED(QUOTE), NAMED(BACKSLASH), NAMED(BACKSLASH2), NAMED(COMMA), NAMED(STOP), NAMED(SLASH), NAMED(SPACE),
    NAMED(INSERT), NAMED(DEL), NAMED(HOME), NAMED(END), NAMED(PGUP), NAMED(PGDN), NAMED(LEFT), NAMED(RIGHT),
    NAMED(UP), NAMED(DOWN), NAMED(SLASH_PAD), NAMED(ASTERISK), NAMED(MINUS_PAD), NAMED(PLUS_PAD),
    NAMED(DEL_PAD), NAMED(ENTER_PAD), NAMED(PRTSCR), NAMED(PAUSE), NAMED(ABNT_C1), NAMED(YEN), NAMED(KANA),
    NAMED(CONVERT), NAMED(NOCONVERT), NAMED(AT), NAMED(CIRCUMFLEX), NAMED(COLON2), NAMED(KANJI),
    NAMED(EQUALS_PAD), NAMED(BACKQUOTE), NAMED(SEMICOLON), NAMED(COMMAND), NAMED(LSHIFT), NAMED(RSHIFT),
    NAMED(LCONTROL), NAMED(RCONTROL), NAMED(ALT), NAMED(ALTGR), NAMED(LWIN), NAMED(RWIN), NAMED(MENU),
    NAMED(SCRLOCK), NAMED(NUMLOCK), NAMED(CAPSLOCK),
};
#undef NAMED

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

int default_pad(int action)
{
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

bool key_bindable(int scancode)
{
    for (const FixedKey& fixed : fixed_keys)
        if (scancode == fixed.scancode)
            return false;
    return scancode != UNBOUND && key_name(scancode)[0] != '\0';
}

bool takes_key(Action action)
{
    return action != ACTION_GIVE_UP;
}

int bind_key(Bindings& to, Action action, int scancode)
{
    if (!takes_key(action) || !key_bindable(scancode))
        return -1;
    return bind(to.key, action, scancode);
}

int bind_pad(Bindings& to, Action action, int pad_input)
{
    if (pad_input < 0 || pad_input >= PAD_INPUT_COUNT)
        return -1;
    return bind(to.pad, action, pad_input);
}

const char* key_name(int scancode)
{
    if (scancode == UNBOUND)
        return "NONE";
    for (const KeyName& named : key_names)
        if (named.scancode == scancode)
            return named.name;
    return "";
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
    for (const KeyName& named : key_names)
        if (strcasecmp(name, named.name) == 0)
            return named.scancode;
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
    held.keys[INPUT_ESC] = keys.down[KEY_ESC];
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const ActionInfo& action = actions[a];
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
