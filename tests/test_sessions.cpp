// Tests of sessions: several games in one script, a recording replayed, pauses that change nothing, and the command line's refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/versions.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "scripts/recording.h"
#include "support/hero_fixture.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

bool file_exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

// The JSON lines of frames, without the game-over events.
std::vector<std::string> frame_lines(const ReplayRun& run)
{
    std::vector<std::string> frames;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"frame\"", 0) == 0)
            frames.push_back(line);
    return frames;
}

TEST(Sessions, GameStartsTheNextGameAndTheFrameNumbersGoOn)
{
    // The passes between the end of the first game and `game` belong to no game and are skipped.
    const ReplayRun run = run_replay("hold 30 RIGHT\nhold 8 ESC\nwait 5\ngame\nhold 2 LEFT\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 41u);
    EXPECT_EQ(run.lines[38], "{\"event\":\"game_over\",\"frame\":38,\"cause\":\"esc\"}");
    EXPECT_GT(json_number(run.lines[37], "world_x"), 1168);
    EXPECT_EQ(json_number(run.lines[39], "frame"), 39);
    EXPECT_EQ(json_number(run.lines[40], "frame"), 40);
    // The second game starts where every game starts, and is steered by the keys after `game`.
    EXPECT_EQ(json_number(run.lines[39], "game_running"), -1);
    EXPECT_EQ(json_number(run.lines[39], "day_clock"), json_number(run.lines[0], "day_clock"));
    EXPECT_EQ(json_number(run.lines[39], "world_x"), json_number(run.lines[0], "world_x") - 2);
    EXPECT_EQ(json_number(run.lines[40], "hero_pose"), 4);
}

TEST(Sessions, GameWhileAGameIsStillRunningIsAnErrorWithItsLine)
{
    const ReplayRun run = run_replay("wait 3\n\ngame\nwait 1\n");
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_NE(run.errors.find(":3: game while a game is still running"), std::string::npos) << run.errors;
    EXPECT_EQ(run.lines.size(), 3u);
}

// A pause stops every rule: the passes from the one that pauses to the one
// that resumes, P held or not, other keys held or not, leave the game as if
// they had never been. By day with the menu and by night with zombies.
TEST(Sessions, AGameWithPausesEndsExactlyAsTheSameGameWithout)
{
    const std::string with_pauses =
        "hold 40 RIGHT\nhold 2 P RIGHT\nhold 50 RIGHT LEFT DOWN SPACE\nhold 1 P\n"
        "hold 30 DOWN\nhold 12 SPACE\nhold 1 P DOWN\nwait 9\nhold 1 P\nhold 9 DOWN\nhold 8 ESC\n"
        "set day_clock 8100\nwait 60\nhold 1 P\nwait 77\nhold 1 P\nwait 200\nhold 1 P\nwait 30\n";
    const std::string without =
        "hold 40 RIGHT\n"
        "hold 30 DOWN\nhold 12 SPACE\nhold 9 DOWN\nhold 8 ESC\n"
        "set day_clock 8100\nwait 60\nwait 200\n";
    const ReplayRun paused = run_replay(with_pauses, "--zombies");
    const ReplayRun plain = run_replay(without, "--zombies");
    ASSERT_EQ(paused.exit_code, 0) << paused.errors;
    ASSERT_EQ(plain.exit_code, 0) << plain.errors;
    const std::string end = frame_lines(paused).back();
    const std::string expected = frame_lines(plain).back();
    EXPECT_EQ(json_number(end, "paused"), 1);
    EXPECT_GT(json_value(expected, "zombies").size(), 100u) << "the night should have begun";
    EXPECT_EQ(json_number(expected, "inventory_open"), 0) << "ESC should have closed the menu";
    for (const char* field :
         {"camera_x", "camera_y", "hero_x", "hero_y", "hero_pose", "hero_anim_counter", "walk_speed_right",
          "walk_speed_left", "fall_counter", "jump_frames", "jump_energy", "day_clock", "is_night", "day_number",
          "zombie_count", "kills", "landing_counter", "inventory_open", "inventory_cursor", "esc_hold_count",
          "inventory_open_repeat", "menu_key_counters", "zombies", "blasts_active", "inventory"})
        EXPECT_EQ(json_value(end, field), json_value(expected, field)) << field;
}

// A session recorded in this process, its two games steered as a player
// would, then replayed by the driver: the same ends, the same state.
class RecordingTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        build_world_layers();  // the world as the program builds it at start-up
    }
};

