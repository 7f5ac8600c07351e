// Tests of the title, story and success screens, driven frame by frame through the virtual clock.
#include <allegro.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "screens/continue_game.h"
#include "screens/screens.h"
#include "screens/title.h"
#include "scripts/recording_version.h"
#include "support/game_fixture.h"
#include "support/picture_swaps.h"
#include "support/scratch_home.h"

namespace {

// A screen calls the hook once per frame, after presenting it: the hook sees
// the frame on the display and presses or releases keys for the next one.
int frames_shown = 0;
void (*on_frame)(int frame) = nullptr;
constexpr int RUNAWAY_FRAMES = 5000;

void press(int scancode)
{
    key[scancode] = 1;
    simulate_keypress(scancode << 8);
}

void release(int scancode)
{
    key[scancode] = 0;
}

// Down and up again between two frames: no frame sees the key held.
void tap(int scancode)
{
    simulate_keypress(scancode << 8);
}

void screen_hook()
{
    ++frames_shown;
    if (frames_shown > RUNAWAY_FRAMES) {
        ADD_FAILURE() << "the screen did not leave";
        release(KEY_ESC);
        press(KEY_A);
        game.success_countdown = 0;
        return;
    }
    if (on_frame)
        on_frame(frames_shown);
}

int displayed(int x, int y)
{
    return getpixel(display_bitmap(), x, y);
}

// The band's source x, read back from a band whose columns carry their own x.
int band_source_x()
{
    const int pixel = displayed(0, 528);
    return getr(pixel) + 256 * getg(pixel);
}

// Marker colours, made once the fixture has set the colour depth.
int title_colour, keys_colour, on_colour, off_colour, version_colour, story_colour, success_colour;

void make_marker_colours()
{
    title_colour = makecol(30, 30, 90);
    keys_colour = makecol(200, 200, 1);
    on_colour = makecol(1, 250, 1);
    off_colour = makecol(250, 1, 1);
    version_colour = makecol(1, 1, 250);
    story_colour = makecol(90, 60, 30);
    success_colour = makecol(250, 200, 2);
}

// The screens' pictures replaced by marker pictures.
class ScreenTest : public GameTest {
protected:
    PictureSwaps pictures;
    ScratchHome home{"screens"};  // the title keeps its F3 choice in a settings file of its own

    // A band image whose column x is makecol(x % 256, x / 256, 77).
    BITMAP* saved_band = nullptr;
    void use_band(int width)
    {
        if (title_scroll_image != saved_band)
            destroy_bitmap(title_scroll_image);
        title_scroll_image = create_bitmap(width, 40);
        for (int x = 0; x < width; ++x)
            vline(title_scroll_image, x, 0, 39, makecol(x % 256, x / 256, 77));
    }

    void SetUp() override
    {
        GameTest::SetUp();
        setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
        make_marker_colours();
        frames_shown = 0;
        on_frame = nullptr;
        virtual_tick_hook = screen_hook;
        pictures.replace(title_image, 800, 600, title_colour);
        pictures.replace(title_keys_image, 300, 170, keys_colour);
        pictures.replace(story_on_image, 32, 32, on_colour);
        pictures.replace(story_off_image, 32, 32, off_colour);
        pictures.replace(version_image, 32, 16, version_colour);
        pictures.replace(story_image, 800, 600, story_colour);
        pictures.replace(success_image, 800, 600, success_colour);
        saved_band = title_scroll_image;
        use_band(1000);
    }

