// Tests of recordings as players share them: sessions recorded in this process, then replayed and watched to the same ends.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "core/pad.h"
#include "core/versions.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "platform/input_devices.h"
#include "platform/key_map.h"
#include "platform/quit.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "screens/viewer_screen.h"
#include "scripts/recording.h"
#include "scripts/recording_file.h"
#include "scripts/recording_version.h"
#include "scripts/script.h"
#include "support/hero_fixture.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

std::vector<std::string> end_lines_of(const std::string& text)
{
    std::vector<std::string> ends;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# end ", 0) == 0)
            ends.push_back(line);
    return ends;
}

// The end line a replayed frame stands for, as the recording writes it.
std::string end_line_of_frame(const std::string& frame, const char* cause)
{
    return "# end frame " + std::to_string(json_number(frame, "frame")) + " cause " + cause + " world_x " +
           std::to_string(json_number(frame, "world_x")) + " world_y " + std::to_string(json_number(frame, "world_y")) +
           " day_number " + std::to_string(json_number(frame, "day_number")) + " kills " +
           std::to_string(json_number(frame, "kills"));
}

// The replay's own account of the games' ends: the frame before each game-over
// event, and the last frame when the script runs out in the middle of a game.
std::vector<std::string> replayed_ends(const ReplayRun& run)
{
    std::vector<std::string> ends;
    std::string last_frame;
    bool game_running = false;
    for (const std::string& line : run.lines) {
        if (line.rfind("{\"event\"", 0) == 0) {
            const size_t cause_at = line.find("\"cause\":\"") + 9;
            ends.push_back(end_line_of_frame(last_frame, line.substr(cause_at, line.find('"', cause_at) - cause_at).c_str()));
            game_running = false;
        } else {
            last_frame = line;
            game_running = true;
        }
    }
    if (game_running)
        ends.push_back(end_line_of_frame(last_frame, "quit"));
    return ends;
}

// One step of a session a player plays in this process.
struct Step {
    enum Kind {
        PASSES,      // `passes` passes of play with `keys` and `pad` held
        SCREEN,      // a screen's frame before the next game, the keys already held
        FOCUS_LOSS,  // the window loses the focus before the next pass
        NEXT_GAME,   // the game that ended is written down and the next starts
    } kind;
    int passes;
    std::vector<int> keys;         // scancodes held
    std::vector<PadControl> pad;   // the pad's buttons held
};

struct Session {
    const char* what;
    std::vector<Step> steps;
};

Step passes(int count, std::vector<int> keys = {}, std::vector<PadControl> pad = {})
{
    return {Step::PASSES, count, keys, pad};
}
Step screen(std::vector<int> keys, std::vector<PadControl> pad = {})
{
    return {Step::SCREEN, 1, keys, pad};
}
const Step FOCUS_LOSS = {Step::FOCUS_LOSS, 0, {}, {}};
const Step NEXT_GAME = {Step::NEXT_GAME, 0, {}, {}};

const Session SESSIONS[] = {
    {"P held from the title into the game", {screen({KEY_P}), passes(20, {KEY_P, KEY_RIGHT}), passes(40, {KEY_RIGHT})}},
    {"the pad's START held into the game",
     {screen({}, {PAD_START}), passes(30, {}, {PAD_START, PAD_RIGHT}), passes(30, {}, {PAD_RIGHT})}},
    {"M held into the game, then pressed in it",
     {screen({KEY_M}), passes(10, {KEY_M, KEY_LEFT}), passes(10, {KEY_LEFT}), passes(5, {KEY_M}), passes(20)}},
    {"a focus loss while playing", {passes(30, {KEY_RIGHT}), FOCUS_LOSS, passes(40, {KEY_RIGHT}), passes(2, {KEY_P}),
                                    passes(30, {KEY_RIGHT})}},
    {"ESC while paused, then the next game with P held into it",
     {passes(20, {KEY_RIGHT}), passes(3, {KEY_P}), passes(8, {KEY_ESC}), NEXT_GAME, screen({KEY_P}),
      passes(10, {KEY_P}), passes(30, {KEY_LEFT})}},
    {"three games", {passes(25, {KEY_DOWN}), passes(8, {KEY_ESC}), NEXT_GAME, passes(15, {KEY_UP, KEY_RIGHT}),
                     passes(8, {KEY_ESC}), NEXT_GAME, passes(12, {KEY_SPACE}), passes(20)}},
};

