// Tests of the gamepad: joy[] records read as the pad, the pad merged with the keys, and the screens taking a button.
#include <allegro.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/pad.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "platform/keyboard.h"
#include "platform/pad_device.h"
#include "platform/quit.h"
#include "screens/screens.h"
#include "screens/title.h"
#include "support/game_fixture.h"

namespace {

// The pad pad.cpp assumes, at rest, as Linux's joystick driver shows an Xbox
// 360 pad: eight axes paired into four sticks (left stick, left trigger and
// right stick across, right stick down and right trigger, d-pad), 11 buttons.
JOYSTICK_INFO xbox_pad()
{
    // Zeroed, so every button is up, every axis is centred and both digital flags of each axis are
    // clear. A case sets just what differs from rest.
    JOYSTICK_INFO pad = {};
    pad.flags = JOYFLAG_ANALOGUE;
    pad.num_sticks = 4;
    pad.num_buttons = 11;
    for (int s = 0; s < pad.num_sticks; ++s) {
        // JOYFLAG_SIGNED is Allegro's mark for an axis that runs to both sides of zero, -128 to
        // 128. The cases rely on it when they push axes to negative positions.
        pad.stick[s].flags = JOYFLAG_ANALOGUE | JOYFLAG_SIGNED;
        pad.stick[s].num_axis = 2;
    }
    return pad;
}

// Sets an axis as a push would leave it, position and digital flags in agreement: -90 gives d1 set
// and d2 clear, 37 the reverse, 0 clears both. Any push off centre sets a flag here, so the cases
// can tell a control read from the flags from one read from the position.
void push_axis(JOYSTICK_AXIS_INFO& axis, int pos)
{
    axis.pos = pos;
    axis.d1 = pos < 0;
    axis.d2 = pos > 0;
}

// One pad record and what it must read as. `make` is a plain function pointer, so the lambdas in
// the table can capture nothing; each builds its record afresh from xbox_pad() and no case sees
// another's changes.
struct JoystickCase {
    const char* what;
    JOYSTICK_INFO (*make)();
    std::vector<PadControl> held;  // every control held; the others not
    int stick_x, stick_y;
};

TEST(Pad, JoystickRecordsReadAsTheAssumedLayout)
{
    const JoystickCase cases[] = {
        {"at rest", xbox_pad, {}, 0, 0},
        {"button 0 is A", [] { JOYSTICK_INFO j = xbox_pad(); j.button[0].b = 1; return j; }, {PAD_A}, 0, 0},
        {"button 1 is B", [] { JOYSTICK_INFO j = xbox_pad(); j.button[1].b = 1; return j; }, {PAD_B}, 0, 0},
        {"button 2 is X", [] { JOYSTICK_INFO j = xbox_pad(); j.button[2].b = 1; return j; }, {PAD_X}, 0, 0},
        {"button 3 is Y", [] { JOYSTICK_INFO j = xbox_pad(); j.button[3].b = 1; return j; }, {PAD_Y}, 0, 0},
        {"button 6 is Back", [] { JOYSTICK_INFO j = xbox_pad(); j.button[6].b = 1; return j; }, {PAD_BACK}, 0, 0},
        {"button 7 is Start", [] { JOYSTICK_INFO j = xbox_pad(); j.button[7].b = 1; return j; }, {PAD_START}, 0, 0},
        {"shoulders, guide and stick presses are nothing",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             for (int b : {4, 5, 8, 9, 10})
                 j.button[b].b = 1;
             return j;
         },
         {}, 0, 0},
        {"all buttons together",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // Eleven buttons go down but six controls are expected: the other five have no
             // control to land on, and must not spill into a neighbour's.
             for (int b = 0; b < j.num_buttons; ++b)
                 j.button[b].b = 1;
             return j;
         },
         {PAD_A, PAD_B, PAD_X, PAD_Y, PAD_START, PAD_BACK}, 0, 0},
        {"the left stick's position",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // Two different sizes with opposite signs, so swapped axes or a flipped sign would
             // show.
             push_axis(j.stick[0].axis[0], 37);
             push_axis(j.stick[0].axis[1], -90);
             return j;
         },
         {}, 37, -90},
        {"the left stick's far ends, 128 kept to 127",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             push_axis(j.stick[0].axis[0], -128);
             // Allegro's positive end is one step further than the 127 the game keeps, while -128
             // on the other axis passes unchanged.
             push_axis(j.stick[0].axis[1], 128);
             return j;
         },
         {}, -128, 127},
        {"d-pad left and up on the last stick",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // The expected stick position stays 0, 0: the last stick gives directions and never
             // moves the left stick's reading.
             push_axis(j.stick[3].axis[0], -128);
             push_axis(j.stick[3].axis[1], -128);
             return j;
         },
         {PAD_LEFT, PAD_UP}, 0, 0},
        {"d-pad right and down on the last stick",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             push_axis(j.stick[3].axis[0], 128);
             push_axis(j.stick[3].axis[1], 128);
             return j;
         },
         {PAD_RIGHT, PAD_DOWN}, 0, 0},
        {"triggers and the right stick are nothing",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             for (int s : {1, 2})
                 for (int a : {0, 1})
                     push_axis(j.stick[s].axis[a], a == 0 ? -128 : 128);
             return j;
         },
         {}, 0, 0},
        {"buttons the pad does not have are never held",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // The records of buttons 6 and 7 stay pressed although the count now ends at button
             // 3. Reading them without looking at num_buttons would report Back and Start.
             j.num_buttons = 4;
             j.button[6].b = j.button[7].b = 1;
             return j;
         },
         {}, 0, 0},
        {"a pad of one stick: no d-pad, the stick's digital flags steer nothing",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // The last stick is now also the first, and it must not serve as both. Stick 3 is
             // pushed too, to show that a record past num_sticks is ignored. The position still
             // reads, with 128 kept to 127.
             j.num_sticks = 1;
             push_axis(j.stick[0].axis[0], 128);
             push_axis(j.stick[0].axis[1], -128);
             push_axis(j.stick[3].axis[0], 128);
             return j;
         },
         {}, 127, -128},
        {"a last stick of one axis is a d-pad across only",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // Axis 1 is still pushed down in the record, so a reader that ignored num_axis would
             // add PAD_DOWN to the expected PAD_LEFT.
             j.stick[3].num_axis = 1;
             push_axis(j.stick[3].axis[0], -128);
             push_axis(j.stick[3].axis[1], 128);
             return j;
         },
         {PAD_LEFT}, 0, 0},
        {"no stick at all",
         [] {
             JOYSTICK_INFO j = xbox_pad();
             // Stick 0 keeps a position of 100 in its record, yet the reading must be 0 because
             // the pad claims no sticks.
             j.num_sticks = 0;
             push_axis(j.stick[0].axis[0], 100);
             return j;
         },
         {}, 0, 0},
    };
    for (const JoystickCase& c : cases) {
        // Read, then made the game's own controls as a new player's pad makes them.
        const PadState pad = game_input_from(KeyboardState{}, pad_from_joystick(c.make()), default_bindings()).pad;
        // Goes through every control and not just the listed ones, so a control held by mistake
        // fails the case as surely as a missing one.
        for (int control = 0; control < PAD_CONTROL_COUNT; ++control) {
            bool expected = false;
            for (PadControl held : c.held)
                expected = expected || held == control;
            EXPECT_EQ(pad.held[control], expected) << c.what << ": " << pad_controls[control].name;
        }
        EXPECT_EQ(pad.stick_x, c.stick_x) << c.what;
        EXPECT_EQ(pad.stick_y, c.stick_y) << c.what;
    }
}