    void TearDown() override
    {
        virtual_tick_hook = nullptr;
        destroy_bitmap(title_scroll_image);
        title_scroll_image = saved_band;
        pictures.restore_all();
        release_all_keys();
    }
};

TEST_F(ScreenTest, TitleShowsItsPartsAndAKeyReleasedAtOnceLeavesOnTheEighthFrame)
{
    on_frame = [](int frame) {
        if (frame == 1) {
            EXPECT_EQ(displayed(10, 10), title_colour);
            EXPECT_EQ(displayed(536, 16), keys_colour);
            EXPECT_EQ(displayed(791, 123), keys_colour);
            EXPECT_EQ(displayed(751, 160), keys_colour);
            // Only 256 by 145 of the legend.
            EXPECT_EQ(displayed(792, 16), title_colour);
            EXPECT_EQ(displayed(536, 161), title_colour);
            EXPECT_EQ(displayed(535, 16), title_colour);
            EXPECT_EQ(displayed(752, 141), on_colour);
            EXPECT_EQ(displayed(716, 580), version_colour);
            EXPECT_EQ(displayed(10, 527), title_colour);
            press(KEY_A);
        }
        if (frame == 2)
            release(KEY_A);
    };
    run_title_screen();
    // The press came after frame 1; frames 2 to 8 were counted and shown, the 8th counted frame left.
    EXPECT_EQ(frames_shown, 8);
    EXPECT_FALSE(key_press_waiting());
    ASSERT_GE(sound_log_count, 9);
    EXPECT_FALSE(sound_log[4].stop);
    EXPECT_STREQ(sound_log[4].file, "intromuzak.ogg");
    for (int e = sound_log_count - 4; e < sound_log_count; ++e)
        EXPECT_TRUE(sound_log[e].stop);
}

TEST_F(ScreenTest, TitleWithEscHeldOnTheEighthFrameQuitsWithCodeZero)
{
    on_frame = [](int frame) {
        if (frame == 1)
            press(KEY_ESC);
    };
    run_title_screen();
    EXPECT_EQ(frames_shown, 8);
    EXPECT_TRUE(quit_requested());
    EXPECT_EQ(quit_exit_code(), 0);
}

TEST_F(ScreenTest, TitleWithEscTappedStartsAGame)
{
    on_frame = [](int frame) {
        if (frame == 1)
            press(KEY_ESC);
        if (frame == 2)
            release(KEY_ESC);
    };
    run_title_screen();
    EXPECT_EQ(frames_shown, 8);
    EXPECT_FALSE(quit_requested());
}

TEST_F(ScreenTest, TitleF3FlipsTheIndicatorAtOnceAndStartsTheCountAgain)
{
    static int leave_press_frame;
    leave_press_frame = 0;
    on_frame = [](int frame) {
        if (frame == 1)
            press(KEY_A);  // counted on frames 2, 3 and 4
        if (frame == 2)
            release(KEY_A);
        if (frame == 4) {
            EXPECT_EQ(displayed(752, 141), on_colour);
            press(KEY_F3);
        }
        if (frame == 5) {
            // The switch threw the waiting key away and drew the frame anew.
            EXPECT_EQ(game.story_enabled, FLAG_CLEAR);
            EXPECT_EQ(displayed(752, 141), off_colour);
            release(KEY_F3);
        }
        if (frame == 10) {
            EXPECT_EQ(displayed(752, 141), off_colour);
            press(KEY_F3);
        }
        if (frame == 11) {
            EXPECT_EQ(game.story_enabled, FLAG_SET);
            EXPECT_EQ(displayed(752, 141), on_colour);
            release(KEY_F3);
            leave_press_frame = frame;
            press(KEY_B);
        }
    };
    run_title_screen();
    EXPECT_EQ(leave_press_frame, 11);
    EXPECT_EQ(frames_shown, 11 + 7);
    EXPECT_EQ(game.story_enabled, FLAG_SET);
}

// M mutes on its press, however short: a tap no frame saw held mutes and
// keeps the title, where any other key would start the story.
TEST_F(ScreenTest, TitleMTappedMutesAndStaysOnTheTitle)
{
    on_frame = [](int frame) {
        if (frame == 1)
            tap(KEY_M);
        if (frame == 20) {
            EXPECT_TRUE(sound_muted());
            tap(KEY_A);
        }
    };
    run_title_screen();
    EXPECT_EQ(frames_shown, 20 + 7);
    EXPECT_TRUE(sound_muted());
}

// The title's own keys act on their press too: a tap no frame saw held opens
// the options or the table, or flips the story, and never starts the game.
TEST_F(ScreenTest, TitleKeysTappedActAndKeepTheTitle)
{
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);  // an empty table of best runs
    struct Case {
        const char* key;
        int scancode;
        bool opens_a_screen;  // left with ESC; else the story is flipped
    };
    const Case cases[] = {{"O", KEY_O, true}, {"R", KEY_R, true}, {"F3", KEY_F3, false}};
    static int tapped;
    static bool screen_seen;
    for (const Case& c : cases) {
        tapped = c.scancode;
        screen_seen = false;
        frames_shown = 0;
        const int story_before = game.story_enabled;
        on_frame = [](int frame) {
            if (frame == 1)
                tap(tapped);
            if (frame == 5)
                screen_seen = displayed(10, 10) != title_colour;
            if (frame == 6 && screen_seen)
                press(KEY_ESC);
            if (frame == 7)
                release(KEY_ESC);
            if (frame == 30)
                tap(KEY_A);
        };
        run_title_screen();
        EXPECT_EQ(frames_shown, 30 + 7) << c.key;
        EXPECT_EQ(screen_seen, c.opens_a_screen) << c.key;
        EXPECT_EQ(game.story_enabled != story_before, !c.opens_a_screen) << c.key;
    }
}

