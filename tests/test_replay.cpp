// Tests of the replay driver: its script language, its output and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

#include "support/replay_runner.h"
#include "support/files.h"

namespace {

// Only wait and hold run frames: the comment, the blank line and the set add none, so 2 + 1 gives
// three lines, numbered from 1.
TEST(Replay, PrintsOneLineOfStatePerFrame)
{
    const ReplayRun run = run_replay("# a comment\n\nwait 2\nset day_clock 400\nhold 1 F2\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(json_number(run.lines[0], "frame"), 1);
    EXPECT_EQ(json_number(run.lines[2], "frame"), 3);
    EXPECT_EQ(json_number(run.lines[0], "game_running"), -1);
    // The hero's place in the world is the camera's offset plus his place on the screen, and each
    // state line has to keep that sum.
    EXPECT_EQ(json_number(run.lines[0], "world_x"), json_number(run.lines[0], "camera_x") + json_number(run.lines[0], "hero_x"));
    // The third frame is the one F2 is held for, so the switch already shows in that frame's own
    // line.
    EXPECT_EQ(json_number(run.lines[2], "show_framerate"), 1);
    EXPECT_EQ(json_value(run.lines[0], "inventory"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(json_value(run.lines[0], "menu_key_counters"), "[0,0,0,0,0]");
    EXPECT_EQ(json_value(run.lines[0], "walk_speed_left"), "1");
    EXPECT_EQ(json_number(run.lines[0], "blasts_active"), 0);
    EXPECT_EQ(json_number(run.lines[2], "tick_count"), 3);
    // These fields are checked for presence alone, so their values may change without touching
    // this test.
    for (const char* field : {"\"sounds\":[", "\"hero_pose\":", "\"tick_count\":", "\"last_drop_cell\":"})
        EXPECT_NE(run.lines[0].find(field), std::string::npos) << field;
    EXPECT_EQ(run.lines[0].find("\"zombies\""), std::string::npos);
}

// A line is written only for frames that are multiples of 4: ten frames give 4 and 8, and frames 9
// and 10 end the run without a line of their own.
TEST(Replay, EveryAndZombiesOptions)
{
    const ReplayRun run = run_replay("wait 10\n", "--zombies --every 4");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(json_number(run.lines[0], "frame"), 4);
    EXPECT_EQ(json_number(run.lines[1], "frame"), 8);
    // The list is written even when it is empty, whereas without --zombies the field is absent
    // altogether.
    EXPECT_EQ(json_value(run.lines[0], "zombies"), "[]");
}

// ESC has to be held five frames in a row. The first hold stops at three and the free frame starts
// the count again, so the end comes at 3 + 1 + 5 = 9; a count that carried over would end the game
// at frame 6.
TEST(Replay, EscHeldEndsTheGameWithAnEvent)
{
    const ReplayRun run = run_replay("hold 3 ESC\nwait 1\nhold 5 ESC\nwait 100\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    // Nine state lines and the event after them; the final wait of 100 runs no frame.
    ASSERT_EQ(run.lines.size(), 10u);
    EXPECT_EQ(run.lines.back(), "{\"event\":\"game_over\",\"frame\":9,\"cause\":\"esc\"}");
}

// The hero starts at 7392 + 690 = 8082, 14 short of the 8096 he has to pass, and walks right from
// there.
TEST(Replay, PassingTheRightEndOfTheWorldIsAWinWithoutTheSuccessScreen)
{
    const ReplayRun run = run_replay("set camera_x 7392\nset hero_x 690\nhold 60 RIGHT\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_GE(run.lines.size(), 2u);
    const std::string& last = run.lines.back();
    EXPECT_NE(last.find("\"cause\":\"win\""), std::string::npos) << last;
    // The last line is the event, so the last state is the line before it.
    EXPECT_GT(json_number(run.lines[run.lines.size() - 2], "world_x"), 8096);
    // Sixty frames and an event would make 61 lines, so fewer means that the win cut the hold
    // short.
    EXPECT_LT(run.lines.size(), 61u);
}

TEST(Replay, SetTileAndSlotCommandsTakeEffectBeforeTheNextFrame)
{
    const ReplayRun run = run_replay("set kills 12\nset story_enabled 0\nslot 3 2\ntile 37 23 97\nwait 1\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    // Four commands come before the wait and none of them runs a frame, so all their effects must
    // show in this single line.
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(json_number(run.lines[0], "kills"), 12);
    EXPECT_EQ(json_number(run.lines[0], "story_enabled"), 0);
    // The 2 at index 3 comes from the slot command, the 1 at index 0 from the pickup.
    EXPECT_EQ(json_value(run.lines[0], "inventory"), "[1,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0]");  // the bomb laid in the hero's cell is picked up
}

TEST(Replay, DumpWritesTheBackBufferAsABmp)
{
    const std::string dir = make_temp_dir();
    const ReplayRun run = run_replay("wait 2\ndump " + dir + "/frame.bmp\n");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    FILE* file = std::fopen((dir + "/frame.bmp").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char magic[2] = {};
    EXPECT_EQ(std::fread(magic, 1, 2, file), 2u);
    std::fclose(file);
    EXPECT_EQ(std::string(magic, 2), "BM");
    run_shell("rm -rf '" + dir + "'");
}

TEST(Replay, ABadLineNamesItsNumberRunsNoFrameAndExitsWithTwo)
{
    struct Case {
        const char* script;
        const char* message;
    };
    // The inventory has 16 entries, indexed 0 to 15, so 16 is the first index refused.
    const Case cases[] = {
        {"wait 1\nhold 2 JUMP\n", ":2: unknown key 'JUMP'"},
        {"wait x\n", ":1: wait needs a frame count"},
        {"wait 1\n\nset no_such_field 3\n", ":3: unknown field 'no_such_field'"},
        {"set kills 1.5\n", ":1: field 'kills' takes a whole number"},
        {"tile 256 0 1\n", ":1: tile needs a column"},
        {"slot 16 1\n", ":1: slot needs an index"},
        {"fly 3\n", ":1: unknown command 'fly'"},
        {"hold 3\n", ":1: hold needs at least one key"},
    };
    for (const Case& c : cases) {
        const ReplayRun run = run_replay(c.script);
        EXPECT_EQ(run.exit_code, 2) << c.script;
        EXPECT_TRUE(run.lines.empty()) << c.script;
        // The message is looked for as a part of the errors, so the text before the colon is left
        // open.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.script << " -> " << run.errors;
    }
}

// A dump that cannot be written is told with its line, the run goes on to
// its end, and the exit code says that something asked for is missing.
TEST(Replay, AnUnwrittenDumpIsReportedAndEndsTheRunWithFour)
{
    const ReplayRun run = run_replay("wait 2\ndump /nonexistent-folder/frame.bmp\nwait 1\n");
    EXPECT_EQ(run.exit_code, 4);
    // Two frames before the failed dump and one after it.
    EXPECT_EQ(run.lines.size(), 3u);
    EXPECT_NE(run.errors.find(":2: cannot write /nonexistent-folder/frame.bmp\n"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

// A folder reads as nothing, a device as endless bytes and a fifo waits for
// a writer: none is a script, and each is refused by what it is, with one
// line and the code of a bad script, before any frame runs.
TEST(Replay, AScriptThatIsNoRegularFileIsRefusedWithOneLineAndTwo)
{
    const std::string folder = make_temp_dir();
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* what;
    } cases[] = {
        {folder, "a folder"},
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& c : cases) {
        // The macros must be string literals, since they join their neighbours before the first +
        // is applied. A driver that opened the fifo or read the device would never finish; timeout
        // then stops it and returns 124, which fails the check for 2 instead of hanging the tests.
        const std::string command = "cd '" DATA_DIR "' && timeout 20 '" REPLAY_BINARY "' '" + c.path + "' >'" +
                                    folder + "/out.txt' 2>'" + folder + "/err.txt'";
        const int status = std::system(command.c_str());
        // The exit code means something only if the shell ended normally, so this comes before
        // WEXITSTATUS.
        ASSERT_TRUE(WIFEXITED(status)) << c.path;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.path;
        EXPECT_EQ(read_file(folder + "/out.txt"), "") << c.path;
        EXPECT_EQ(read_file(folder + "/err.txt"),
                  "duskdigger-replay: " + c.path + " is not a script: it is " + c.what + "\n");
    }
    run_shell("rm -rf '" + folder + "'");
}

TEST(Replay, BadArgumentsShowUsage)
{
    const ReplayRun run = run_replay("wait 1\n", "--every 0");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.errors.find("usage"), std::string::npos);
}

// Whatever way the display is missing, the program ends at once with code 1
// and one line saying so (tests/e2e/desktop.sh adds a display with no mode).
TEST(Program, WithoutAnyDisplayItEndsAtOnceWithCodeOneAndOneLine)
{
    struct NoDisplay {
        const char* environment;  // given to env before the program
        const char* line;         // the whole of standard error
    };
    // The variable removed and the variable set to nothing must give the same line; only a display
    // that has a name is quoted in the message.
    const NoDisplay cases[] = {
        {"-u DISPLAY", "duskdigger: cannot open the display (DISPLAY is not set)\n"},
        {"DISPLAY=", "duskdigger: cannot open the display (DISPLAY is not set)\n"},
        {"DISPLAY=:9876", "duskdigger: cannot open the display \":9876\"\n"},
    };
    const std::string folder = make_temp_dir();
    for (const NoDisplay& no_display : cases) {
        // A HOME of its own: the player's settings would have their say on standard error.
        const std::string command = "cd '" DATA_DIR "' && env " + std::string(no_display.environment) + " HOME='" +
                                    folder + "' timeout 20 '" GAME_BINARY "' >/dev/null 2>'" + folder + "/err.txt'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << no_display.environment;
        EXPECT_EQ(WEXITSTATUS(status), 1) << no_display.environment;
        EXPECT_EQ(read_file(folder + "/err.txt"), no_display.line) << no_display.environment;
    }
    run_shell("rm -rf '" + folder + "'");
}

}  // namespace

// The rules never look at a picture: run without composing, every state line
// is the same, and every dump (in the midst of blasts, before and during a
// pause) saves the picture the composing run saved.
TEST(Replay, WithoutPicturesEveryLineAndEveryDumpIsTheSame)
{
    const std::string dir = make_temp_dir();
    std::string script = "hold 40 DOWN\nhold 90 RIGHT\nset day_number 30\nset day_clock 7900\n";
    // Lays 26 bombs along row 23, at columns 12, 14 and so on to 62.
    for (int column = 12; column < 63; column += 2)
        script += "tile " + std::to_string(column) + " 23 97\n";
    script += "wait 400\n";
    // The waits go 1, 2, 3 and round again, so the twelve dumps are unevenly spaced over 24
    // frames.
    for (int d = 0; d < 12; ++d)
        script += "wait " + std::to_string(1 + d % 3) + "\ndump SIDE/blast" + std::to_string(d) + ".bmp\n";
    script += "wait 30\nhold 1 P\nwait 20\ndump SIDE/paused.bmp\n";
    // No frame runs between moving the camera and the dump, so both runs must save the same
    // picture although the state has changed since the last frame.
    script += "hold 1 P\nwait 3\nset camera_x 3000\ndump SIDE/moved.bmp\n";
    const auto run_side = [&](const std::string& side, const std::string& options) {
        std::string for_side = script;
        // Puts the side's own folder into each dump path. The loop ends only if the folder's path
        // does not itself contain SIDE.
        for (size_t at; (at = for_side.find("SIDE")) != std::string::npos;)
            for_side.replace(at, 4, dir + "/" + side);
        // The folder has to exist before the run, or the dumps fail and the exit code is no longer
        // 0.
        run_shell("mkdir -p '" + dir + "/" + side + "'");
        return run_replay(for_side, options);
    };
    const ReplayRun composed = run_side("composed", "--zombies");
    const ReplayRun rules_alone = run_side("alone", "--zombies --no-pictures");
    ASSERT_EQ(composed.exit_code, 0) << composed.errors;
    ASSERT_EQ(rules_alone.exit_code, 0) << rules_alone.errors;
    EXPECT_EQ(rules_alone.errors, composed.errors);
    // The sizes must agree before the loop below indexes both lists with one counter.
    ASSERT_EQ(rules_alone.lines.size(), composed.lines.size());
    int blasting = 0;
    for (size_t l = 0; l < composed.lines.size(); ++l) {
        ASSERT_EQ(rules_alone.lines[l], composed.lines[l]) << "line " << l;
        blasting += json_number(composed.lines[l], "blasts_active") > 0;
    }
    // Without enough frames with blasts the comparison would pass without having tried the hard
    // case.
    EXPECT_GT(blasting, 20) << "the wave meets the bombs";
    std::string names[14] = {"paused", "moved"};
    for (int d = 0; d < 12; ++d)
        names[2 + d] = "blast" + std::to_string(d);
    for (const std::string& name : names) {
        const std::string picture = read_file(dir + "/composed/" + name + ".bmp");
        // Two missing files could compare as equal, so each picture must first be larger than one
        // byte for each of its 800 by 600 pixels.
        EXPECT_GT(picture.size(), 800u * 600u) << name;
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both pictures' bytes on a
        // failure.
        EXPECT_TRUE(picture == read_file(dir + "/alone/" + name + ".bmp")) << name;
    }
    run_shell("rm -rf '" + dir + "'");
}
