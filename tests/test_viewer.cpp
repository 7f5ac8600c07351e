// The viewer's keys while watching: they steer the showing, never the game shown.
#include <gtest/gtest.h>

#include <allegro.h>

#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "platform/clock.h"
#include "screens/viewer_screen.h"
#include "scripts/script.h"
#include "support/game_fixture.h"
#include "world/world_layers.h"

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

void press_on_tick()
{
    ++ticks;
    for (int p = 0; p < press_count; ++p)
        if (ticks == presses[p].tick)
            simulate_keypress(presses[p].scancode << 8);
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

    // The end lines printed by watching the recording with `keys` pressed,
    // from the same place of the random numbers each time, as a program's start.
    std::string watch(const Press* keys, int count, int at_pass = 0)
    {
        reset_program();
        restore_random(start);
        build_world_layers();
        std::istringstream text(RECORDING);
        std::ostringstream refusals;
        Script script;
        EXPECT_TRUE(parse_script(text, "viewer.txt", script, refusals, SCRIPT_RECORDING)) << refusals.str();
        presses = keys;
        press_count = count;
        ticks = 0;
        virtual_tick_hook = press_on_tick;
        std::ostringstream printed;
        EXPECT_EQ(watch_script(script, "viewer.txt", 1, at_pass, printed), 0);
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

}  // namespace