HeldInput held_of(const Step& step)
{
    HeldInput held;
    for (int scancode : step.keys)
        for (int k = 0; k < INPUT_KEY_COUNT; ++k)
            held.keys[k] = held.keys[k] || input_key_names[k].key == game_key_of_scancode(scancode);
    for (PadControl control : step.pad)
        held.pad.held[control] = true;
    return held;
}

// Keys come from the keyboard; a step with the pad drives the input from
// its keys and buttons as the devices would give them.
void hold_for(const Step& step, HeldInput& devices)
{
    set_keyboard({});
    for (int scancode : step.keys)
        key[scancode] = 1;
    devices = held_of(step);
    drive_input_from(step.pad.size() > 0 ? &devices : nullptr);
}

class RecordedSessionTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        load_sounds_once();
        build_world_layers();
        folder = make_temp_dir();
    }

    // A fresh program with its world built, as at start-up.
    void fresh_program()
    {
        reset_program();
        build_world_layers();
    }

    void TearDown() override
    {
        drive_input_from(nullptr);
        run_shell("rm -rf '" + folder + "'");
    }

    // Plays the session as the program would, recording it; returns the file's text.
    std::string record(const Session& session)
    {
        const std::string path = folder + "/session" + std::to_string(++recordings) + ".txt";
        std::string problem;
        EXPECT_TRUE(start_recording(path.c_str(), problem)) << problem;
        HeldInput devices;
        int games_ended = 0;
        bool game_started = false;
        for (const Step& step : session.steps) {
            if (!game_started && step.kind != Step::SCREEN) {
                start_recorded_game();
                game_started = true;
            }
            switch (step.kind) {
            case Step::SCREEN:
                hold_for(step, devices);
                read_input();  // as every frame of the title and the story does
                break;
            case Step::FOCUS_LOSS: note_focus_loss(); break;
            case Step::NEXT_GAME:
                EXPECT_EQ(game.game_running, FLAG_CLEAR) << session.what << ": the game before `game` still runs";
                record_game_end();
                ++games_ended;
                // A game's end is on the disk before anything else happens.
                EXPECT_EQ(end_lines_of(read_file(path)).size(), static_cast<size_t>(games_ended)) << session.what;
                EXPECT_FALSE(game_paused()) << session.what << ": a game that ended paused is paused no more";
                game_started = false;
                break;
            case Step::PASSES:
                hold_for(step, devices);
                for (int n = 0; n < step.passes && game.game_running != FLAG_CLEAR; ++n) {
                    play_recorded_pass();
                    advance_virtual_tick();
                }
                break;
            }
        }
        drive_input_from(nullptr);
        set_keyboard({});
        muted_at_end = sound_muted();
        finish_recording();
        return read_file(path);
    }

    // Watches the recording in this process from game `first_shown`; returns the end lines it printed.
    std::vector<std::string> watch(const std::string& recording, int first_shown = 1)
    {
        std::istringstream text(recording);
        std::ostringstream refusals;
        Script script;
        EXPECT_TRUE(parse_script(text, "session.txt", script, refusals, SCRIPT_RECORDING)) << refusals.str();
        std::ostringstream printed;
        EXPECT_EQ(watch_script(script, "session.txt", first_shown, 0, printed), 0);
        return end_lines_of(printed.str());
    }

    std::string folder;
    int recordings = 0;
    bool muted_at_end = false;
};

// What was played is what is replayed and what is watched: the same ends,
// written by the recording, reached by the replay driver and printed by --watch.
TEST_F(RecordedSessionTest, EachSessionReplaysAndIsWatchedToTheEndsItsRecordingHolds)
{
    for (const Session& session : SESSIONS) {
        fresh_program();
        const std::string recording = record(session);
        const std::vector<std::string> ends = end_lines_of(recording);
        ASSERT_FALSE(ends.empty()) << session.what << "\n" << recording;

        const ReplayRun run = run_replay(recording);
        ASSERT_EQ(run.exit_code, 0) << session.what << ": " << run.errors;
        EXPECT_EQ(replayed_ends(run), ends) << session.what << "\n" << recording;
        EXPECT_EQ(json_number(run.lines.back(), "muted"), muted_at_end ? 1 : 0) << session.what;

        fresh_program();
        EXPECT_EQ(watch(recording), ends) << session.what;
        fresh_program();
        EXPECT_EQ(watch(recording, 2), std::vector<std::string>(ends.begin() + 1, ends.end())) << session.what;
    }
}

