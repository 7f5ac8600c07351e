// The viewer while watching: its keys steer the showing, never the game shown, at its speeds, past the recorded pauses.
#include <gtest/gtest.h>

#include <allegro.h>

#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "media/images.h"
#include "media/text.h"
#include "platform/clock.h"
#include "render/frame.h"
#include "render/world_layers.h"
#include "screens/viewer_screen.h"
#include "scripts/script.h"
#include "scripts/shown_framerate.h"
#include "scripts/watch.h"
#include "support/game_fixture.h"

namespace {

// A walk into the night, given up with ESC: long enough for every jump.
const char* const RECORDING = "hold 1500 RIGHT\nwait 900\nhold 300 LEFT\nhold 8 ESC\n";

// The keys tapped, each at its tick and let go before any read could see it
// held: the viewer takes every press, however short.
struct Press {
    int tick;
    int scancode;
};
const Press* presses = nullptr;
int press_count = 0;
int ticks = 0;

// Both framerates, the passes' and the pictures shown, read at one tick,
// and the FRAMERATE text of the picture shown then.
struct Framerates {
    int32_t passes;
    int32_t pictures;
    std::string text;
};
constexpr int FRAMERATE_TICK = 150;  // two whole seconds into the showing, at any speed
Framerates framerates;

// The framerate text's pixels in `picture`, # for its colour, a line a row.
std::string framerate_text(BITMAP* picture)
{
    const int colour = makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE);
    const int width = value_width(FRAMERATE_TEXT_FORMAT, 99999);
    std::string pixels;
    for (int y = FRAMERATE_TEXT_Y; y < FRAMERATE_TEXT_Y + value_height(); ++y) {
        for (int x = FRAMERATE_TEXT_X; x < FRAMERATE_TEXT_X + width; ++x)
            pixels += getpixel(picture, x, y) == colour ? '#' : '.';
        pixels += '\n';
    }
    return pixels;
}

// The text as it reads with `count`, on a picture of nothing else.
std::string framerate_text_of(int count)
{
    BITMAP* picture = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(picture, makecol(0, 0, 0));
    print_value(picture, FRAMERATE_TEXT_X, FRAMERATE_TEXT_Y,
                makecol(FRAMERATE_TEXT_RED, FRAMERATE_TEXT_GREEN, FRAMERATE_TEXT_BLUE), FRAMERATE_TEXT_FORMAT, count);
    const std::string text = framerate_text(picture);
    destroy_bitmap(picture);
    return text;
}

void press_on_tick()
{
    ++ticks;
    for (int p = 0; p < press_count; ++p)
        if (ticks == presses[p].tick)
            simulate_keypress(presses[p].scancode << 8);
    if (ticks == 1)
        game.show_framerate = 1;  // F2: the passes count their frames only while it shows
    if (ticks == FRAMERATE_TICK)
        framerates = {game.last_framerate, shown_pictures_per_second(), framerate_text(back_buffer)};
}

// The "# end" line without its frame: what the game reached, wherever it was in the script.
std::string reached(const std::string& end_line)
{
    const size_t frame = end_line.find(" frame ");
    const size_t after = end_line.find(" cause ");
    if (frame == std::string::npos || after == std::string::npos)
        return "no end line: " + end_line;
    return end_line.substr(0, frame) + end_line.substr(after);
}

int end_frame(const std::string& end_line)
{
    const size_t frame = end_line.find(" frame ");
    return frame == std::string::npos ? -1 : std::stoi(end_line.substr(frame + 7));
}

class ViewerTest : public GameTest {
protected:
    void TearDown() override
    {
        virtual_tick_hook = nullptr;
        presses = nullptr;
        press_count = 0;
    }

    void SetUp() override
    {
        GameTest::SetUp();
        save_random(start);
    }