TEST_F(ScreenTest, TitleBandMovesTwoPixelsAFrameWrapsAndCarriesOnAtTheNextVisit)
{
    // 1000 wide: source x runs 0, 2, ..., 198 and 200 is never drawn.
    static int sources[200];
    on_frame = [](int frame) {
        if (frame < 200)
            sources[frame] = band_source_x();
        if (frame == 120)
            press(KEY_A);
    };
    run_title_screen();
    ASSERT_EQ(frames_shown, 127);
    for (int frame = 1; frame <= 127; ++frame)
        EXPECT_EQ(sources[frame], 2 * (frame - 1) % 200) << "frame " << frame;
    EXPECT_EQ(title_scroll_x, 2 * 127 % 200);

    // The next visit starts where this one stopped, with the music from its start.
    frames_shown = 0;
    on_frame = [](int frame) {
        sources[frame] = band_source_x();
        if (frame == 1)
            press(KEY_A);
    };
    run_title_screen();
    EXPECT_EQ(sources[1], 54);
    EXPECT_EQ(sources[2], 56);
    EXPECT_EQ(plays_of("intromuzak.ogg", PAN_CENTRE), 2);

    // A band no wider than the screen is drawn from 0 after the first step.
    EXPECT_EQ(title_scroll_x, 70);
    use_band(800);
    frames_shown = 0;
    on_frame = [](int frame) {
        sources[frame] = band_source_x();
        if (frame == 1)
            press(KEY_A);
    };
    run_title_screen();
    EXPECT_EQ(sources[1], 70);
    for (int frame = 2; frame <= 8; ++frame)
        EXPECT_EQ(sources[frame], 0) << "frame " << frame;
    EXPECT_EQ(title_scroll_x, 0);
}

TEST_F(ScreenTest, EveryScreenThatWaitsForAKeyTakesATapNoFrameSawHeld)
{
    struct Case {
        const char* screen;
        void (*run)();
        int tap_frame;  // on the success screen, once its countdown is over
    };
    const Case cases[] = {
        {"title", run_title_screen, 1}, {"story", run_story_screen, 3}, {"success", run_success_screen, 301}};
    static int tap_frame;
    for (const Case& c : cases) {
        tap_frame = c.tap_frame;
        frames_shown = 0;
        on_frame = [](int frame) {
            if (frame == tap_frame)
                tap(KEY_A);
        };
        c.run();
        EXPECT_EQ(frames_shown, c.tap_frame + 7) << c.screen;
    }
}