// Every recording says first which format it is in and which rules played it.
TEST_F(RecordedSessionTest, ARecordingNamesThisBuildsVersionFirst)
{
    fresh_program();
    const std::string recording = record(SESSIONS[0]);
    const RecordingVersion version = recording_version(recording.substr(0, recording.find('\n')));
    EXPECT_EQ(version.format, RECORDING_FORMAT) << recording;
    EXPECT_EQ(version.rules, RULES_VERSION) << recording;
}

// A session recorded in a window by the game before recordings named their
// version (its first line is a comment like any other) is of the first
// rules: it is read as --watch reads it, and replayed and watched to the
// ends it holds.
TEST_F(RecordedSessionTest, ARecordingMadeBeforeVersionsPlaysToItsEnds)
{
    const char* const path = RECORDINGS_DIR "/two_games_before_versions.txt";
    const std::string recording = read_file(path);
    const std::vector<std::string> ends = end_lines_of(recording);
    ASSERT_EQ(ends.size(), 2u) << recording;
    Script script;
    std::string problem;
    std::string warning;
    EXPECT_TRUE(read_recording(path, script, problem, warning)) << problem;
    EXPECT_FALSE(played_by_other_rules(recording_file_version(path)));

    const ReplayRun run = run_replay(recording);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(replayed_ends(run), ends);
    fresh_program();
    EXPECT_EQ(watch(recording), ends);
}

// The viewer's focus loss pauses the showing, not the game: the script's
// passes wait, and the game shown ends as recorded.
TEST_F(RecordedSessionTest, LosingTheFocusWhileWatchingPausesTheViewerNotTheGame)
{
    const std::string recording = record(SESSIONS[3]);
    fresh_program();
    static int ticks;
    ticks = 0;
    virtual_tick_hook = [] {
        ++ticks;
        if (ticks == 20)
            note_focus_loss();
        if (ticks == 200)
            simulate_keypress(KEY_P << 8);  // the viewer comes back and presses P
    };
    const std::vector<std::string> printed = watch(recording);
    virtual_tick_hook = nullptr;
    EXPECT_EQ(printed, end_lines_of(recording));
    EXPECT_GT(ticks, 200) << "the showing should have waited for the viewer";
}

TEST_F(RecordedSessionTest, AGameEndedWhilePausedLetsItsHeldSoundsGo)
{
    start_game();
    play_passes(5, {KEY_RIGHT});
    const int music = game.music_voice;
    ASSERT_FALSE(voice_free(music)) << "the day's music should be playing";
    play_passes(2, {KEY_P});
    play_passes(8, {KEY_ESC});
    ASSERT_EQ(game.game_running, FLAG_CLEAR);
    EXPECT_FALSE(game_paused());
    EXPECT_TRUE(voice_free(music)) << "the paused game's music must not come back";
}

TEST_F(RecordedSessionTest, TheEndOfAPauseLetsTheHeldSoundsGoOn)
{
    start_game();
    play_passes(1);
    const int music = game.music_voice;
    ASSERT_FALSE(voice_free(music));
    play_passes(1, {KEY_P});
    for (int tick = 0; tick < 60 * 600; ++tick)
        advance_virtual_tick();
    EXPECT_FALSE(voice_free(music)) << "a held sound stands still";
    play_passes(1);
    play_passes(1, {KEY_P});
    for (int tick = 0; tick < 60 * 600 && !voice_free(music); ++tick)
        advance_virtual_tick();
    EXPECT_TRUE(voice_free(music)) << "once released it plays on to its end";
}

// A request to quit (a signal, the close button) is honoured while the
// earlier games of --watch --game N run unseen, before any of their passes.
TEST_F(RecordedSessionTest, WatchingFromALaterGameHonoursAQuitWhileRunningUnseen)
{
    Script script;
    std::istringstream text("hold 100 RIGHT\nhold 8 ESC\ngame\nwait 10\n");
    std::ostringstream refusals;
    ASSERT_TRUE(parse_script(text, "two.txt", script, refusals, SCRIPT_RECORDING));
    request_quit(143);
    std::ostringstream printed;
    EXPECT_EQ(watch_script(script, "two.txt", 2, 0, printed), 143);
    EXPECT_EQ(game.hero_anim_counter, 0) << "no pass of the unseen game should have run";
    EXPECT_EQ(printed.str(), "");
}