TEST_F(RecordingTest, ARecordedSessionReplaysToTheEndsItsCommentsName)
{
    const std::string folder = make_temp_dir();
    const std::string path = folder + "/session.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(path.c_str(), problem)) << problem;
    start_recorded_game();
    play_passes(45, {KEY_RIGHT});
    play_passes(20, {KEY_DOWN});
    play_passes(10, {KEY_UP, KEY_LEFT});
    play_passes(10);
    play_passes(8, {KEY_ESC});
    ASSERT_EQ(game.game_running, FLAG_CLEAR);
    record_game_end();
    start_recorded_game();
    play_passes(70, {KEY_LEFT});  // past a second's write
    play_passes(3, {KEY_P});
    play_passes(4, {KEY_SPACE});
    const std::string halfway = read_file(path);
    finish_recording();
    const std::string recorded = read_file(path);

    EXPECT_NE(halfway.find("\ngame\n"), std::string::npos) << "the first game is written out at its end";
    EXPECT_NE(halfway.find("hold 60 LEFT\n"), std::string::npos) << "a second of passes is written out";
    std::istringstream lines(recorded);
    std::vector<std::string> ends;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# end ", 0) == 0)
            ends.push_back(line);
    ASSERT_EQ(ends.size(), 2u) << recorded;
    EXPECT_EQ(ends[0].rfind("# end frame 93 cause esc ", 0), 0u) << ends[0];
    EXPECT_EQ(ends[1].rfind("# end frame 170 cause quit ", 0), 0u) << ends[1];

    const ReplayRun run = run_replay(recorded);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    const std::vector<std::string> frames = frame_lines(run);
    ASSERT_EQ(frames.size(), 170u);
    EXPECT_EQ(run.lines[93], "{\"event\":\"game_over\",\"frame\":93,\"cause\":\"esc\"}");
    const auto end_line = [](const std::string& frame, const char* cause) {
        return "# end frame " + std::to_string(json_number(frame, "frame")) + " cause " + cause + " world_x " +
               std::to_string(json_number(frame, "world_x")) + " world_y " +
               std::to_string(json_number(frame, "world_y")) + " day_number " +
               std::to_string(json_number(frame, "day_number")) + " kills " +
               std::to_string(json_number(frame, "kills"));
    };
    EXPECT_EQ(end_line(frames[92], "esc"), ends[0]);
    EXPECT_EQ(end_line(frames.back(), "quit"), ends[1]);
    EXPECT_EQ(json_number(frames.back(), "paused"), 1);
    run_shell("rm -rf '" + folder + "'");
}

// Two copies started with the same --record file both pass the command
// line's look before either makes it: the second must not take it over.
TEST_F(RecordingTest, ARecordingIsNeverMadeOverAFileThatExists)
{
    const std::string folder = make_temp_dir();
    const std::string path = folder + "/session.txt";
    std::ofstream(path) << "wait 1\n# the other copy's game\n";
    std::string problem;
    EXPECT_FALSE(start_recording(path.c_str(), problem));
    EXPECT_EQ(problem, "cannot record into " + path + ": the file exists already");
    EXPECT_EQ(read_file(path), "wait 1\n# the other copy's game\n");
    EXPECT_FALSE(recording());
    run_shell("rm -rf '" + folder + "'");
}

