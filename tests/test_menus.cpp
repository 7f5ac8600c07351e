// Tests of the screens between games, driven frame by frame through the frame loop: the options' rows, M and F1 on each screen, and the menus' keys.
#include <allegro.h>

#include <string>
#include <vector>

#include "core/controls.h"
#include "core/input.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "kept/settings.h"
#include "render/way_strip.h"
#include "screens/best_runs_screen.h"
#include "screens/controls_screen.h"
#include "screens/menu_keys.h"
#include "screens/options_screen.h"
#include "screens/screens.h"
#include "screens/title.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/scratch_home.h"

namespace {

constexpr int RUNAWAY_FRAMES = 500;

// One frame's key: pressed (held through that frame's read) and let go before the next.
std::vector<int> keys_by_frame;
int frames_shown = 0;
int display_changes = 0;  // headless a change of the display is tried, and fails back to the window

void menu_hook()
{
    for (int k = 0; k < KEY_MAX; ++k)
        key[k] = 0;
    const int frame = frames_shown++;
    if (frame >= RUNAWAY_FRAMES) {
        ADD_FAILURE() << "the menu did not go back";
        simulate_keypress(KEY_ESC << 8);
        return;
    }
    if (frame < static_cast<int>(keys_by_frame.size()) && keys_by_frame[frame] != 0) {
        key[keys_by_frame[frame]] = 1;
        simulate_keypress(keys_by_frame[frame] << 8);
    }
}

class MenuTest : public GameTest {
protected:
    ScratchHome home{"menus"};  // the options keep their changes in a settings file of their own

    void SetUp() override
    {
        GameTest::SetUp();
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        frames_shown = 0;
        keys_by_frame.clear();
        virtual_tick_hook = menu_hook;
        display_changes = 0;
        guard_display_changes([] { ++display_changes; });
    }

    void TearDown() override
    {
        guard_display_changes(nullptr);
        virtual_tick_hook = nullptr;
        release_all_keys();
    }