// The viewer's ESC acts on its eighth held frame, as ESC does in a game.
TEST_F(RecordedSessionTest, TheViewersEscStopsWatchingOnItsEighthHeldFrame)
{
    Script script;
    std::istringstream text("wait 100\n");
    std::ostringstream refusals;
    ASSERT_TRUE(parse_script(text, "wait.txt", script, refusals, SCRIPT_RECORDING));
    key[KEY_ESC] = 1;
    std::ostringstream printed;
    EXPECT_EQ(watch_script(script, "wait.txt", 1, 0, printed), 0);
    key[KEY_ESC] = 0;
    EXPECT_EQ(game.tick_count, 7) << "seven passes shown, the eighth held frame stops the showing";
    EXPECT_EQ(printed.str(), "") << "a showing the viewer left reports no end";
}

// A watched file is data: only what a recording holds.
TEST(RecordingScripts, AWatchedFileHoldsOnlyTheInputAndTheGamesStarts)
{
    struct Line {
        const char* text;
        bool taken;
    };
    const Line lines[] = {
        {"# a comment", true},     {"", true},
        {"wait 3", true},          {"hold 2 LEFT P M", true},
        {"stick 4 -128 127 PAD_A", true}, {"game", true},
        {"set day_clock 5", false}, {"tile 1 1 1", false},
        {"slot 0 1", false},       {"dump anything.bmp", false},
    };
    for (const Line& line : lines) {
        std::istringstream text(std::string("wait 1\n") + line.text + "\n");
        std::ostringstream refusals;
        Script script;
        EXPECT_EQ(parse_script(text, "shared.txt", script, refusals, SCRIPT_RECORDING), line.taken) << line.text;
        if (!line.taken) {
            EXPECT_EQ(refusals.str().rfind("shared.txt:2: ", 0), 0u) << refusals.str();
        }
    }
}

// `set` holds each field to its range; the ends of each range are taken.
TEST(RecordingScripts, SetRefusesAValueOutsideTheFieldsRange)
{
    struct Case {
        const char* line;
        bool taken;
    };
    const Case cases[] = {
        {"set music_voice 2000000000", false}, {"set music_voice 255", true}, {"set music_voice -2", false},
        {"set camera_x -1", false},            {"set camera_x 7392", true},   {"set day_clock 8129", false},
        {"set walk_speed_left 3.5", false},    {"set walk_speed_left 2.5", true}, {"set zombie_count 129", false},
        {"set inventory_cursor 16", false},    {"set hero_y -1024", true},    {"set hero_y nan", false},
    };
    for (const Case& c : cases) {
        std::istringstream text(c.line);
        std::ostringstream refusals;
        Script script;
        EXPECT_EQ(parse_script(text, "dev.txt", script, refusals, SCRIPT_REPLAY), c.taken) << c.line;
    }
    const ReplayRun run = run_replay("wait 1\nset music_voice 2000000000\nwait 1\n");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.lines.empty()) << "no frame runs before the refusal";
    EXPECT_NE(run.errors.find(":2: field 'music_voice' takes a value from -1 to 255"), std::string::npos) << run.errors;
}

// Every field at either end of its range: a second of play, by day and by
// night, and nothing breaks.
TEST_F(GameTest, EveryFieldAtEitherEndOfItsRangeIsPlayable)
{
    for (int f = 0; f < game_state_field_count; ++f) {
        for (bool highest : {false, true}) {
            reset_program();
            start_game();
            const GameStateField& field = game_state_fields[f];
            write_game_state_field(field, highest ? field.highest : field.lowest);
            play_passes(30, {KEY_RIGHT, KEY_UP});
            play_passes(30, {KEY_SPACE, KEY_DOWN});
            EXPECT_TRUE(game.camera_x >= 0 && game.camera_x <= 7392 && game.camera_y >= 0 && game.camera_y <= 424)
                << field.name << ": the camera left the world";
        }
    }
}

}  // namespace