    // The end lines printed by watching `recording` with `keys` pressed,
    // from the same place of the random numbers each time, as a program's
    // start; the showing ends with `exit_code`.
    std::string watch(const Press* keys, int count, int at_pass = 0, const char* recording = RECORDING,
                      int exit_code = 0)
    {
        reset_program();
        restore_random(start);
        build_world_layers();
        std::istringstream text(recording);
        std::ostringstream refusals;
        Script script;
        EXPECT_TRUE(parse_script(text, "viewer.txt", script, refusals, SCRIPT_RECORDING)) << refusals.str();
        presses = keys;
        press_count = count;
        ticks = 0;
        framerates = {};
        virtual_tick_hook = press_on_tick;
        std::ostringstream printed;
        EXPECT_EQ(watch_script(script, "viewer.txt", 1, at_pass, printed), exit_code);
        virtual_tick_hook = nullptr;
        return printed.str();
    }

    SavedRandom start;
};

TEST_F(ViewerTest, EveryViewerKeyLeavesTheRecordedEnd)
{
    const std::string plain = watch(nullptr, 0);
    ASSERT_NE(plain.find("# end frame 2708 cause esc"), std::string::npos) << plain;
    ASSERT_EQ(plain.find("kills 0"), std::string::npos) << "a night with a blast: " << plain;
    const int plain_ticks = ticks;
    static const Press every_key[] = {
        {10, KEY_RIGHT}, {20, KEY_RIGHT}, {30, KEY_LEFT},  {40, KEY_UP},    {50, KEY_UP},     {60, KEY_UP},
        {70, KEY_UP},    {80, KEY_UP},    {90, KEY_DOWN},  {100, KEY_SPACE}, {110, KEY_STOP}, {120, KEY_STOP},
        {130, KEY_COMMA}, {140, KEY_LEFT}, {150, KEY_HOME}, {160, KEY_RIGHT}, {170, KEY_P},    {180, KEY_DOWN},
        {190, KEY_DOWN}, {200, KEY_DOWN}, {210, KEY_DOWN}, {220, KEY_DOWN},  {230, KEY_UP},   {240, KEY_UP},
        {250, KEY_UP},   {260, KEY_UP},   {270, KEY_RIGHT}, {280, KEY_RIGHT}, {290, KEY_RIGHT}, {300, KEY_RIGHT},
    };
    EXPECT_EQ(watch(every_key, sizeof every_key / sizeof every_key[0]), plain);
    EXPECT_NE(ticks, plain_ticks) << "the keys should have changed how long the showing took";
}

// Forward jumps stop at the game's last pass, where its end is reached and
// printed once, even when the paused showing then goes back and reaches it
// again; playing on from there ends the showing.
TEST_F(ViewerTest, AJumpToTheEndPrintsTheEndLineOnce)
{
    const std::string plain = watch(nullptr, 0);
    static const Press jumps[] = {
        {5, KEY_SPACE},  {10, KEY_RIGHT}, {20, KEY_RIGHT}, {30, KEY_RIGHT}, {40, KEY_RIGHT}, {50, KEY_RIGHT},
        {60, KEY_RIGHT}, {80, KEY_LEFT},  {90, KEY_RIGHT}, {100, KEY_SPACE},
    };
    EXPECT_EQ(watch(jumps, sizeof jumps / sizeof jumps[0]), plain);
    EXPECT_LT(ticks, 110) << "the showing should have ended at the game's end";
}

// Opened at a time, the showing waits there, paused, until SPACE.
TEST_F(ViewerTest, OpenedAtATimeItWaitsPausedUntilSpace)
{
    const std::string plain = watch(nullptr, 0);
    const int plain_ticks = ticks;
    static const Press play_on[] = {{300, KEY_SPACE}};
    EXPECT_EQ(watch(play_on, 1, 1800), plain);
    EXPECT_GT(ticks, 300);
    EXPECT_LT(ticks, plain_ticks) << "the first 1800 passes should not have been shown";
}

// LEFT less than ten seconds from the start goes back to the start: from
// the tenth second too, where the jump lands on the game's very beginning.
TEST_F(ViewerTest, TenSecondsBackFromTheTenthSecondIsTheStart)
{
    const std::string plain = watch(nullptr, 0);
    const int plain_ticks = ticks;
    static const Press back_and_play[] = {{10, KEY_LEFT}, {20, KEY_SPACE}};
    EXPECT_EQ(watch(back_and_play, 2, 600), plain);
    EXPECT_GT(ticks, plain_ticks) << "the whole game should have been shown after the jump back";
}

