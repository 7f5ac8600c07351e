// Tests of the controls: binding swaps a key between actions, and the devices make the game's own keys through the bindings.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/controls.h"

namespace {

// Checks the table that ties each action to a keyboard key and a pad input, and how held devices
// are read through it. The tests begin from default_bindings, change a copy with bind_key or
// bind_pad, and compare the outcome with what a case lists. Changes go into the Bindings first;
// game_input_from and action_held then take the held keys, the held pad and those bindings as
// arguments. The binding and input cases state the complete outcome, so an extra change or an
// extra key made fails just as a missing one does.
TEST(Controls, BindingAKeyOrButtonAnotherActionHasSwapsThem)
{
    struct Case {
        const char* what;
        std::function<int(Bindings&)> bind;  // returns what the binding returns
        // -1 comes back alike for a free key, the action's own key and a refused one, so the
        // return value alone does not tell whether anything was bound; the comparison of the
        // tables does.
        int swapped_with;                    // the action that gave its key, or -1
        std::function<void(Bindings&)> expect;  // sets in a new player's bindings what the case leaves
    } cases[] = {
        {"a free key", [](Bindings& b) { return bind_key(b, ACTION_WALK_RIGHT, GAME_KEY_D); }, -1,
         [](Bindings& b) { b.key[ACTION_WALK_RIGHT] = GAME_KEY_D; }},
        {"another action's key", [](Bindings& b) { return bind_key(b, ACTION_JETPACK, GAME_KEY_SPACE); }, ACTION_ITEMS,
         [](Bindings& b) { b.key[ACTION_JETPACK] = GAME_KEY_SPACE; b.key[ACTION_ITEMS] = GAME_KEY_UP; }},
        {"its own key again", [](Bindings& b) { return bind_key(b, ACTION_DIG, GAME_KEY_DOWN); }, -1, [](Bindings&) {}},
        {"ESC", [](Bindings& b) { return bind_key(b, ACTION_DIG, GAME_KEY_ESC); }, -1, [](Bindings&) {}},
        {"ENTER", [](Bindings& b) { return bind_key(b, ACTION_DIG, GAME_KEY_ENTER); }, -1, [](Bindings&) {}},
        {"F11", [](Bindings& b) { return bind_key(b, ACTION_PAUSE, GAME_KEY_F11); }, -1, [](Bindings&) {}},
        {"=", [](Bindings& b) { return bind_key(b, ACTION_PAUSE, GAME_KEY_EQUALS); }, -1, [](Bindings&) {}},
        {"a key for giving up", [](Bindings& b) { return bind_key(b, ACTION_GIVE_UP, GAME_KEY_Q); }, -1,
         [](Bindings&) {}},
        {"the pad's give-up button elsewhere", [](Bindings& b) { return bind_pad(b, ACTION_GIVE_UP, 8); }, -1,
         [](Bindings& b) { b.pad[ACTION_GIVE_UP] = 8; }},
        {"Back for pausing", [](Bindings& b) { return bind_pad(b, ACTION_PAUSE, 6); }, ACTION_GIVE_UP,
         [](Bindings& b) { b.pad[ACTION_PAUSE] = 6; b.pad[ACTION_GIVE_UP] = 7; }},
        {"a button to an action that had none", [](Bindings& b) { return bind_pad(b, ACTION_MUTE, 0); },
         ACTION_JETPACK, [](Bindings& b) { b.pad[ACTION_MUTE] = 0; b.pad[ACTION_JETPACK] = UNBOUND; }},
        {"the d-pad for the jetpack", [](Bindings& b) { return bind_pad(b, ACTION_JETPACK, PAD_INPUT_DPAD_UP); },
         -1, [](Bindings& b) { b.pad[ACTION_JETPACK] = PAD_INPUT_DPAD_UP; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bound afresh for each case, so that a swap made by one case cannot change what the next
        // one finds.
        Bindings bound = default_bindings();
        EXPECT_EQ(c.bind(bound), c.swapped_with);
        Bindings expected = default_bindings();
        c.expect(expected);
        // Both tables are compared for every action, whichever one the case changed. Pausing on
        // button 6 must leave giving up with pausing's old 7; muting on button 0 leaves the
        // jetpack UNBOUND, because muting had no button to hand back.
        for (int a = 0; a < ACTION_COUNT; ++a) {
            EXPECT_EQ(bound.key[a], expected.key[a]) << actions[a].name;
            EXPECT_EQ(bound.pad[a], expected.pad[a]) << actions[a].name;
        }
    }
}

TEST(Controls, ANewPlayersKeysAreTheGamesOwn)
{
    const Bindings fresh = default_bindings();
    // Indexed by action, so the order here must follow the order of the actions, and a new action
    // needs its entry before the loop below reaches it.
    const int keys[] = {GAME_KEY_LEFT, GAME_KEY_RIGHT, GAME_KEY_DOWN, GAME_KEY_UP, GAME_KEY_SPACE,
                        GAME_KEY_P,    GAME_KEY_M,     GAME_KEY_F2,   GAME_KEY_F1, GAME_KEY_TAB, UNBOUND};
    for (int a = 0; a < ACTION_COUNT; ++a) {
        EXPECT_EQ(fresh.key[a], keys[a]) << actions[a].name;
        if (actions[a].game_key != NO_GAME_KEY) {
            // The key's name must match the name of the game key the action makes. Giving up is
            // the exception: it has no key in the table, and an unbound key is named NONE.
            EXPECT_STREQ(key_name(fresh.key[a]), a == ACTION_GIVE_UP ? "NONE" : input_key_names[actions[a].game_key].name);
        }
    }
    // Every pad input's name must lead back to the same number, so no two inputs can share a name.
    for (int p = 0; p < PAD_INPUT_COUNT; ++p)
        EXPECT_EQ(pad_input_named(pad_input_name(p)), p) << pad_input_name(p);
    // Names are found in lower case too, and NONE is a valid name that means unbound, while an
    // unknown name gets its own answer, NO_SUCH_NAME.
    EXPECT_EQ(key_named("f2"), GAME_KEY_F2);
    EXPECT_EQ(key_named("NONE"), UNBOUND);
    EXPECT_EQ(key_named("F13"), NO_SUCH_NAME);
}

// A keyboard and pad with the given GameKeys and PadInputs held.
struct Devices {
    KeyboardState keys = {};
    DevicePad pad;
};
// Pad inputs are plain ints because numbered buttons and the PAD_INPUT_ directions index the same
// held array.
Devices holding(std::initializer_list<GameKey> keys, std::initializer_list<int> pad_inputs)
{
    Devices d;
    for (GameKey k : keys)
        d.keys.down[k] = true;
    for (int p : pad_inputs)
        d.pad.held[p] = true;
    return d;
}

TEST(Controls, TheDevicesMakeTheGamesKeysThroughTheBindings)
{
    const Bindings fresh = default_bindings();
    Bindings d_walks_right = default_bindings();
    bind_key(d_walks_right, ACTION_WALK_RIGHT, GAME_KEY_D);
    // Button 3 takes the place of button 0 for the jetpack, and with it goes the d-pad's up, which
    // flies for a new player without standing in the table.
    Bindings y_flies = default_bindings();
    bind_pad(y_flies, ACTION_JETPACK, 3);
    Bindings back_elsewhere = default_bindings();
    bind_pad(back_elsewhere, ACTION_GIVE_UP, 8);
    // Muting has no pad button at first, so button 4 is simply added; as input it comes out as the
    // key M, not as a pad control.
    bind_pad(back_elsewhere, ACTION_MUTE, 4);
    Bindings up_digs = default_bindings();
    bind_pad(up_digs, ACTION_DIG, PAD_INPUT_DPAD_UP);
    struct Case {
        const char* what;
        // A reference, so the bindings above must be complete and stay alive while the cases run.
        const Bindings& with;
        Devices held;
        std::vector<int> keys;      // the game's InputKeys made; the others up
        std::vector<int> controls;  // the game's PadControls made; the others not
    } cases[] = {
        {"a new player's arrows", fresh, holding({GAME_KEY_LEFT, GAME_KEY_UP}, {}), {INPUT_LEFT, INPUT_UP}, {}},
        {"D is nothing to a new player", fresh, holding({GAME_KEY_D}, {}), {}, {}},
        {"D bound walks right", d_walks_right, holding({GAME_KEY_D}, {}), {INPUT_RIGHT}, {}},
        {"RIGHT, given away, is nothing", d_walks_right, holding({GAME_KEY_RIGHT}, {}), {}, {}},
        {"ESC is always ESC", d_walks_right, holding({GAME_KEY_ESC}, {}), {INPUT_ESC}, {}},
        {"a new player's pad, each control as itself", fresh,
         holding({}, {PAD_INPUT_DPAD_LEFT, PAD_INPUT_DPAD_UP, 0, 1, 2, 3, 6, 7}), {},
         {PAD_LEFT, PAD_UP, PAD_A, PAD_B, PAD_X, PAD_Y, PAD_BACK, PAD_START}},
        {"shoulders bound to nothing make nothing", fresh, holding({}, {4, 8}), {}, {}},
        {"TAB and the right shoulder, the quick night's, make none of the game's keys", fresh,
         holding({GAME_KEY_TAB}, {5}), {}, {}},
        {"Y bound flies as A", y_flies, holding({}, {3}), {}, {PAD_A}},
        {"A and the d-pad's up, the jetpack's no more, make nothing", y_flies, holding({}, {0, PAD_INPUT_DPAD_UP}),
         {}, {}},
        {"X still opens the items", y_flies, holding({}, {2}), {}, {PAD_X}},
        {"the give-up button moved", back_elsewhere, holding({}, {8, 6}), {}, {PAD_BACK}},
        {"a pad button for sound off is the game's M", back_elsewhere, holding({}, {4}), {INPUT_M}, {}},
        {"the d-pad's up bound to digging digs and flies no more", up_digs, holding({}, {PAD_INPUT_DPAD_UP}), {},
         {PAD_DOWN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeldInput made = game_input_from(c.held.keys, c.held.pad, c.with);
        // All the game's keys are gone through, not just the listed ones, so a key that should
        // have stayed up is caught as well.
        for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
            bool expected = false;
            for (int key : c.keys)
                expected = expected || key == k;
            EXPECT_EQ(made.keys[k], expected) << input_key_names[k].name;
        }
        for (int p = 0; p < PAD_CONTROL_COUNT; ++p) {
            bool expected = false;
            for (int control : c.controls)
                expected = expected || control == p;
            EXPECT_EQ(made.pad.held[p], expected) << pad_controls[p].name;
        }
    }
    // The stick is not bound to anything: its position passes through unchanged, even with the
    // jetpack's button moved.
    Devices stick;
    stick.pad.stick_x = -100;
    stick.pad.stick_y = 90;
    const HeldInput made = game_input_from(stick.keys, stick.pad, y_flies);
    EXPECT_EQ(made.pad.stick_x, -100);
    EXPECT_EQ(made.pad.stick_y, 90);
}

}  // namespace

// The quick night makes none of the game's keys, so it is asked for with action_held, straight
// from the devices, and not through game_input_from.
TEST(Controls, TheQuickNightIsHeldOnItsKeyOrItsButton)
{
    const Bindings fresh = default_bindings();
    Bindings moved = default_bindings();
    // Q replaces TAB and button 4 replaces button 5, so holding both old ones together must no
    // longer count, while either new one is enough by itself.
    bind_key(moved, ACTION_QUICK_NIGHT, GAME_KEY_Q);
    bind_pad(moved, ACTION_QUICK_NIGHT, 4);
    struct Case {
        const char* what;
        const Bindings& with;
        Devices held;
        bool quick;
    } cases[] = {
        {"TAB", fresh, holding({GAME_KEY_TAB}, {}), true},
        {"the right shoulder", fresh, holding({}, {5}), true},
        {"nothing", fresh, holding({}, {}), false},
        {"the other keys and buttons", fresh, holding({GAME_KEY_RIGHT, GAME_KEY_Q}, {0, 4, 7}), false},
        {"Q bound", moved, holding({GAME_KEY_Q}, {}), true},
        {"TAB given away", moved, holding({GAME_KEY_TAB}, {5}), false},
        {"the left shoulder bound", moved, holding({}, {4}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(action_held(ACTION_QUICK_NIGHT, c.held.keys, c.held.pad, c.with), c.quick) << c.what;
}