// Every refusal comes before any window, with one line and exit code 2, and
// writes nothing: the --record target given beside each that may have one
// (every one without --watch) stays absent.
struct Refusal {
    const char* arguments;  // after the program's name; FOLDER is the scratch folder
    const char* message;    // a part of the line on standard error
};
const Refusal REFUSALS[] = {
    {"--watch FOLDER/missing.txt", "cannot read FOLDER/missing.txt"},
    {"--watch FOLDER/garbage.txt", "FOLDER/garbage.txt:1: unknown command 'lorem'"},
    {"--watch " DATA_DIR "/hero.bmp", "is not a script"},
    {"--watch FOLDER/two_games.txt --game 3", "holds 2 games, not 3"},
    {"--watch FOLDER/developer.txt", "FOLDER/developer.txt:2: 'dump' is not allowed here"},
    {"--watch FOLDER/setter.txt", "FOLDER/setter.txt:1: 'set' is not allowed here"},
    {"--watch FOLDER/two_games.txt --game 0", "--game needs a game number from 1"},
    {"--game 2", "--game goes with --watch"},
    {"--at 10", "--at goes with --watch"},
    {"--watch FOLDER/two_games.txt --at 1:5", "--at needs a time in seconds or as MM:SS, not '1:5'"},
    {"--watch FOLDER/two_games.txt --at -3", "--at needs a time in seconds or as MM:SS, not '-3'"},
    {"--watch FOLDER/two_games.txt --at 0:60", "--at needs a time in seconds or as MM:SS, not '0:60'"},
    {"--watch FOLDER/two_games.txt --at", "--at needs a value"},
    {"--watch FOLDER/minute.txt --at 1:01", "--at 1:01 is past the end of game 1 of FOLDER/minute.txt, which lasts 1:00"},
    {"--watch FOLDER/minute.txt --game 2 --at 2", "--at 2 is past the end of game 2 of FOLDER/minute.txt, which lasts 0:01"},
    {"--bogus", "unknown option '--bogus'"},
    {"--watch", "--watch needs a value"},
    {"--scale 0", "--scale needs a whole scale from 1 to 16, not '0'"},
    {"--scale 2x", "--scale needs a whole scale from 1 to 16, not '2x'"},
    {"--scale", "--scale needs a value"},
    {"--fullscreen --window", "--fullscreen and --window choose one, once"},
    {"--window --window", "--fullscreen and --window choose one, once"},
    {"--version extra", "unexpected argument 'extra'"},
    {"--best --bogus", "unknown option '--bogus'"},
    {"--scale +2", "--scale needs a whole scale from 1 to 16, not '+2'"},
    {"--watch FOLDER/two_games.txt --record FOLDER/new_recording.txt", "--record and --watch do not go together"},
};

std::string with_folder(std::string text, const std::string& folder)
{
    for (size_t at = text.find("FOLDER"); at != std::string::npos; at = text.find("FOLDER"))
        text.replace(at, 6, folder);
    return text;
}

struct ProgramRun {
    int exit_code;
    std::string errors;
};

// Without DISPLAY: a run that got past its refusals would end at once. The
// wrapper, when given, is a command the program runs under.
ProgramRun run_program(const std::string& arguments, const std::string& folder, const std::string& wrapper = "")
{
    const std::string command =
        wrapper + " env -u DISPLAY '" GAME_BINARY "' " + arguments + " >/dev/null 2>'" + folder + "/err.txt'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(folder + "/err.txt")};
}

