// Tests of the quick night: the quick-night key held while the digger sleeps runs four passes a tick, one shown, and is never recorded.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/focus.h"
#include "platform/quit.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "screens/game_summary.h"
#include "screens/quick_night.h"
#include "scripts/recording.h"
#include "zombies/zombie.h"
#include "sky/day_clock.h"
#include "support/hero_fixture.h"
#include "support/replay_runner.h"
#include "support/same_pixels.h"
#include "support/files.h"

namespace {

constexpr int SAFE_WALK_PASSES = 300;

// One tick of the window game with `keys` held through it.
void tick(std::initializer_list<int> keys)
{
    set_keyboard(keys);
    play_tick();
    advance_virtual_tick();
}

long long passes_played()
{
    return finished_run().passes;
}

// A copy of the picture composed last.
struct Picture {
    BITMAP* bitmap = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    Picture() { blit(back_buffer, bitmap, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT); }
    ~Picture() { destroy_bitmap(bitmap); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
};

// The rules' fields as the replay driver prints them (the clock's atomics
// left out: a quick tick is fewer ticks), and every zombie.
struct RulesSeen {
    std::vector<double> fields;
    std::vector<int32_t> zombie_numbers;
    bool operator==(const RulesSeen& other) const
    {
        return fields == other.fields && zombie_numbers == other.zombie_numbers;
    }
};

RulesSeen rules_seen()
{
    RulesSeen seen;
    for (int f = 0; f < game_state_field_count; ++f)
        if (game_state_fields[f].kind != FIELD_ATOMIC)
            seen.fields.push_back(read_game_state_field(game_state_fields[f]));
    const int32_t* numbers = reinterpret_cast<const int32_t*>(zombies);
    seen.zombie_numbers.assign(numbers, numbers + sizeof(Zombie) / sizeof(int32_t) * MAX_ZOMBIES);
    return seen;
}

class QuickNightTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        build_world_layers();
        folder = make_temp_dir();
    }

    void TearDown() override
    {
        set_keyboard({});
        run_shell("rm -rf '" + folder + "'");
    }

    // A new game, the day run through unseen to its last pass: the next pass brings the night.
    void to_nightfall()
    {
        start_recorded_game();
        start_game_summary();
        const PassPictures unseen(false);
        // Walked left a while, the digger lives through the first night.
        for (int n = 0; n < SAFE_WALK_PASSES; ++n)
            tick({KEY_LEFT});
        while (game.is_night == FLAG_CLEAR && game.day_clock < NIGHTFALL_CLOCK - DAY_CLOCK_STEP)
            tick({});
    }

    // A fresh program's game at the first pass of its night, the digger asleep.
    void asleep()
    {
        reset_program();
        build_world_layers();
        to_nightfall();
        tick({});
        ASSERT_EQ(game.hero_pose, POSE_ASLEEP);
        start_game_summary();
    }

    std::string folder;
};

