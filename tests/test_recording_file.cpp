// Tests of reading a recording file as hostile input: bounds, refusals at their line, a cut last line, and runs that answer a quit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "core/versions.h"
#include "platform/quit.h"
#include "play/play.h"
#include "scripts/recording_file.h"
#include "scripts/recording_version.h"
#include "scripts/script.h"
#include "scripts/seek.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

std::string repeated(const std::string& line, int times)
{
    std::string text;
    for (int n = 0; n < times; ++n)
        text += line;
    return text;
}

struct Hostile {
    const char* what;
    std::string bytes;
    bool taken;
    std::string message;  // how the refusal or the warning begins after the file's name; empty for none
    size_t commands;      // taken: the commands read
};

// A first line naming a version, as the game writes its own.
std::string version_line(int format, int rules)
{
    return "# duskdigger recording " + std::to_string(format) + " rules " + std::to_string(rules) + "\n";
}

// How a refusal of a version names this build's.
const std::string OURS = "; this one plays up to recording " + std::to_string(RECORDING_FORMAT) + " rules " +
                         std::to_string(RULES_VERSION) + ")";

std::string most_passes_game()
{
    return "wait " + std::to_string(MOST_SURVEYED_PASSES) + "\n";
}

const Hostile HOSTILE[] = {
    {"a game longer than the viewer shows, each count small", "wait 5\nhold 1 P\n" + repeated("wait 100000000\n", 22),
     false, ":3: its game runs past 16777216 passes, the most a game can be watched", 0},
    {"a game of exactly the viewer's passes", most_passes_game(), true, "", 1},
    {"one pass more in a later game", "wait 1\ngame\n" + most_passes_game() + "# end\nwait 1\n", false,
     ":5: its game runs past 16777216 passes", 0},
    {"more passes in all than the viewer counts", repeated(most_passes_game() + "game\n", 128), false,
     ":255: its games run past 2147483647 passes, the most a recording holds", 0},
    {"a terminal's escape as a command", "wait 10\n\x1b]2;owned\x07 1\n", false,
     ":2: unknown command '\\e]2;owned\\x07'", 0},
    {"a terminal's escape as a key", "hold 1 \x1b[2J\n", false, ":1: unknown key '\\e[2J'", 0},
    {"game first, after a comment and a blank line", "# a session\n\ngame\nwait 1\n", false,
     ":3: game comes first: a recording begins with its first game's passes", 0},
    {"a byte-order mark at the start", "\xEF\xBB\xBFwait 3\nhold 2 RIGHT\n", true, "", 2},
    {"CRLF line ends", "wait 3\r\nhold 2 RIGHT\r\n\r\ngame\r\nwait 1\r\n", true, "", 4},
    {"a last line cut short", "wait 3\nhold 2 LEFT\nhold 5 RIG", true,
     ":3: its last line is cut short: left out, the rest is shown", 2},
    {"a cut last line that still reads", "wait 3\nwait 2", true, "", 2},
    {"a bad line that is not the last", "hold 5 RIG\nwait 3", false, ":1: unknown key 'RIG'", 0},
    {"a line of the longest length", "#" + std::string(MOST_RECORDING_LINE - 1, 'x') + "\nwait 1\n", true, "", 1},
    {"a line too long", "wait 1\n#" + std::string(MOST_RECORDING_LINE, 'x') + "\n", false,
     ":2: a line longer than 1024 bytes", 0},
    {"a cut last line too long", "wait 1\n" + std::string(MOST_RECORDING_LINE + 1, 'x'), false,
     ":2: a line longer than 1024 bytes", 0},
    {"newer rules", version_line(RECORDING_FORMAT, RULES_VERSION + 1) + "wait 1\n", false,
     ":1: recorded by a newer version of the game (recording " + std::to_string(RECORDING_FORMAT) + " rules " +
         std::to_string(RULES_VERSION + 1) + OURS, 0},
    {"a newer format", version_line(RECORDING_FORMAT + 1, RULES_VERSION) + "wait 1\n", false,
     ":1: recorded by a newer version of the game (recording " + std::to_string(RECORDING_FORMAT + 1) + " rules " +
         std::to_string(RULES_VERSION) + OURS, 0},
    {"newer rules after a byte-order mark and with CRLF",
     "\xEF\xBB\xBF# duskdigger recording 1 rules " + std::to_string(RULES_VERSION + 1) + "\r\nwait 1\r\n", false,
     ":1: recorded by a newer version of the game", 0},
    {"a version too long to read", "# duskdigger recording 1 rules 99999999999999999999\nwait 1\n", false,
     ":1: recorded by a newer version of the game (recording 1 rules 999999999" + OURS, 0},
    {"a version no game made", version_line(RECORDING_FORMAT, 0) + "wait 1\n", false,
     ":1: it names a version no game made (recording " + std::to_string(RECORDING_FORMAT) + " rules 0" + OURS, 0},
    {"this build's own version", recording_version_line() + "wait 1\n", true, "", 1},
    {"the first format's version", version_line(1, 1) + "wait 1\n", true, "", 1},
    {"a newer version's words on a later line: a comment", "wait 1\n" + version_line(99, 99), true, "", 1},
    {"a first comment that only begins like one", "# duskdigger recording of my best run\nwait 1\n", true, "", 1},
};

class RecordingFileTest : public ::testing::Test {
protected:
    void SetUp() override { folder = make_temp_dir(); }
    void TearDown() override { run_shell("rm -rf '" + folder + "'"); }
    std::string folder;
};