    // The screen run with these keys, one a frame, then ESC to go back.
    void run_with_keys(void (*run)(), std::vector<int> keys)
    {
        keys.push_back(KEY_ESC);
        keys_by_frame = keys;
        frames_shown = 0;
        run();
    }
};

constexpr int MUSIC_ROW = 3;
constexpr int EFFECTS_ROW = 4;

struct VolumeCase {
    const char* what;
    int row;
    int change_key;
    int music_before, effects_before;
    int music_after, effects_after;
};

// Each volume row changes its own volume only, by a step to the next multiple of ten.
TEST_F(MenuTest, EachVolumeRowStepsItsOwnVolumeToTheNextMultipleOfTen)
{
    const VolumeCase cases[] = {
        {"music down from 45", MUSIC_ROW, KEY_LEFT, 45, 45, 40, 45},
        {"music up from 45", MUSIC_ROW, KEY_RIGHT, 45, 45, 50, 45},
        {"music down from 40", MUSIC_ROW, KEY_LEFT, 40, 40, 30, 40},
        {"music up at the loudest", MUSIC_ROW, KEY_RIGHT, 100, 100, 100, 100},
        {"effects down from 45", EFFECTS_ROW, KEY_LEFT, 45, 45, 45, 40},
        {"effects up from 45", EFFECTS_ROW, KEY_RIGHT, 45, 45, 45, 50},
        {"effects down from 40", EFFECTS_ROW, KEY_LEFT, 40, 40, 40, 30},
        {"effects down at silence", EFFECTS_ROW, KEY_LEFT, 0, 0, 0, 0},
        {"effects up with ENTER", EFFECTS_ROW, KEY_ENTER, 45, 45, 45, 50},
    };
    for (const VolumeCase& c : cases) {
        set_sound_volumes(c.music_before, c.effects_before);
        std::vector<int> keys(c.row, KEY_DOWN);
        keys.push_back(c.change_key);
        run_with_keys(run_options_screen, keys);
        EXPECT_EQ(music_volume(), c.music_after) << c.what;
        EXPECT_EQ(effects_volume(), c.effects_after) << c.what;
    }
}

constexpr int WAY_ROW = 9;  // after the story and the ghost

// LEFT, RIGHT or ENTER on WAY hides the strip in play and shows it again, and
// the settings file has the choice at once.
TEST_F(MenuTest, TheWayRowHidesAndShowsTheStripAndTheFileKeepsIt)
{
    load_settings();
    use_settings();
    ASSERT_TRUE(way_strip_chosen()) << "shown for a new player";
    const std::string settings = settings_path();
    const struct {
        int key;
        bool shown;
        const char* line;
    } cases[] = {{KEY_RIGHT, false, "way = hidden"}, {KEY_LEFT, true, "way = shown"}, {KEY_ENTER, false, "way = hidden"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<int> keys(WAY_ROW, KEY_DOWN);
        keys.push_back(c.key);
        run_with_keys(run_options_screen, keys);
        EXPECT_EQ(way_strip_chosen(), c.shown);
        EXPECT_NE(file_text(settings).find(c.line), std::string::npos) << file_text(settings);
    }
}

struct SwitchCase {
    const char* screen;
    void (*run)();
    bool mute_acts;     // M turns the sound off
    bool display_acts;  // F1 changes the display
};

// On the controls screen a press of M or F1 may be a key being bound; on the
// story screen F1 is a key that leaves.
TEST_F(MenuTest, MAndF1ActOnTheScreensThatLetThem)
{
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);  // an empty table of best runs
    const SwitchCase cases[] = {
        {"options", run_options_screen, true, true},
        {"controls", run_controls_screen, false, false},
        {"title", run_title_screen, true, true},
        {"story", run_story_screen, true, false},
        {"best runs", run_best_runs_screen, true, false},
    };
    for (const SwitchCase& c : cases) {
        const bool muted_before = sound_muted();
        display_changes = 0;
        run_with_keys(c.run, {KEY_M, 0, KEY_F1});
        EXPECT_GE(frames_shown, 3) << c.screen << " ended before F1";
        EXPECT_EQ(sound_muted(), muted_before != c.mute_acts) << c.screen;
        EXPECT_EQ(display_changes > 0, c.display_acts) << c.screen;
        clear_quit_request();  // headless, a display change finds no display and ends the program
    }
}

KeyPress key_press(GameKey which)
{
    return {which, -1, -1};
}

KeyPress pad_press(int pad_input)
{
    return {GAME_KEY_NONE, game_pad_control_of(pad_input, bindings), pad_input};
}

struct AskCase {
    const char* what;
    KeyPress press;
    bool alt_down;
    MenuAsk asked;
};

// With dig on S, walking left on the arrow UP and giving up on the pad's Start.
TEST_F(MenuTest, MenusAnswerTheFixedKeysAndTheBoundMovesAndGoBackOnTheBoundGiveUpButton)
{
    bind_key(bindings, ACTION_DIG, GAME_KEY_S);
    bind_key(bindings, ACTION_WALK_LEFT, GAME_KEY_UP);  // the jetpack takes LEFT in exchange
    constexpr int BACK_BUTTON = 6;
    constexpr int START_BUTTON = 7;
    bind_pad(bindings, ACTION_GIVE_UP, START_BUTTON);
    const AskCase cases[] = {
        {"DOWN", key_press(GAME_KEY_DOWN), false, MENU_DOWN},
        {"S, bound to dig", key_press(GAME_KEY_S), false, MENU_DOWN},
        {"UP keeps its own meaning, walking left though it is", key_press(GAME_KEY_UP), false, MENU_UP},
        {"LEFT keeps its own meaning, the jetpack though it is", key_press(GAME_KEY_LEFT), false, MENU_LEFT},
        {"ENTER", key_press(GAME_KEY_ENTER), false, MENU_CHOOSE},
        {"ALT+ENTER is the full-screen switch", key_press(GAME_KEY_ENTER), true, MENU_NONE},
        {"ESC", key_press(GAME_KEY_ESC), false, MENU_BACK},
        {"an unbound key", key_press(GAME_KEY_Q), false, MENU_NONE},
        {"the pad's Start, bound to give up", pad_press(START_BUTTON), false, MENU_BACK},
        {"the pad's Back, no longer giving up", pad_press(BACK_BUTTON), false, MENU_NONE},
        {"the pad's A", pad_press(0), false, MENU_CHOOSE},
        {"the d-pad", pad_press(PAD_INPUT_DPAD_DOWN), false, MENU_DOWN},
    };
    for (const AskCase& c : cases)
        EXPECT_EQ(menu_ask_of(c.press, c.alt_down), c.asked) << c.what;

    // On a screen: the controls screen goes back on Start and not on Back.
    frames_shown = 0;
    virtual_tick_hook = [] {
        if (frames_shown++ == 2)
            add_key_press(pad_press(BACK_BUTTON));
        if (frames_shown == 4)
            add_key_press(pad_press(START_BUTTON));
        if (frames_shown > RUNAWAY_FRAMES) {
            ADD_FAILURE() << "the menu did not go back";
            simulate_keypress(KEY_ESC << 8);
        }
    };
    run_controls_screen();
    EXPECT_EQ(frames_shown, 5) << "the menu went back on Back, or not on Start";
}

}  // namespace