// Each case starts a tick at the night's first pass but for what `before` changes.
TEST_F(QuickNightTest, TheKeyRunsFourPassesATickOnlyWhileTheDiggerSleepsThroughTheNight)
{
    struct Case {
        const char* what;
        void (*before)();
        std::initializer_list<int> keys;
        long long passes;  // run by the tick
        bool hushed;       // after it
    } cases[] = {
        {"TAB held", [] {}, {KEY_TAB}, QUICK_NIGHT_PASSES, true},
        {"no key", [] {}, {}, 1, false},
        {"another key", [] {}, {KEY_RIGHT}, 1, false},
        {"by day", [] { game.is_night = FLAG_CLEAR; game.day_clock = NIGHTFALL_CLOCK / 2; game.hero_pose = POSE_RIGHT; },
         {KEY_TAB}, 1, false},
        {"the hero caught", [] { game.hero_pose = POSE_DEAD; }, {KEY_TAB}, 1, false},
        {"P pressed with it", [] {}, {KEY_TAB, KEY_P}, 1, false},
        {"the focus lost", [] { note_focus_loss(); }, {KEY_TAB}, 1, false},
        {"the window closed", [] { request_quit(0); }, {KEY_TAB}, 1, false},
        {"dawn on the second pass", [] { game.day_clock = 2 * DAY_CLOCK_STEP; }, {KEY_TAB}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asleep();
        c.before();
        tick(c.keys);
        EXPECT_EQ(passes_played(), c.passes);
        EXPECT_EQ(game_sounds.hushed, c.hushed);
        clear_quit_request();
        tick({});
        EXPECT_FALSE(game_sounds.hushed) << "the key let go";
    }
}

// The quick tick's first pass composes the picture; the three after it run unseen.
TEST_F(QuickNightTest, AQuickTickShowsItsFirstPassAndEndsWhereFourTicksEnd)
{
    asleep();
    tick({KEY_TAB});
    const Picture quick;
    const RulesSeen after_quick = rules_seen();

    asleep();
    tick({});
    const Picture first;
    for (int n = 1; n < QUICK_NIGHT_PASSES; ++n)
        tick({});
    const Picture fourth;
    const RulesSeen after_ticks = rules_seen();

    EXPECT_TRUE(same_pixels(quick.bitmap, first.bitmap)) << "the picture is the first pass's";
    EXPECT_FALSE(same_pixels(quick.bitmap, fourth.bitmap)) << "the night's fourth pass shows another picture";
    EXPECT_TRUE(after_quick == after_ticks) << "the rules stand where four passes at 1x leave them";
}

// ESC's hold counts passes: held with TAB it gives up on the second tick, its eighth pass.
TEST_F(QuickNightTest, EscapesHoldCountsPassesNotTicks)
{
    struct Case {
        std::initializer_list<int> keys;
        int ticks;  // before the game is given up
    } cases[] = {{{KEY_TAB, KEY_ESC}, 2}, {{KEY_ESC}, 8}};
    for (const Case& c : cases) {
        asleep();
        int ticks = 0;
        while (game.game_running != FLAG_CLEAR && ticks < 20) {
            tick(c.keys);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(passes_played(), 8);
        EXPECT_EQ(game_end_cause, END_ESC);
    }
}

// Through a whole night, TAB held or not, with RIGHT held from its second
// pass on (asleep he does not walk) and a walk after the dawn: the same
// recording, and it replays to the end it holds.
TEST_F(QuickNightTest, AQuickNightIsRecordedAsTheSameNightAt1x)
{
    std::string recordings[2];
    int night_ticks[2] = {};
    for (int quick = 0; quick < 2; ++quick) {
        reset_program();
        build_world_layers();
        const std::string path = folder + "/night" + std::to_string(quick) + ".txt";
        std::string problem;
        ASSERT_TRUE(start_recording(path.c_str(), problem)) << problem;
        to_nightfall();
        tick({});
        for (; game.is_night == FLAG_SET && game.game_running != FLAG_CLEAR; ++night_ticks[quick])
            quick ? tick({KEY_RIGHT, KEY_TAB}) : tick({KEY_RIGHT});
        ASSERT_EQ(game.day_number, 2) << "the digger lived through the night";
        for (int n = 0; n < 40; ++n)
            tick({KEY_RIGHT, KEY_TAB});
        while (game.game_running != FLAG_CLEAR)
            tick({KEY_ESC});
        finish_recording();
        recordings[quick] = read_file(path);
    }
    EXPECT_EQ(recordings[1], recordings[0]);
    EXPECT_NEAR(night_ticks[1] * QUICK_NIGHT_PASSES, night_ticks[0], QUICK_NIGHT_PASSES);

    const ReplayRun run = run_replay(recordings[1]);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines.back().find("\"cause\":\"esc\""), run.lines.back().find("\"cause\""));
    const std::string& last = run.lines[run.lines.size() - 2];  // the pass before the game-over event
    const std::string end = "# end frame " + std::to_string(json_number(last, "frame")) + " cause esc world_x " +
                            std::to_string(json_number(last, "world_x")) + " world_y " +
                            std::to_string(json_number(last, "world_y")) + " day_number " +
                            std::to_string(json_number(last, "day_number")) + " kills " +
                            std::to_string(json_number(last, "kills"));
    EXPECT_NE(recordings[1].find(end), std::string::npos) << end << "\n" << recordings[1];
}

}  // namespace