TEST(CommandLine, RefusalsComeFirstWithOneLineAndCodeTwoAndWriteNothing)
{
    const std::string folder = make_temp_dir();
    std::ofstream(folder + "/garbage.txt") << "lorem ipsum\n";
    std::ofstream(folder + "/two_games.txt") << "wait 1\ngame\nwait 1\n";
    std::ofstream(folder + "/minute.txt") << "wait 1800\nhold 1800 RIGHT\n# end\ngame\nwait 60\n";
    // A shared file that would write over another file if it were obeyed.
    std::ofstream(folder + "/victim.txt") << "kept\n";
    std::ofstream(folder + "/developer.txt") << "wait 1\ndump " << folder << "/victim.txt\n";
    std::ofstream(folder + "/setter.txt") << "set music_voice 2000000000\nwait 1\n";
    for (const Refusal& refusal : REFUSALS) {
        const std::string target = folder + "/new_recording.txt";
        const std::string beside = std::strstr(refusal.arguments, "--watch") ? "" : "--record '" + target + "' ";
        const ProgramRun run = run_program(beside + with_folder(refusal.arguments, folder), folder);
        EXPECT_EQ(run.exit_code, 2) << refusal.arguments;
        EXPECT_NE(run.errors.find(with_folder(refusal.message, folder)), std::string::npos)
            << refusal.arguments << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_FALSE(file_exists(target)) << refusal.arguments;
    }
    EXPECT_EQ(read_file(folder + "/victim.txt"), "kept\n");
    run_shell("rm -rf '" + folder + "'");
}

// Past the refusals, a start that fails (here: no display) leaves no
// recording behind, and the last game of a file is one that can be watched.
TEST(CommandLine, AFailedStartLeavesNoRecordingAndTheLastGameCanBeWatched)
{
    const std::string folder = make_temp_dir();
    std::ofstream(folder + "/two_games.txt") << "wait 1\ngame\nwait 1\n";
    const std::string target = folder + "/new_recording.txt";
    const ProgramRun recorded = run_program("--record '" + target + "'", folder);
    EXPECT_NE(recorded.exit_code, 2) << recorded.errors;
    EXPECT_FALSE(file_exists(target)) << "a program that never opened its window made a recording";
    const ProgramRun watched = run_program("--watch '" + folder + "/two_games.txt' --game 2", folder);
    EXPECT_NE(watched.exit_code, 2) << watched.errors;
    EXPECT_EQ(watched.errors.find("holds"), std::string::npos) << watched.errors;
    run_shell("rm -rf '" + folder + "'");
}

TEST(CommandLine, AnExistingOrUnwritableRecordingIsRefusedAndLeftAlone)
{
    const std::string folder = make_temp_dir();
    std::ofstream(folder + "/kept.txt") << "a good run\n";
    const ProgramRun existing = run_program("--record '" + folder + "/kept.txt'", folder);
    EXPECT_EQ(existing.exit_code, 2);
    EXPECT_NE(existing.errors.find("the file exists already"), std::string::npos) << existing.errors;
    EXPECT_EQ(read_file(folder + "/kept.txt"), "a good run\n");

    const ProgramRun unwritable = run_program("--record '" + folder + "/no/such/folder.txt'", folder);
    EXPECT_EQ(unwritable.exit_code, 2);
    EXPECT_NE(unwritable.errors.find("cannot record into"), std::string::npos) << unwritable.errors;
    run_shell("rm -rf '" + folder + "'");
}

// Every kind of bad path for every option that takes one: one line, exit
// code 2, never an abort, and the file named left as it was.
struct BadPath {
    const char* option;
    const char* kind;      // what the path is
    const char* path;      // FOLDER is the scratch folder
    const char* message;   // a part of the line on standard error
    bool file_mode;        // refused by a file mode, which root's override ignores
};
// Root obeys file modes without the capabilities that override them.
constexpr char OBEY_FILE_MODES[] =
    "setpriv --bounding-set=-dac_override,-dac_read_search --inh-caps=-dac_override,-dac_read_search";
