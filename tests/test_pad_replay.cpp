// The pad through the replay driver: each pad input plays, frame for frame, as the keys it stands for.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/replay_runner.h"

namespace {

struct Equivalence {
    const char* pad;   // a script played with the pad
    const char* keys;  // the same played with keys
    const char* idle;  // as many passes with nothing held
};

// Every frame's line of the run, game_over event included.
std::vector<std::string> lines_of(const std::string& script)
{
    const ReplayRun run = run_replay(script);
    EXPECT_EQ(run.exit_code, 0) << script << ": " << run.errors;
    EXPECT_FALSE(run.lines.empty()) << script;
    return run.lines;
}

// The pad's script gives the key script's output line for line, and the key
// script does something, unless it is itself the idle one.
void expect_equivalent(const std::vector<Equivalence>& rows)
{
    std::map<std::string, std::vector<std::string>> idle_runs;
    for (const Equivalence& row : rows) {
        const std::vector<std::string> with_pad = lines_of(row.pad);
        const std::vector<std::string> with_keys = lines_of(row.keys);
        ASSERT_EQ(with_pad.size(), with_keys.size()) << row.pad;
        for (size_t n = 0; n < with_pad.size(); ++n)
            ASSERT_EQ(with_pad[n], with_keys[n]) << row.pad << " against " << row.keys << ", line " << n + 1;
        if (std::string(row.keys) == row.idle)
            continue;
        if (!idle_runs.count(row.idle))
            idle_runs[row.idle] = lines_of(row.idle);
        EXPECT_NE(with_keys, idle_runs[row.idle]) << row.keys << " does nothing: the row shows nothing";
    }
}

TEST(PadReplay, EachButtonAndDirectionPlaysAsItsKey)
{
    expect_equivalent({
        {"hold 40 PAD_LEFT\n", "hold 40 LEFT\n", "wait 40\n"},
        {"hold 40 PAD_RIGHT\n", "hold 40 RIGHT\n", "wait 40\n"},
        {"hold 40 PAD_UP\n", "hold 40 UP\n", "wait 40\n"},
        {"wait 30\nhold 40 PAD_DOWN\n", "wait 30\nhold 40 DOWN\n", "wait 70\n"},
        {"hold 40 PAD_A\n", "hold 40 UP\n", "wait 40\n"},
        {"hold 12 PAD_B\n", "hold 12 SPACE\n", "wait 12\n"},
        {"hold 12 PAD_X\n", "hold 12 SPACE\n", "wait 12\n"},
        {"hold 40 PAD_Y\n", "wait 40\n", "wait 40\n"},
        // Start pauses and resumes: RIGHT in between does nothing.
        {"hold 1 PAD_START\nhold 20 RIGHT\nhold 1 PAD_START\nhold 20 RIGHT\n",
         "hold 1 P\nhold 20 RIGHT\nhold 1 P\nhold 20 RIGHT\n", "wait 1\nhold 20 RIGHT\nwait 1\nhold 20 RIGHT\n"},
        // Back held ends the game on its eighth frame.
        {"hold 10 PAD_BACK\nwait 5\n", "hold 10 ESC\nwait 5\n", "wait 15\n"},
    });
}

TEST(PadReplay, TheStickBeyondHalfItsTravelPlaysAsTheArrows)
{
    expect_equivalent({
        {"stick 40 -128 0\n", "hold 40 LEFT\n", "wait 40\n"},
        {"stick 40 -65 0\n", "hold 40 LEFT\n", "wait 40\n"},
        {"stick 40 127 0\n", "hold 40 RIGHT\n", "wait 40\n"},
        {"stick 40 0 -65\n", "hold 40 UP\n", "wait 40\n"},
        {"wait 30\nstick 40 0 65\n", "wait 30\nhold 40 DOWN\n", "wait 70\n"},
        {"stick 40 100 -100\n", "hold 40 RIGHT UP\n", "wait 40\n"},
    });
}

TEST(PadReplay, TheStickWithinHalfItsTravelDoesNothing)
{
    expect_equivalent({
        {"stick 40 64 0\n", "wait 40\n", "wait 40\n"},
        {"stick 40 -64 -64\n", "wait 40\n", "wait 40\n"},
        {"wait 30\nstick 40 30 64\n", "wait 70\n", "wait 70\n"},
    });
}

TEST(PadReplay, PadAndKeyboardTogetherActAsBoth)
{
    expect_equivalent({
        {"hold 40 RIGHT PAD_A\n", "hold 40 RIGHT UP\n", "wait 40\n"},
        {"stick 40 -100 0 UP\n", "hold 40 LEFT UP\n", "wait 40\n"},
        // The same key from both counts once: SPACE still opens on its eighth frame.
        {"hold 40 LEFT PAD_LEFT\n", "hold 40 LEFT\n", "wait 40\n"},
        {"hold 12 SPACE PAD_B\n", "hold 12 SPACE\n", "wait 12\n"},
        {"stick 40 40 40 RIGHT\n", "hold 40 RIGHT\n", "wait 40\n"},
    });
}

// After landing: X held opens the menu on its eighth frame, the d-pad moves
// the cursor one slot right on its eighth, B drops that slot's item into his
// cell on its eighth.
TEST(PadReplay, ThePadAloneOpensTheInventoryChoosesAndDrops)
{
    const std::string setup = "slot 0 1\nslot 1 2\nwait 30\n";
    const std::vector<std::string> run = lines_of(setup + "hold 8 PAD_X\nwait 1\nhold 8 PAD_RIGHT\nhold 8 PAD_B\nwait 1\n");
    ASSERT_EQ(run.size(), 56u);
    EXPECT_EQ(json_number(run[37 - 1], "inventory_open"), 0);
    EXPECT_EQ(json_number(run[38 - 1], "inventory_open"), -1);
    EXPECT_EQ(json_number(run[46 - 1], "inventory_cursor"), 0);
    EXPECT_EQ(json_number(run[47 - 1], "inventory_cursor"), 1);
    EXPECT_EQ(json_value(run[47 - 1], "sounds"), "[\"click.ogg@128\"]");
    EXPECT_EQ(json_number(run[54 - 1], "inventory_open"), -1);
    const std::string& drop = run[55 - 1];
    EXPECT_EQ(json_number(drop, "inventory_open"), 0);
    EXPECT_EQ(json_value(drop, "sounds"), "[\"drop.ogg@128\",\"click.ogg@128\"]");
    EXPECT_EQ(json_value(drop, "inventory"), "[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    const long long hero_cell = (json_number(drop, "world_y") + 31) / 32 * 256 + (json_number(drop, "world_x") + 16) / 32;
    EXPECT_EQ(json_number(drop, "last_drop_cell"), hero_cell);

    const std::vector<std::string> with_keys =
        lines_of(setup + "hold 8 SPACE\nwait 1\nhold 8 RIGHT\nhold 8 SPACE\nwait 1\n");
    EXPECT_EQ(run, with_keys);
}

TEST(PadReplay, ABadStickOrPadLineNamesItsNumberAndRunsNothing)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nstick 5 128 0\n", ":2: stick needs X and Y from -128 to 127"},
        {"stick 5 0 -129\n", ":1: stick needs X and Y from -128 to 127"},
        {"stick 5 0\n", ":1: stick needs X and Y from -128 to 127"},
        {"stick 5 0 1.5\n", ":1: stick needs X and Y from -128 to 127"},
        {"stick -1 0 0\n", ":1: stick needs a frame count from 0"},
        {"stick\n", ":1: stick needs a frame count from 0"},
        {"stick 5 0 0 JUMP\n", ":1: unknown key 'JUMP'"},
        {"hold 5 PAD_Z\n", ":1: unknown key 'PAD_Z' (keys: LEFT RIGHT UP DOWN SPACE ESC F2 P M PAD_LEFT PAD_RIGHT "
                           "PAD_UP PAD_DOWN PAD_A PAD_B PAD_X PAD_Y PAD_START PAD_BACK)"},
    };
    for (const Case& c : cases) {
        const ReplayRun run = run_replay(c.script);
        EXPECT_EQ(run.exit_code, 2) << c.script;
        EXPECT_TRUE(run.lines.empty()) << c.script;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << " -> " << run.errors;
    }
}

}  // namespace