// A source's keys and pad, from lists.
HeldInput held_input(std::initializer_list<InputKey> keys, std::initializer_list<PadControl> controls, int stick_x = 0,
                     int stick_y = 0)
{
    HeldInput held;
    for (InputKey k : keys)
        held.keys[k] = true;
    for (PadControl c : controls)
        held.pad.held[c] = true;
    held.pad.stick_x = stick_x;
    held.pad.stick_y = stick_y;
    return held;
}

// Input taken through the seam, from a game's start state.
class PadInputTest : public GameTest {};

// A source's held input and the game keys it must amount to, checked as a full set: a key not
// listed in `down` must be up.
struct MergeCase {
    const char* what;
    HeldInput held;
    std::vector<InputKey> down;  // every key down; the others up
};

TEST_F(PadInputTest, ThePadActsAsTheKeysItStandsForTogetherWithTheKeyboard)
{
    // The stick rows pin the threshold from both sides. Half of 128 is 64, and the stick must be
    // beyond it: 65 and -65 steer, 64 and -64 do not. Negative Y is up, as on the joystick's axis.
    const MergeCase cases[] = {
        {"nothing", held_input({}, {}), {}},
        {"d-pad left", held_input({}, {PAD_LEFT}), {INPUT_LEFT}},
        {"d-pad right", held_input({}, {PAD_RIGHT}), {INPUT_RIGHT}},
        {"d-pad up", held_input({}, {PAD_UP}), {INPUT_UP}},
        {"d-pad down", held_input({}, {PAD_DOWN}), {INPUT_DOWN}},
        {"A is the jetpack", held_input({}, {PAD_A}), {INPUT_UP}},
        {"B is SPACE", held_input({}, {PAD_B}), {INPUT_SPACE}},
        {"X is SPACE", held_input({}, {PAD_X}), {INPUT_SPACE}},
        {"Y is nothing", held_input({}, {PAD_Y}), {}},
        {"Start is P", held_input({}, {PAD_START}), {INPUT_P}},
        {"Back is ESC", held_input({}, {PAD_BACK}), {INPUT_ESC}},
        {"stick beyond half its travel, left and down", held_input({}, {}, -65, 65), {INPUT_LEFT, INPUT_DOWN}},
        {"stick beyond half its travel, right and up", held_input({}, {}, 65, -65), {INPUT_RIGHT, INPUT_UP}},
        {"stick at its far ends", held_input({}, {}, STICK_MAX, STICK_MIN), {INPUT_RIGHT, INPUT_UP}},
        {"stick at half its travel", held_input({}, {}, 64, -64), {}},
        {"stick at half its travel the other way", held_input({}, {}, -64, 64), {}},
        {"keyboard and pad", held_input({INPUT_RIGHT, INPUT_F2}, {PAD_A, PAD_X}),
         {INPUT_RIGHT, INPUT_F2, INPUT_UP, INPUT_SPACE}},
        {"keyboard and pad on one key", held_input({INPUT_LEFT}, {PAD_LEFT}, -100, 0), {INPUT_LEFT}},
        {"keyboard and stick", held_input({INPUT_ESC}, {}, 0, 127), {INPUT_ESC, INPUT_DOWN}},
    };
    // The cases follow one another without a reset, so each take_input must replace what the last
    // one held. LEFT from "d-pad left" has to be up again in "d-pad right".
    for (const MergeCase& c : cases) {
        take_input(c.held);
        for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
            bool expected = false;
            for (InputKey down : c.down)
                expected = expected || down == k;
            EXPECT_EQ(key_down(static_cast<InputKey>(k)), expected) << c.what << ": " << input_key_names[k].name;
        }
    }
}

