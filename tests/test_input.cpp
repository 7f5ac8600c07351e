// Tests of the input door: the presses the screens wait for, in order and forgotten, and the keyboard read once a pass.
#include <allegro.h>

#include <vector>

#include "core/input.h"
#include "core/pad.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "support/game_fixture.h"

namespace {

class InputDoorTest : public GameTest {
protected:
    void TearDown() override
    {
        key_shifts = 0;
        release_all_keys();
    }
};

std::vector<GameKey> keys_waiting()
{
    std::vector<GameKey> keys;
    for (int p = 0; p < key_presses.count; ++p)
        keys.push_back(key_presses.in_order[p].key);
    return keys;
}

TEST_F(InputDoorTest, PressesWaitInTheOrderTheyCameTheKeyboardsBeforeThePads)
{
    simulate_keypress(KEY_B << 8);
    simulate_keypress(KEY_A << 8);
    HeldInput pad;
    pad.pad.held[PAD_X] = true;
    drive_input_from(&pad);
    read_input();
    ASSERT_EQ(key_presses.count, 3);
    EXPECT_EQ(key_presses.in_order[0].key, GAME_KEY_B);
    EXPECT_EQ(key_presses.in_order[0].pad_control, -1);
    EXPECT_EQ(key_presses.in_order[1].key, GAME_KEY_A);
    EXPECT_EQ(key_presses.in_order[2].key, GAME_KEY_NONE);
    EXPECT_EQ(key_presses.in_order[2].pad_control, PAD_X);
    EXPECT_FALSE(keyboard_holds(GAME_KEY_A)) << "a tap is a press, not a key held";
    // Presses stay until forgotten: another read adds, it does not replace.
    simulate_keypress(KEY_C << 8);
    read_input();
    EXPECT_EQ(keys_waiting(), (std::vector<GameKey>{GAME_KEY_B, GAME_KEY_A, GAME_KEY_NONE, GAME_KEY_C}));
}

TEST_F(InputDoorTest, ForgettingDropsThePressesReadAndThoseNotYetRead)
{
    simulate_keypress(KEY_A << 8);
    read_keyboard();
    simulate_keypress(KEY_B << 8);
    forget_key_presses();
    read_keyboard();
    EXPECT_FALSE(key_press_waiting());
    simulate_keypress(KEY_C << 8);
    read_keyboard();
    EXPECT_EQ(keys_waiting(), std::vector<GameKey>{GAME_KEY_C});
}

TEST_F(InputDoorTest, WhileFullThePressesKeptAreTheOldest)
{
    std::vector<GameKey> pressed;
    for (int p = 0; p < KEY_PRESSES_KEPT + 5; ++p) {
        pressed.push_back(static_cast<GameKey>(GAME_KEY_A + p % 26));
        simulate_keypress((KEY_A + p % 26) << 8);
    }
    read_keyboard();
    simulate_keypress(KEY_0 << 8);
    read_keyboard();
    pressed.resize(KEY_PRESSES_KEPT);
    EXPECT_EQ(keys_waiting(), pressed);
}

// Keys let go after the read are still down for the rest of the pass.
TEST_F(InputDoorTest, ThePassActsOnTheKeyboardAsItsReadFoundIt)
{
    key[KEY_R] = 1;
    key_shifts = KB_ALT_FLAG;
    read_input();
    key[KEY_R] = 0;
    key_shifts = 0;
    EXPECT_TRUE(keyboard_holds(GAME_KEY_R));
    EXPECT_TRUE(keyboard.alt_down);
    read_input();
    EXPECT_FALSE(keyboard_holds(GAME_KEY_R));
    EXPECT_FALSE(keyboard.alt_down);
}

// The library reports a key going down, and each of its auto-repeats, to the
// low-level callback and then, for keys with a character, to the keyboard
// callback; a key going up only to the low-level one.
void library_press(int scancode, bool with_character = true)
{
    keyboard_lowlevel_callback(scancode);
    if (with_character)
        keyboard_callback(scancode << 8);
}

void library_release(int scancode)
{
    keyboard_lowlevel_callback(scancode | 0x80);
}

// A held key's repeats are no presses; only going down again after going up is.
TEST_F(InputDoorTest, AKeyHeldRepeatsNoPress)
{
    struct Event {
        int scancode;
        bool down;
        bool with_character;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<GameKey> presses;
    };
    const Case cases[] = {
        {"held, repeating", {{KEY_A, true, true}, {KEY_A, true, true}, {KEY_A, true, true}}, {GAME_KEY_A}},
        {"let go and pressed again", {{KEY_A, true, true}, {KEY_A, false, true}, {KEY_A, true, true}},
         {GAME_KEY_A, GAME_KEY_A}},
        {"another key between repeats",
         {{KEY_A, true, true}, {KEY_B, true, true}, {KEY_A, true, true}, {KEY_B, false, true}, {KEY_B, true, true}},
         {GAME_KEY_A, GAME_KEY_B, GAME_KEY_B}},
        {"a shift between repeats",
         {{KEY_A, true, true}, {KEY_LSHIFT, true, false}, {KEY_A, true, true}},
         {GAME_KEY_A}},
        {"a shift held, then a key", {{KEY_LSHIFT, true, false}, {KEY_LSHIFT, true, false}, {KEY_A, true, true}},
         {GAME_KEY_A}},
    };
    for (const Case& c : cases) {
        release_all_keys();
        for (const Event& e : c.events) {
            if (e.down)
                library_press(e.scancode, e.with_character);
            else
                library_release(e.scancode);
        }
        read_keyboard();
        EXPECT_EQ(keys_waiting(), c.presses) << c.what;
    }
}

// An ESC held as a screen or a game begins reads as up, to every reader,
// until let go; a script's ESC and the other keys held are as they are.
TEST_F(InputDoorTest, AnEscapeHeldOverReadsAsUpUntilLetGo)
{
    struct Case {
        const char* what;
        int held_key;       // held as the screen begins, and after
        bool from_script;   // a script holds ESC
        bool esc_seen;      // the first reads see ESC down
    };
    const Case cases[] = {
        {"ESC held over", KEY_ESC, false, false},
        {"ESC held by a script", KEY_ESC, true, true},
        {"RIGHT held over", KEY_RIGHT, false, false},
    };
    static HeldInput script;
    script.keys[INPUT_ESC] = true;
    for (const Case& c : cases) {
        release_all_keys();
        key[c.held_key] = 1;
        if (c.from_script)
            drive_input_from(&script);
        hold_over_escape();
        for (int read = 0; read < 3; ++read) {
            read_input();
            EXPECT_EQ(key_down(INPUT_ESC), c.esc_seen) << c.what << ", read " << read;
            EXPECT_FALSE(keyboard_holds(GAME_KEY_ESC)) << c.what << ", read " << read;
        }
        EXPECT_EQ(key_down(INPUT_RIGHT), c.held_key == KEY_RIGHT) << c.what << ": other keys held act as held";
        drive_input_from(nullptr);
        key[c.held_key] = 0;
        read_input();
        key[KEY_ESC] = 1;
        read_input();
        EXPECT_TRUE(key_down(INPUT_ESC)) << c.what << ": pressed again, ESC is down";
        EXPECT_TRUE(key_pressed(INPUT_ESC)) << c.what;
    }
}

}  // namespace
