// Tests of continuing a game: which recording's last game is offered, and the rebuilt game and the one recording it goes on in.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "hero/hero_position.h"
#include "kept/kept_sessions.h"
#include "kept/unfinished_game.h"
#include "media/images.h"
#include "platform/focus.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "core/random.h"
#include "render/world_layers.h"
#include "screens/continue_game.h"
#include "screens/game_summary.h"
#include "scripts/recording.h"
#include "scripts/recording_file.h"
#include "scripts/recording_version.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/hero_fixture.h"
#include "support/replay_runner.h"
#include "support/same_pixels.h"
#include "support/scratch_home.h"

namespace {

const std::string VERSION = recording_version_line();
const std::string FIRST_GAME = "hold 30 RIGHT\nhold 8 ESC\n# end frame 38 cause esc world_x 1 world_y 2 day_number 1 kills 0\n";

std::string end_line(int frame, const char* cause)
{
    return "# end frame " + std::to_string(frame) + " cause " + cause + " world_x 1 world_y 2 day_number 1 kills 0\n";
}

void write_text(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

GameLeft left_in(const std::string& text)
{
    Script script;
    std::string problem, warning;
    EXPECT_TRUE(parse_recording(text, "test", script, problem, warning)) << problem;
    return last_game_left(text, script);
}

// How a recording's last game was left, from its text: only the program's
// end leaves one unfinished, and only the last game counts.
TEST(UnfinishedGames, TheLastGamesEndLineSaysHowItWasLeft)
{
    struct Case {
        const char* what;
        std::string text;
        GameLeft left;
    };
    const Case cases[] = {
        {"the close button or a signal", VERSION + "hold 90 RIGHT\n" + end_line(90, "quit"), GAME_LEFT_UNFINISHED},
        {"killed or crashed: no end line", VERSION + "hold 90 RIGHT\nwait 60\n", GAME_LEFT_UNFINISHED},
        {"killed while writing the end line", VERSION + "hold 90 RIGHT\n# end frame 90 cause esc", GAME_LEFT_UNFINISHED},
        {"caught", VERSION + "hold 90 RIGHT\n" + end_line(90, "death"), GAME_LEFT_ENDED},
        {"given up", VERSION + "hold 90 RIGHT\n" + end_line(90, "esc"), GAME_LEFT_ENDED},
        {"the valley crossed", VERSION + "hold 90 RIGHT\n" + end_line(90, "win"), GAME_LEFT_ENDED},
        {"a second game cut off", VERSION + FIRST_GAME + "game\nhold 5 LEFT\n", GAME_LEFT_UNFINISHED},
        {"a second game given up", VERSION + FIRST_GAME + "game\nhold 5 LEFT\n" + end_line(43, "esc"),
         GAME_LEFT_ENDED},
        {"a second game without a pass", VERSION + FIRST_GAME + "game\n", NO_GAME_LEFT},
        {"no game at all", VERSION + "# a comment\n", NO_GAME_LEFT},
        {"only passes of none", VERSION + "wait 0\n", NO_GAME_LEFT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(left_in(c.text), c.left) << c.what;
}

// Recordings in a scratch folder, named newest first by the order given.
class UnfinishedGameTest : public ::testing::Test {
protected:
    ScratchHome home{"unfinished"};

    std::vector<std::string> recordings(const std::vector<std::string>& texts)
    {
        std::vector<std::string> paths;
        for (size_t i = 0; i < texts.size(); ++i) {
            paths.push_back(home.path() + "/session-" + std::to_string(90 - i) + ".txt");
            write_text(paths.back(), texts[i]);
        }
        return paths;
    }
};

// The newest recording holding a game decides; one without passes, or empty
// (killed before its first second was written), is passed over.
TEST_F(UnfinishedGameTest, TheNewestRecordingHoldingAGameDecides)
{
    const std::string quit = VERSION + "hold 90 RIGHT\n" + end_line(90, "quit");
    const std::string killed = VERSION + "hold 70 LEFT\n";
    const std::string esc = VERSION + "hold 90 RIGHT\n" + end_line(90, "esc");
    const std::string no_game = VERSION + "# the title, and the program closed\n";
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        int offered;  // index of the recording offered, -1 for none
    };
    const Case cases[] = {
        {"closed", {quit, esc}, 0},
        {"killed", {killed, esc}, 0},
        {"given up, an older one closed", {esc, quit}, -1},
        {"no game since one closed", {no_game, quit}, 1},
        {"empty since one was killed", {"", killed}, 1},
        {"nothing anywhere", {no_game, ""}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> paths = recordings(c.texts);
        UnfinishedGame found;
        EXPECT_EQ(find_unfinished_game(paths, found), c.offered >= 0);
        EXPECT_EQ(found.path, c.offered >= 0 ? paths[c.offered] : "");
        if (c.offered >= 0) {
            EXPECT_EQ(found.script.games, 1);
            EXPECT_GE(found.lock, 0);
        }
        let_go_of_unfinished_game(found);
        EXPECT_EQ(found.lock, -1);
    }
}

// A recording too large to be one is not offered, nor read past its bound,
// with one line saying so.
TEST_F(UnfinishedGameTest, ARecordingTooLargeIsNotOffered)
{
    std::string text = VERSION;
    while (text.size() <= MOST_RECORDING_BYTES)
        text += "hold 1 RIGHT\nhold 1 LEFT\n";
    const std::vector<std::string> paths = recordings({text});
    UnfinishedGame found;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(find_unfinished_game(paths, found));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "duskdigger: the unfinished game in " + paths[0] + " is not offered: it is larger than 4 MB\n");
}

// Another version's recording is not offered, with one line saying why; a
// recording another copy holds (writing it, or offering it) is not offered,
// nor one this copy already offers, until it is let go.
TEST_F(UnfinishedGameTest, OtherRulesAndAnotherCopysHoldAreNotOffered)
{
    const std::string game = "hold 90 RIGHT\n" + end_line(90, "quit");
    for (const char* first_line : {"# duskdigger recording 2 rules 9\n", "# duskdigger recording 9 rules 1\n"}) {
        SCOPED_TRACE(first_line);
        const std::vector<std::string> paths = recordings({first_line + game});
        UnfinishedGame found;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(find_unfinished_game(paths, found));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.rfind("duskdigger: the unfinished game in " + paths[0] + " is not offered: ", 0), 0u) << said;
        EXPECT_NE(said.find("newer version"), std::string::npos) << said;
    }

    const std::vector<std::string> paths = recordings({VERSION + game});
    const int other_copy = open(paths[0].c_str(), O_RDONLY);
    ASSERT_EQ(flock(other_copy, LOCK_EX), 0);
    UnfinishedGame found;
    EXPECT_FALSE(find_unfinished_game(paths, found));
    close(other_copy);

    ASSERT_TRUE(find_unfinished_game(paths, found));
    UnfinishedGame second;
    EXPECT_FALSE(find_unfinished_game(paths, second)) << "two offers of one game";
    let_go_of_unfinished_game(found);
    EXPECT_TRUE(find_unfinished_game(paths, second));
    let_go_of_unfinished_game(second);
}

// The kept sessions looked through are the data folder's, newest first, this
// session's own aside.
TEST(KeptSessions, EarlierRecordingsAreTheOthersNewestFirst)
{
    start_headless_once();
    reset_program();
    ScratchHome home("earlier");
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string sessions = home.path() + "/duskdigger/sessions";
    ASSERT_EQ(system(("mkdir -p " + sessions).c_str()), 0);
    for (const char* name : {"session-20260102-000000-1.txt", "session-20260103-000000-1.txt", "other.txt"})
        write_text(sessions + "/" + name, VERSION);
    start_keeping_session("");
    const std::vector<std::string> earlier = earlier_session_recordings();
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0], sessions + "/session-20260103-000000-1.txt");
    EXPECT_EQ(earlier[1], sessions + "/session-20260102-000000-1.txt");
    keep_sessions(false);
    EXPECT_TRUE(earlier_session_recordings().empty());
    reset_program();
}