// Each take_input stands for one frame. A key counts as pressed only in the frame where the merged
// state goes from up to down, whichever device holds it.
TEST_F(PadInputTest, APadPressIsNewOnceAndAKeyAlreadyDownStaysDown)
{
    take_input(held_input({}, {PAD_A}));
    EXPECT_TRUE(key_pressed(INPUT_UP));
    take_input(held_input({}, {PAD_A}));
    EXPECT_TRUE(key_down(INPUT_UP));
    EXPECT_FALSE(key_pressed(INPUT_UP));
    // UP on the keyboard taking over from A: still the same press.
    take_input(held_input({INPUT_UP}, {}));
    EXPECT_FALSE(key_pressed(INPUT_UP));
    take_input(held_input({}, {PAD_START}));
    EXPECT_TRUE(key_pressed(INPUT_P));
    EXPECT_FALSE(key_down(INPUT_UP));
}

// Goes through read_input and the queue of key presses, which screens wait on, and not through the
// merged keys of the tests above. Here a press names the pad control itself.
TEST_F(PadInputTest, ANewlyHeldButtonOrDirectionIsAKeyPressTheStickAndHeldButtonsAreNot)
{
    // Below every PadControl, since those index arrays from 0.
    constexpr int NO_PRESS = -1;
    struct Step {
        HeldInput held;
        int pressed;  // the PadControl the press names
    };
    // The order matters, as each step is judged against the one before. With A still held, adding
    // B queues B alone; letting go of A queues nothing; SPACE held on the keyboard beside a held
    // PAD_DOWN queues nothing either.
    const Step steps[] = {
        {held_input({}, {PAD_A}), PAD_A},
        {held_input({}, {PAD_A}), NO_PRESS},
        {held_input({}, {PAD_A, PAD_B}), PAD_B},
        {held_input({}, {PAD_B}), NO_PRESS},
        {held_input({}, {}, STICK_MAX, STICK_MIN), NO_PRESS},
        {held_input({}, {PAD_DOWN}), PAD_DOWN},
        {held_input({INPUT_SPACE}, {PAD_DOWN}), NO_PRESS},
        {held_input({}, {}), NO_PRESS},
        {held_input({}, {PAD_Y}), PAD_Y},
    };
    int n = 0;
    for (const Step& step : steps) {
        drive_input_from(&step.held);
        read_input();
        if (step.pressed == NO_PRESS) {
            EXPECT_FALSE(key_press_waiting()) << "step " << n;
        } else {
            // Stops the test on a wrong count, because the next line reads the first entry.
            ASSERT_EQ(key_presses.count, 1) << "step " << n;
            EXPECT_EQ(key_presses.in_order[0].pad_control, step.pressed) << "step " << n;
        }
        // Empties the queue, or a press from this step would be taken for one in the next.
        forget_key_presses();
        ++n;
    }
    // The source points into `steps`, so it is taken away before the array goes out of scope.
    drive_input_from(nullptr);
}

