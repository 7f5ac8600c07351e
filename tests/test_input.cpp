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

std::vector<int> scancodes_waiting()
{
    std::vector<int> scancodes;
    for (int p = 0; p < key_presses.count; ++p)
        scancodes.push_back(key_presses.in_order[p].scancode);
    return scancodes;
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
    EXPECT_EQ(key_presses.in_order[0].scancode, KEY_B);
    EXPECT_EQ(key_presses.in_order[0].pad_control, -1);
    EXPECT_EQ(key_presses.in_order[1].scancode, KEY_A);
    EXPECT_EQ(key_presses.in_order[2].scancode, 0);
    EXPECT_EQ(key_presses.in_order[2].pad_control, PAD_X);
    EXPECT_FALSE(scancode_down(KEY_A)) << "a tap is a press, not a key held";
    // Presses stay until forgotten: another read adds, it does not replace.
    simulate_keypress(KEY_C << 8);
    read_input();
    EXPECT_EQ(scancodes_waiting(), (std::vector<int>{KEY_B, KEY_A, 0, KEY_C}));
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
    EXPECT_EQ(scancodes_waiting(), std::vector<int>{KEY_C});
}

TEST_F(InputDoorTest, WhileFullThePressesKeptAreTheOldest)
{
    std::vector<int> pressed;
    for (int p = 0; p < KEY_PRESSES_KEPT + 5; ++p) {
        pressed.push_back(KEY_A + p % 26);
        simulate_keypress(pressed.back() << 8);
    }
    read_keyboard();
    simulate_keypress(KEY_0 << 8);
    read_keyboard();
    pressed.resize(KEY_PRESSES_KEPT);
    EXPECT_EQ(scancodes_waiting(), pressed);
}

// Keys let go after the read are still down for the rest of the pass.
TEST_F(InputDoorTest, ThePassActsOnTheKeyboardAsItsReadFoundIt)
{
    key[KEY_R] = 1;
    key_shifts = KB_ALT_FLAG;
    read_input();
    key[KEY_R] = 0;
    key_shifts = 0;
    EXPECT_TRUE(scancode_down(KEY_R));
    EXPECT_TRUE(keyboard.alt_down);
    read_input();
    EXPECT_FALSE(scancode_down(KEY_R));
    EXPECT_FALSE(keyboard.alt_down);
}

}  // namespace