class ContinuedGameTest : public GameTest {
protected:
    ScratchHome home{"continued"};

    void SetUp() override
    {
        GameTest::SetUp();
        build_world_layers();
    }
    void TearDown() override { reset_program(); }
};

// Two games: the first given up, the second cut off by the program's end.
const std::string OLD_BODY = "hold 30 RIGHT\nhold 8 ESC\n# end frame 38 cause esc world_x 1227 world_y 800 "
                             "day_number 1 kills 0\ngame\nhold 20 UP\nhold 150 RIGHT\nhold 40 DOWN\n";

Script parsed(const std::string& text)
{
    Script script;
    std::string problem, warning;
    EXPECT_TRUE(parse_recording(text, "old", script, problem, warning)) << problem;
    return script;
}

// The rebuilt game stands where its replay stands after the last recorded
// pass: the same hero, the same world layers, the same composed picture; the
// summary counts the whole last game.
TEST_F(ContinuedGameTest, TheRebuiltGameIsTheReplaysAtItsLastPass)
{
    const Script script = parsed(VERSION + OLD_BODY);
    ASSERT_TRUE(rebuild_game(script, "old", true));
    const int rebuilt_x = hero_world_x();
    const int rebuilt_y = hero_world_y();
    const ::Run rebuilt_run = finished_run();
    BITMAP* rebuilt_picture = create_bitmap(back_buffer->w, back_buffer->h);
    BITMAP* rebuilt_layer = create_bitmap(level_layer->w, level_layer->h);
    BITMAP* rebuilt_backdrop = create_bitmap(backdrop_layer->w, backdrop_layer->h);
    blit(back_buffer, rebuilt_picture, 0, 0, 0, 0, back_buffer->w, back_buffer->h);
    blit(level_layer, rebuilt_layer, 0, 0, 0, 0, level_layer->w, level_layer->h);
    blit(backdrop_layer, rebuilt_backdrop, 0, 0, 0, 0, backdrop_layer->w, backdrop_layer->h);

    reset_program();
    build_world_layers();
    start_recorded_game();
    ScriptRunHooks hooks;
    ASSERT_EQ(run_script(script, "old", hooks, std::cerr), 0);
    EXPECT_EQ(hero_world_x(), rebuilt_x);
    EXPECT_EQ(hero_world_y(), rebuilt_y);
    EXPECT_TRUE(same_pixels(back_buffer, rebuilt_picture));
    EXPECT_TRUE(same_pixels(level_layer, rebuilt_layer));
    EXPECT_TRUE(same_pixels(backdrop_layer, rebuilt_backdrop));
    EXPECT_EQ(rebuilt_run.passes, 210);
    EXPECT_GT(rebuilt_run.distance, 0);
    destroy_bitmap(rebuilt_picture);
    destroy_bitmap(rebuilt_layer);
    destroy_bitmap(rebuilt_backdrop);
}