// A screen calls the hook once a frame after showing it; the hook sets the
// pad for the next frame. The screens' input comes from `pad_in_hand`.
HeldInput pad_in_hand;
int frames_shown = 0;
// A plain function pointer: the tests' lambdas can capture nothing and work through globals,
// statics and constants.
void (*on_frame)(int frame) = nullptr;
// Well above the longest run expected here, 407 frames on the success screen.
constexpr int RUNAWAY_FRAMES = 2000;

// Counts the frame first, so the first one shown is frame 1, then lets the test set the pad. Past
// the limit it fails the test and tries to get the screen to leave, since a screen that waits for
// ever would hang the whole run.
void screen_hook()
{
    ++frames_shown;
    if (frames_shown > RUNAWAY_FRAMES) {
        ADD_FAILURE() << "the screen did not leave";
        pad_in_hand = held_input({}, {});
        // Allegro packs a keypress as scancode in the high byte and character in the low one.
        simulate_keypress(KEY_A << 8);
        // The success screen takes no press while its countdown runs, so the key alone would not
        // end it.
        game.success_countdown = 0;
        return;
    }
    if (on_frame)
        on_frame(frames_shown);
}

class PadScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        frames_shown = 0;
        on_frame = nullptr;
        pad_in_hand = HeldInput{};
        // The source is given by address, so whatever a hook later assigns to pad_in_hand is what
        // the next frame reads.
        drive_input_from(&pad_in_hand);
        virtual_tick_hook = screen_hook;
    }

    void TearDown() override
    {
        virtual_tick_hook = nullptr;
        release_all_keys();
    }
};

TEST_F(PadScreenTest, OnTheTitleAnyButtonTappedLeavesOnTheEighthFrame)
{
    for (int control = 0; control < PAD_CONTROL_COUNT; ++control) {
        if (control == PAD_Y)
            continue;  // the options' button
        // Static so that the captureless lambda can read it. It is assigned on its own line
        // because a static's initialiser would run for the first control only.
        static PadControl tapped;
        tapped = static_cast<PadControl>(control);
        frames_shown = 0;
        // The hook runs after frame 1 is shown, so the button is first seen in frame 2 and let go
        // in frame 3. The screen still plays seven frames on from the press: 1 + 7 = 8.
        on_frame = [](int frame) {
            pad_in_hand = frame == 1 ? held_input({}, {tapped}) : HeldInput{};
        };
        run_title_screen();
        EXPECT_EQ(frames_shown, 8) << pad_controls[control].name;
        // Matters most for Back: a tap leaves the title without quitting, unlike Back kept held.
        EXPECT_FALSE(quit_requested()) << pad_controls[control].name;
    }
}