TEST_F(ScreenTest, StoryScreenLeavesOnAnyKeyEscIncludedWithTheIntroMusicRestarted)
{
    on_frame = [](int frame) {
        EXPECT_EQ(displayed(0, 0), story_colour);
        EXPECT_EQ(displayed(799, 599), story_colour);
        if (frame == 3)
            press(KEY_ESC);  // held to the end
    };
    run_story_screen();
    EXPECT_EQ(frames_shown, 3 + 7);
    EXPECT_FALSE(key_press_waiting());
    ASSERT_GE(sound_log_count, 5);
    for (int e = 0; e < 4; ++e)
        EXPECT_TRUE(sound_log[e].stop);
    EXPECT_STREQ(sound_log[4].file, "intromuzak.ogg");
    EXPECT_FALSE(sound_log[4].stop);
}

TEST_F(ScreenTest, SuccessScreenRefusesKeysForFiveSecondsAndRemovesItsCountdownOnLeaving)
{
    static int countdown_at_frame[500];
    on_frame = [](int frame) {
        EXPECT_EQ(displayed(400, 300), success_colour);
        if (frame < 500)
            countdown_at_frame[frame] = game.success_countdown;
        // A key held through the countdown, with a fresh press every ten frames.
        key[KEY_A] = 1;
        if (frame < 300 && frame % 10 == 0)
            simulate_keypress(KEY_A << 8);
        // After the countdown, a fresh press (a keyboard repeat, say) is what counts.
        if (frame == 400)
            simulate_keypress(KEY_A << 8);
    };
    run_success_screen();

    EXPECT_EQ(frames_shown, 400 + 7);
    EXPECT_EQ(countdown_at_frame[1], 5);
    EXPECT_EQ(countdown_at_frame[60], 5);
    EXPECT_EQ(countdown_at_frame[61], 4);
    EXPECT_EQ(countdown_at_frame[301], 0);
    EXPECT_EQ(countdown_at_frame[400], -1);
    EXPECT_EQ(plays_of("successworld1muzak.ogg", PAN_CENTRE), 1);
    EXPECT_EQ(plays_of("intromuzak.ogg"), 0);

    // The countdown stops with the screen.
    const int32_t left = game.success_countdown;
    for (int tick = 0; tick < 180; ++tick)
        advance_virtual_tick();
    EXPECT_EQ(game.success_countdown, left);

    // A second visit starts from five again.
    frames_shown = 0;
    on_frame = [](int frame) {
        if (frame == 1) {
            EXPECT_EQ(game.success_countdown, 5);
        }
        if (frame == 301)
            press(KEY_A);
    };
    run_success_screen();
    EXPECT_EQ(frames_shown, 308);
}

}  // namespace

// While a game is offered the title shows its key under the legend, and C
// leaves for it; any other key starts a new game, and so does C with none offered.
TEST_F(ScreenTest, TitleLeftWithCWhileAGameIsOfferedContinuesIt)
{
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string sessions = home.path() + "/duskdigger/sessions";
    ASSERT_EQ(system(("mkdir -p " + sessions).c_str()), 0);
    std::ofstream(sessions + "/session-20260103-000000-1.txt") << recording_version_line() << "hold 90 RIGHT\n";
    static int key;
    static int legend_colour;
    on_frame = [](int frame) {
        if (frame == 1) {
            legend_colour = displayed(600, 175);
            press(key);
        }
        if (frame == 2)
            release(key);
    };
    struct Case {
        int key;
        bool offered, continued;
    };
    for (const Case c : {Case{KEY_C, true, true}, Case{KEY_A, true, false}, Case{KEY_C, false, false}}) {
        SCOPED_TRACE(std::string(c.offered ? "offered, " : "none offered, ") + (c.key == KEY_C ? "C" : "A"));
        if (c.offered)
            offer_unfinished_game();
        else
            withdraw_offer();
        ASSERT_EQ(game_offered(), c.offered);
        key = c.key;
        frames_shown = 0;
        run_title_screen();
        EXPECT_EQ(frames_shown, 8);
        EXPECT_EQ(title_chose_continue(), c.continued);
        EXPECT_EQ(legend_colour, c.offered ? keys_colour : title_colour);
    }
}