const BadPath BAD_PATHS[] = {
    {"--watch", "a folder", "FOLDER", "cannot read FOLDER: it is a folder", false},
    {"--watch", "a missing file", "FOLDER/missing.txt", "No such file or directory", false},
    {"--watch", "a file without read permission", "FOLDER/locked.txt", "Permission denied", true},
    {"--watch", "a file whose reading fails", "/proc/self/mem", "cannot read /proc/self/mem: Input/output error", false},
    {"--watch", "a fifo (nobody writes into it)", "FOLDER/fifo", "it is not a regular file", false},
    {"--watch", "a file of garbage", "FOLDER/garbage.bin", "is not a script: it holds binary data", false},
    {"--watch", "a file of zero bytes", "FOLDER/empty.txt", "is not a script: it is empty", false},
    {"--record", "a folder", "FOLDER", "cannot record into FOLDER: it is a folder", false},
    {"--record", "a file in a missing folder", "FOLDER/missing/run.txt", "No such file or directory", false},
    {"--record", "a file in a folder without write permission", "FOLDER/locked/run.txt", "Permission denied", true},
    {"--record", "a fifo", "FOLDER/fifo", "the file exists already", false},
    {"--record", "a file of garbage", "FOLDER/garbage.bin", "the file exists already", false},
    {"--record", "a file of zero bytes", "FOLDER/empty.txt", "the file exists already", false},
    {"--record", "a symbolic link to nothing", "FOLDER/dangling", "it is a symbolic link to nothing", false},
    {"--record", "an empty name", "", "--record needs a value", false},
};

TEST(CommandLine, EveryBadPathIsOneLineAndCodeTwoNeverAnAbort)
{
    const std::string folder = make_temp_dir();
    const char garbage_bytes[] = "\x7f" "ELF\0\x01\xff binary\n";
    const std::string garbage(garbage_bytes, sizeof garbage_bytes - 1);
    std::ofstream(folder + "/garbage.bin", std::ios::binary) << garbage;
    std::ofstream(folder + "/empty.txt");
    std::ofstream(folder + "/locked.txt") << "wait 1\n";
    chmod((folder + "/locked.txt").c_str(), 0);
    mkdir((folder + "/locked").c_str(), 0500);
    ASSERT_EQ(mkfifo((folder + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink((folder + "/nowhere").c_str(), (folder + "/dangling").c_str()), 0);
    const bool privileged = access((folder + "/locked.txt").c_str(), R_OK) == 0;
    for (const BadPath& bad : BAD_PATHS) {
        const std::string row = std::string(bad.option) + " " + bad.kind;
        const std::string path = with_folder(bad.path, folder);
        const ProgramRun run = run_program("'" + std::string(bad.option) + "' '" + path + "' </dev/null", folder,
                                           bad.file_mode && privileged ? OBEY_FILE_MODES : "");
        EXPECT_EQ(run.exit_code, 2) << row << ": " << run.errors;
        EXPECT_NE(run.errors.find(with_folder(bad.message, folder)), std::string::npos) << row << ": " << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << row << ": " << run.errors;
    }
    EXPECT_EQ(read_file(folder + "/garbage.bin"), garbage);
    EXPECT_EQ(read_file(folder + "/empty.txt"), "");
    EXPECT_FALSE(file_exists(folder + "/missing"));
    chmod((folder + "/locked.txt").c_str(), 0600);
    run_shell("rm -rf '" + folder + "'");
}

TEST(CommandLine, HelpAndVersionAnswerAndLeave)
{
    const std::string folder = make_temp_dir();
    for (const char* option : {"--help", "--version"}) {
        const std::string out = folder + "/out.txt";
        const int status = std::system(("env -u DISPLAY '" GAME_BINARY "' " + std::string(option) + " >'" + out + "'").c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0) << option;
        const std::string text = read_file(out);
        if (option == std::string("--help")) {
            EXPECT_NE(text.find("--record FILE"), std::string::npos) << text;
            continue;
        }
        const std::string recordings = "\nrecordings: format " + std::to_string(RECORDING_FORMAT) + ", rules "
            + std::to_string(RULES_VERSION) + "\n";
        EXPECT_EQ(text.rfind("Dusk Digger 1.", 0), 0u) << text;
        EXPECT_NE(text.find(recordings), std::string::npos) << text;
    }
    run_shell("rm -rf '" + folder + "'");
}

}  // namespace