// The session's recording holds the whole game once continued: the old
// passes without the old "cause quit", then the new ones after the pause the
// continuing starts with; it replays as the game played.
TEST_F(ContinuedGameTest, TheSessionsRecordingHoldsTheWholeGame)
{
    const std::string old_text = VERSION + OLD_BODY + "# end frame 248 cause quit world_x 1 world_y 2 day_number 1 kills 0\n";
    const std::string path = home.path() + "/session.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(path.c_str(), problem)) << problem;
    {
        const PassPictures unseen(false);
        ASSERT_TRUE(rebuild_game(parsed(old_text), "old", true));
        note_focus_loss();
        play_passes(1);
        EXPECT_TRUE(game_paused()) << "the continued game starts paused";
        play_passes(5);
        play_passes(1, {KEY_P});
        EXPECT_FALSE(game_paused());
        play_passes(20, {KEY_LEFT});
    }
    EXPECT_EQ(recorded_game_number(), 2);
    finish_recording();

    const std::string joined = file_text(path);
    EXPECT_EQ(joined.find("cause quit"), joined.rfind("cause quit")) << joined;
    EXPECT_NE(joined.find("# end frame 38 cause esc"), std::string::npos) << joined;
    EXPECT_NE(joined.find("# end frame 275 cause quit"), std::string::npos) << joined;
    const ReplayRun replayed = run_replay(joined, "--every 1");
    const ReplayRun played = run_replay(VERSION + OLD_BODY + "hold 1 P\nwait 5\nhold 1 P\nhold 20 LEFT\n", "--every 1");
    ASSERT_EQ(replayed.exit_code, 0) << replayed.errors;
    EXPECT_EQ(replayed.lines, played.lines);
}

// Offered: the game is run through to know what the title says of it, and
// everything it changed given back: the random numbers where the program
// started them, nothing recorded, the game to come unchanged.
TEST_F(ContinuedGameTest, OfferingAGameChangesNothingOfTheGameToCome)
{
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string sessions = home.path() + "/duskdigger/sessions";
    ASSERT_EQ(system(("mkdir -p " + sessions).c_str()), 0);
    write_text(sessions + "/session-20260103-000000-1.txt", VERSION + OLD_BODY);
    const std::string mine = home.path() + "/mine.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(mine.c_str(), problem)) << problem;
    const long long draws = rand_draws();
    const int day_clock = game.day_clock;

    offer_unfinished_game();
    ASSERT_TRUE(game_offered());
    char line[96];
    describe_offered_game(line, sizeof line);
    EXPECT_EQ(rand_draws(), draws);
    EXPECT_EQ(game.day_clock, day_clock);
    withdraw_offer();
    EXPECT_FALSE(game_offered());
    finish_recording();
    EXPECT_EQ(file_text(mine).find("hold"), std::string::npos) << file_text(mine);

    // The figures are those of the last game as its summary counts it, played to its last pass (210: 0:03).
    const Script script = parsed(VERSION + OLD_BODY);
    start_recorded_game();
    ScriptRunHooks hooks;
    hooks.game_started = [](int) { start_game_summary(); };
    hooks.after_pass = [](int) { note_pass_played(); };
    ASSERT_EQ(run_script(script, "old", hooks, std::cerr), 0);
    const ::Run played = finished_run();
    const std::string expected = "CONTINUE: " + std::to_string(percent_of_way(played)) + "% OF THE WAY, DAY " +
                                 std::to_string(played.day) + ", 0:03 PLAYED";
    EXPECT_EQ(line, expected);
}

}  // namespace