// Y opens the options, where the d-pad goes down to the sound and turns it
// off; the give-up button comes back, and A then leaves the title on its eighth frame.
TEST_F(PadScreenTest, OnTheTitleYOpensTheOptionsAndTheGiveUpButtonComesBack)
{
    constexpr int SOUND_ROW = 5;
    // Emptying the pad on every frame makes each press a new one, as a held direction would count
    // once. With SOUND_ROW 5: Y at frame 1, down at 2, 4, 6, 8 and 10, right at 12, Back at 14, A
    // at 24.
    on_frame = [](int frame) {
        pad_in_hand = HeldInput{};
        if (frame == 1)
            pad_in_hand = held_input({}, {PAD_Y});
        else if (frame % 2 == 0 && frame <= 2 * SOUND_ROW)
            pad_in_hand = held_input({}, {PAD_DOWN});
        else if (frame == 2 * SOUND_ROW + 2)
            pad_in_hand = held_input({}, {PAD_RIGHT});
        else if (frame == 2 * SOUND_ROW + 4)
            pad_in_hand = held_input({}, {PAD_BACK});
        else if (frame == 2 * SOUND_ROW + 14)
            pad_in_hand = held_input({}, {PAD_A});
    };
    run_title_screen();
    EXPECT_TRUE(sound_muted()) << "the options' sound row was not reached";
    // 10 + 14 + 7 = 31. Had Y acted like the other buttons, the title would have left at frame 8.
    EXPECT_EQ(frames_shown, 2 * SOUND_ROW + 14 + 7) << "Y started a game, or the options did not come back";
    EXPECT_FALSE(quit_requested()) << "the give-up button that left the options quit the title";
}

TEST_F(PadScreenTest, OnTheTitleBackHeldQuitsWithCodeZero)
{
    // Nothing clears the pad after frame 1, and that is what keeps Back held until the screen
    // leaves.
    on_frame = [](int frame) {
        if (frame == 1)
            pad_in_hand = held_input({}, {PAD_BACK});
    };
    run_title_screen();
    EXPECT_EQ(frames_shown, 8);
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(quit_exit_code(), 0);
}

TEST_F(PadScreenTest, OnTheTitleTheStickIsNoKeyPress)
{
    on_frame = [](int frame) {
        pad_in_hand = held_input({}, {}, STICK_MAX, 0);
        if (frame == 20)
            pad_in_hand = held_input({}, {PAD_A});
    };
    run_title_screen();
    // A press at frame 20 gives 27. If the stick counted as a press, the screen would leave long
    // before.
    EXPECT_EQ(frames_shown, 20 + 7);
}

TEST_F(PadScreenTest, TheStoryScreenLeavesOnAButton)
{
    on_frame = [](int frame) {
        if (frame == 3)
            pad_in_hand = held_input({}, {PAD_X});
    };
    run_story_screen();
    EXPECT_EQ(frames_shown, 3 + 7);
}

TEST_F(PadScreenTest, TheSuccessScreenRefusesButtonsDuringItsCountdownAndTakesAFreshPressAfter)
{
    on_frame = [](int frame) {
        // Start held all through the countdown and after it, B pressed anew every ten frames until 300.
        pad_in_hand = held_input({}, {PAD_START});
        // One frame down and nine up, at 10, 20 and so on to 290: 29 fresh presses, every one to
        // be refused.
        if (frame < 300 && frame % 10 == 0)
            pad_in_hand.pad.held[PAD_B] = true;
        if (frame == 400)
            pad_in_hand.pad.held[PAD_A] = true;
    };
    run_success_screen();
    // Start, held since the first frame, does not count once the countdown is over; only A's new
    // press at 400 does, giving 407.
    EXPECT_EQ(frames_shown, 400 + 7);
}

}  // namespace