TEST_F(RecordingFileTest, EachHostileRecordingIsTakenOrRefusedAtItsLine)
{
    const std::string path = folder + "/rec.txt";
    for (const Hostile& hostile : HOSTILE) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << hostile.bytes;
        Script script;
        std::string problem;
        std::string warning;
        ASSERT_EQ(read_recording(path.c_str(), script, problem, warning), hostile.taken) << hostile.what << ": " << problem;
        const std::string& message = hostile.taken ? warning : problem;
        if (hostile.message.empty())
            EXPECT_EQ(message, "") << hostile.what;
        else
            EXPECT_EQ(message.rfind(path + hostile.message, 0), 0u) << hostile.what << ": " << message;
        EXPECT_EQ(message.find_first_of("\n\x1b\x07"), std::string::npos) << hostile.what;
        if (hostile.taken) {
            EXPECT_EQ(script.commands.size(), hostile.commands) << hostile.what;
        }
    }
}

// A file far larger than any recording, here sparse, is refused by its size
// without being read: at once and in little memory.
TEST_F(RecordingFileTest, AHugeFileIsRefusedUnread)
{
    const std::string path = folder + "/huge.txt";
    for (const long long size : {static_cast<long long>(MOST_RECORDING_BYTES) + 1, 64LL << 30}) {
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(ftruncate(file, size), 0);
        close(file);
        Script script;
        std::string problem;
        std::string warning;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(read_recording(path.c_str(), script, problem, warning));
        EXPECT_EQ(problem, path + " is not a recording: it is larger than 4 MB") << size;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "only a hang is caught here";
    }
}

// A file's name reaches the terminal escaped, as its contents do.
TEST_F(RecordingFileTest, TheFilesNameIsPrintable)
{
    const std::string path = folder + "/\x1b[31mred.txt";
    std::ofstream(path) << "game\n";
    Script script;
    std::string problem;
    std::string warning;
    EXPECT_FALSE(read_recording(path.c_str(), script, problem, warning));
    EXPECT_EQ(problem, folder + "/\\e[31mred.txt:1: game comes first: a recording begins with its first game's passes");
}

// The replay driver refuses a newer recording as --watch does, before any
// pass, and plays an older one.
TEST(ReplayScripts, TheDriverRefusesANewerRecordingBeforeAnyPass)
{
    const ReplayRun newer = run_replay(version_line(RECORDING_FORMAT, RULES_VERSION + 1) + "wait 5\n");
    EXPECT_EQ(newer.exit_code, 2);
    EXPECT_TRUE(newer.lines.empty());
    EXPECT_NE(newer.errors.find(":1: recorded by a newer version of the game"), std::string::npos) << newer.errors;
    EXPECT_EQ(std::count(newer.errors.begin(), newer.errors.end(), '\n'), 1) << newer.errors;
    const ReplayRun older = run_replay(version_line(1, 1) + "wait 5\n");
    EXPECT_EQ(older.exit_code, 0) << older.errors;
    EXPECT_EQ(older.lines.size(), 5u);
}

// The replay driver's scripts share the line parser and keep their own reach.
TEST(ReplayScripts, AReplayScriptStillSetsAndDumpsAndRunsLongWaits)
{
    std::istringstream text("set day_clock 5\nwait 100000000\ndump out.bmp\n");
    std::ostringstream refusals;
    Script script;
    EXPECT_TRUE(parse_script(text, "dev.txt", script, refusals, SCRIPT_REPLAY)) << refusals.str();
    EXPECT_EQ(script.commands.size(), 3u);
}

class SurveyBoundsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        save_random(before);
        prepare_seeking();
        start_game();
    }
    // The sequence goes on from test to test: the draws made here are given
    // back, so that the tests after these draw as they would without them.
    void TearDown() override
    {
        restore_random(before);
        clear_quit_request();
    }

    Script script_of(const char* text)
    {
        std::istringstream in(text);
        std::ostringstream refusals;
        Script script;
        EXPECT_TRUE(parse_script(in, "long.txt", script, refusals, SCRIPT_REPLAY)) << refusals.str();
        return script;
    }

    SavedRandom before;
};

// A developer's script may hold a game longer than the viewer shows: its
// survey stops at the viewer's last pass with a line, never counting on
// past its tables.
TEST_F(SurveyBoundsTest, TheSurveyStopsAtTheViewersLastPass)
{
    const Script script = script_of("wait 5\nhold 1 P\nwait 16777211\n");
    ScriptRunHooks hooks;
    ScriptPlace place;
    std::ostringstream errors;
    EXPECT_EQ(survey_game(script, "long.txt", hooks, place, errors), STEP_FAILED);
    EXPECT_EQ(errors.str(), "long.txt: game 1 runs past 16777216 passes, the most a game can be watched\n");
    EXPECT_EQ(place.passes_run, 0) << "the rules are put back at the game's start";
}

// A request to quit stops the survey and a seek within a few thousand passes.
TEST_F(SurveyBoundsTest, TheSurveyAndASeekAnswerAQuit)
{
    const Script script = script_of("wait 5\nhold 1 P\nwait 1000000\n");
    ScriptRunHooks hooks;
    ScriptPlace place;
    std::ostringstream errors;
    request_quit(143);
    EXPECT_EQ(survey_game(script, "long.txt", hooks, place, errors), STEP_STOPPED);
    EXPECT_EQ(place.passes_run, 0) << "the rules are put back at the game's start";
    clear_quit_request();
    ASSERT_EQ(survey_game(script, "long.txt", hooks, place, errors), STEP_PASS) << errors.str();
    request_quit(143);
    int game_pass = 0;
    EXPECT_EQ(seek_pass(900000, script, "long.txt", hooks, place, game_pass, errors), STEP_STOPPED);
    EXPECT_LT(game_pass, 4096);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
