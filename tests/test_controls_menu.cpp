// Tests of the controls screen's rules: moving over the cells, binding with ENTER and the next press, swapping, cancelling and the reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls.h"
#include "screens/controls_menu.h"

namespace {

KeyPress key(GameKey which)
{
    return {which, -1, -1};
}

KeyPress button(int pad_input)
{
    return {GAME_KEY_NONE, -1, pad_input};
}

// Takes the presses in order; true when one of them left the screen.
bool take(ControlsMenu& menu, Bindings& to, const std::vector<KeyPress>& presses)
{
    bool left = false;
    for (const KeyPress& press : presses)
        left = take_controls_press(menu, to, press, false) || left;
    return left;
}

TEST(ControlsMenu, EnterThenAKeyBindsItAndAKeyOfAnotherActionSwaps)
{
    ControlsMenu menu;
    Bindings to = default_bindings();
    // Down to walking right, ENTER, D.
    EXPECT_FALSE(take(menu, to, {key(GAME_KEY_DOWN), key(GAME_KEY_ENTER)}));
    EXPECT_TRUE(menu.waiting);
    EXPECT_FALSE(take(menu, to, {key(GAME_KEY_D)}));
    EXPECT_FALSE(menu.waiting);
    EXPECT_EQ(to.key[ACTION_WALK_RIGHT], GAME_KEY_D);
    EXPECT_STREQ(menu.note, "");

    // The jetpack takes SPACE: the items get UP, and the screen says so.
    take(menu, to, {key(GAME_KEY_DOWN), key(GAME_KEY_DOWN), key(GAME_KEY_ENTER), key(GAME_KEY_SPACE)});
    EXPECT_EQ(to.key[ACTION_JETPACK], GAME_KEY_SPACE);
    EXPECT_EQ(to.key[ACTION_ITEMS], GAME_KEY_UP);
    EXPECT_STREQ(menu.note, "SWAPPED WITH ITEMS");

    // While waiting the arrows are keys to bind, not moves.
    take(menu, to, {key(GAME_KEY_ENTER), key(GAME_KEY_LEFT)});
    EXPECT_EQ(menu.row, ACTION_JETPACK);
    EXPECT_EQ(to.key[ACTION_JETPACK], GAME_KEY_LEFT);
    EXPECT_EQ(to.key[ACTION_WALK_LEFT], GAME_KEY_SPACE);
}

TEST(ControlsMenu, WhileWaitingEscCancelsAndTheGamesOwnKeysAreRefused)
{
    ControlsMenu menu;
    Bindings to = default_bindings();
    take(menu, to, {key(GAME_KEY_ENTER), key(GAME_KEY_F11), key(GAME_KEY_ENTER), key(GAME_KEY_MINUS)});
    EXPECT_TRUE(menu.waiting) << "a refused key leaves the cell waiting";
    EXPECT_NE(std::string(menu.note).find("KEEP THEIR OWN MEANING"), std::string::npos) << menu.note;
    // A pad button is no key for the keyboard's cell.
    take(menu, to, {button(5)});
    EXPECT_TRUE(menu.waiting);
    EXPECT_FALSE(take(menu, to, {key(GAME_KEY_ESC)})) << "ESC while waiting cancels, it does not leave";
    EXPECT_FALSE(menu.waiting);
    for (int a = 0; a < ACTION_COUNT; ++a)
        EXPECT_EQ(to.key[a], default_bindings().key[a]) << actions[a].name;
    EXPECT_TRUE(take(menu, to, {key(GAME_KEY_ESC)})) << "ESC, not waiting, leaves";
}

TEST(ControlsMenu, ThePadColumnBindsButtonsAndGivingUpHasNoKey)
{
    ControlsMenu menu;
    Bindings to = default_bindings();
    menu.row = ACTION_PAUSE;
    // The pad's cell of pausing, chosen with the pad alone; Back pauses, Start gives up.
    take(menu, to, {button(PAD_INPUT_DPAD_RIGHT), button(0), button(6)});
    EXPECT_EQ(menu.column, PAD_COLUMN);
    EXPECT_EQ(to.pad[ACTION_PAUSE], 6);
    EXPECT_EQ(to.pad[ACTION_GIVE_UP], 7);
    EXPECT_STREQ(menu.note, "SWAPPED WITH GIVE UP");
    // A key is no button for the pad's cell.
    take(menu, to, {key(GAME_KEY_ENTER), key(GAME_KEY_Q)});
    EXPECT_TRUE(menu.waiting);
    take(menu, to, {key(GAME_KEY_ESC)});

    // The keyboard's give-up cell is ESC's, and stays so.
    menu.row = ACTION_GIVE_UP;
    take(menu, to, {key(GAME_KEY_LEFT), key(GAME_KEY_ENTER)});
    EXPECT_FALSE(menu.waiting);
    EXPECT_STREQ(menu.note, "ESC ALWAYS GIVES UP ON THE KEYBOARD");
    EXPECT_EQ(to.key[ACTION_GIVE_UP], UNBOUND);
}

TEST(ControlsMenu, ResetToDefaultsGivesBackTheGamesKeysAndButtons)
{
    ControlsMenu menu;
    Bindings to = default_bindings();
    bind_key(to, ACTION_WALK_LEFT, GAME_KEY_A);
    bind_key(to, ACTION_PAUSE, GAME_KEY_SPACE);
    bind_pad(to, ACTION_GIVE_UP, 9);
    bind_pad(to, ACTION_MUTE, 0);
    // Down past the last action stops on the reset row.
    for (int r = 0; r < ACTION_COUNT + 3; ++r)
        take(menu, to, {key(GAME_KEY_DOWN)});
    EXPECT_EQ(menu.row, RESET_ROW);
    take(menu, to, {key(GAME_KEY_ENTER)});
    const int keys[] = {GAME_KEY_LEFT, GAME_KEY_RIGHT, GAME_KEY_DOWN, GAME_KEY_UP, GAME_KEY_SPACE,
                        GAME_KEY_P,    GAME_KEY_M,     GAME_KEY_F2,   GAME_KEY_F1, GAME_KEY_TAB};
    for (int a = 0; a < ACTION_GIVE_UP; ++a)
        EXPECT_EQ(to.key[a], keys[a]) << actions[a].name;
    for (int a = 0; a < ACTION_COUNT; ++a)
        EXPECT_EQ(to.pad[a], default_bindings().pad[a]) << actions[a].name;
    EXPECT_FALSE(menu.waiting);
}

TEST(ControlsMenu, CellsShowTheKeysAndButtonsByName)
{
    char cell[32];
    const struct {
        int pad_input;
        const char* shown;
    } buttons[] = {{0, "B0 (A)"}, {7, "B7 (START)"}, {13, "B13"}, {PAD_INPUT_DPAD_UP, "D-PAD UP"}, {UNBOUND, "UNBOUND"}};
    for (const auto& b : buttons) {
        describe_pad_input(b.pad_input, cell, sizeof cell);
        EXPECT_STREQ(cell, b.shown);
    }
    describe_key(GAME_KEY_D, ACTION_WALK_RIGHT, cell, sizeof cell);
    EXPECT_STREQ(cell, "D");
    describe_key(UNBOUND, ACTION_DIG, cell, sizeof cell);
    EXPECT_STREQ(cell, "UNBOUND");
    describe_key(UNBOUND, ACTION_GIVE_UP, cell, sizeof cell);
    EXPECT_STREQ(cell, "ESC");
}

}  // namespace