// The slowest speed runs a pass every four ticks and the fastest sixteen a
// tick, however often DOWN or UP is pressed; the FRAMERATE text counts the
// pictures shown, while the passes go on counting themselves.
TEST_F(ViewerTest, EachSpeedShowsTheGameAtItsPace)
{
    const std::string plain = watch(nullptr, 0);
    const int plain_ticks = ticks;
    static const Press slowest[] = {{1, KEY_DOWN}, {2, KEY_DOWN}, {3, KEY_DOWN}, {4, KEY_DOWN}};
    static const Press fastest[] = {{1, KEY_UP}, {2, KEY_UP}, {3, KEY_UP}, {4, KEY_UP}, {5, KEY_UP}, {6, KEY_UP}};
    struct Pace {
        const char* name;
        const Press* keys;
        int key_count;
        int passes_per_tick;  // or, as a fraction, one pass for this many ticks
        int ticks_per_pass;
        int pictures_per_second;
    };
    static const Pace paces[] = {
        {"1/4x", slowest, 4, 1, 4, 15},
        {"1x", nullptr, 0, 1, 1, 60},
        {"16x", fastest, 6, 16, 1, 60},
    };
    for (const Pace& pace : paces) {
        EXPECT_EQ(watch(pace.keys, pace.key_count), plain) << pace.name;
        const double expected_ticks = 1.0 * plain_ticks * pace.ticks_per_pass / pace.passes_per_tick;
        EXPECT_NEAR(ticks, expected_ticks, expected_ticks / 10) << pace.name;
        EXPECT_EQ(framerates.pictures, pace.pictures_per_second) << pace.name;
        EXPECT_EQ(framerates.text, framerate_text_of(pace.pictures_per_second)) << pace.name;
        EXPECT_EQ(framerates.passes, 60 * pace.passes_per_tick / pace.ticks_per_pass) << pace.name;
    }
}

// --at the very end of a game opens there, its end line printed as the
// showing reaches it; a pass past it is refused, nothing shown.
TEST_F(ViewerTest, AtTheGamesLastPassIsTakenAndPastItRefused)
{
    const std::string plain = watch(nullptr, 0);
    const int last_pass = end_frame(plain);
    ASSERT_GT(last_pass, 0) << plain;
    static const Press play_on[] = {{10, KEY_SPACE}};
    EXPECT_EQ(watch(play_on, 1, last_pass), plain);
    EXPECT_EQ(watch(play_on, 1, last_pass + 1, RECORDING, 2), "");
}

// A pause in the recorded game longer than a second takes a second of the
// showing, then the game goes on where it resumed, to the same end; a
// shorter one plays as it was recorded.
TEST_F(ViewerTest, ALongRecordedPauseTakesASecond)
{
    const char* const unpaused = "hold 300 RIGHT\nhold 300 RIGHT\nhold 8 ESC\n";
    const std::string plain = watch(nullptr, 0, 0, unpaused);
    const int plain_ticks = ticks;
    struct Pause {
        const char* recording;
        int paused_passes;  // the passes after which the game stands paused: the P and the wait
        int shown_ticks;    // the ticks it stands paused on the display
    };
    static const Pause pauses[] = {
        {"hold 300 RIGHT\nhold 1 P\nwait 1800\nhold 1 P\nhold 300 RIGHT\nhold 8 ESC\n", 1801, 60},
        {"hold 300 RIGHT\nhold 1 P\nwait 30\nhold 1 P\nhold 300 RIGHT\nhold 8 ESC\n", 31, 31},
    };
    for (const Pause& pause : pauses) {
        const std::string printed = watch(nullptr, 0, 0, pause.recording);
        EXPECT_EQ(reached(printed), reached(plain)) << pause.recording;
        EXPECT_EQ(end_frame(printed), end_frame(plain) + pause.paused_passes + 1) << "the P that resumes";
        EXPECT_EQ(ticks - plain_ticks, pause.shown_ticks + 1) << pause.recording;
    }
}

}  // namespace
