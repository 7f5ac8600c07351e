// Two games side by side: each script, run pass by pass beside another in one process, prints what it prints alone.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/input.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/voices.h"
#include "render/world_layers.h"
#include "replay/replay.h"
#include "scripts/side_game.h"
#include "session/program_reset.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

// Each reaches something a game keeps between passes, and they differ in length.
struct NamedScript {
    const char* name;
    const char* text;
};
const NamedScript scripts[] = {
    // The jump's voice held while it sounds, and asked again as he lands and jumps anew.
    {"jumps", "hold 30 UP RIGHT\nwait 20\nhold 45 UP\nhold 12 LEFT UP\nwait 40\nhold 30 UP\n"},
    // Nightfall's music and the wave's growls, on voices that play out at their own lengths.
    {"night", "set day_clock 8100\nhold 10 RIGHT\nwait 700\n"},
    // A pause holds the voices still (the jump's among them), and the frames go on counting.
    {"pause", "hold 30 UP LEFT\nhold 1 P\nwait 90\nhold 1 P\nwait 60\n"},
    // Muted from the second pass; the framerate shown counts the virtual clock's seconds.
    {"mute and framerate", "wait 1\nhold 1 M\nhold 1 F2\nwait 200\nhold 1 M\nwait 30\n"},
    // ESC gives the game up twice, each time a new one starts, and the third is won.
    {"games", "hold 20 ESC\nwait 3\ngame\nhold 50 RIGHT\nhold 20 ESC\ngame\nset camera_x 7392\nset hero_x 700\n"
              "hold 100 RIGHT\nwait 10\n"},
};

ReplayOptions options_printing_to(std::ostream& out)
{
    ReplayOptions options;
    options.out = &out;
    options.pictures = false;
    options.with_zombies = true;
    return options;
}

// What a side-by-side run printed, on each stream, and its exit code.
struct SideBySide {
    int code;
    std::string first, second, errors;
};

SideBySide beside(const NamedScript& first, const NamedScript& second)
{
    std::istringstream first_in(first.text);
    std::istringstream second_in(second.text);
    std::ostringstream first_out;
    std::ostringstream second_out;
    std::ostringstream errors;
    const int code = run_replay_scripts_side_by_side({&first_in, first.name, &first_out},
                                                     {&second_in, second.name, &second_out},
                                                     options_printing_to(first_out), errors);
    return {code, first_out.str(), second_out.str(), errors.str()};
}

class TwoGamesTest : public GameTest {
protected:
    // Real sample lengths, so that the voices are busy for as long as they sound.
    void SetUp() override
    {
        load_sounds_once();
        GameTest::SetUp();
    }

    // The program as it starts, the real valley built (a program reset leaves none).
    static void start_afresh()
    {
        reset_program();
        build_world_layers();
    }

    // The script's lines as it prints them run alone from the program's start.
    static std::string alone(const NamedScript& script)
    {
        start_afresh();
        std::istringstream in(script.text);
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(run_replay_script(in, script.name, options_printing_to(out), errors), 0) << errors.str();
        return out.str();
    }
};

TEST_F(TwoGamesTest, EachGameBesideAnotherPrintsWhatItPrintsAlone)
{
    std::string printed_alone[std::size(scripts)];
    for (size_t s = 0; s < std::size(scripts); ++s)
        printed_alone[s] = alone(scripts[s]);
    for (size_t first = 0; first < std::size(scripts); ++first)
        for (size_t second = 0; second < std::size(scripts); ++second) {
            SCOPED_TRACE(std::string(scripts[first].name) + " beside " + scripts[second].name);
            start_afresh();
            const SideBySide run = beside(scripts[first], scripts[second]);
            EXPECT_EQ(run.code, 0) << run.errors;
            EXPECT_EQ(run.first, printed_alone[first]);
            EXPECT_EQ(run.second, printed_alone[second]);
        }
}

// Every value `key` takes in the printed lines.
std::set<std::string> values_of(const std::string& printed, const std::string& key)
{
    std::set<std::string> values;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"event\"") == std::string::npos)
            values.insert(json_value(line, key));
    return values;
}

size_t count_of(const std::string& printed, const std::string& text)
{
    size_t count = 0;
    for (size_t at = printed.find(text); at != std::string::npos; at = printed.find(text, at + 1))
        ++count;
    return count;
}

// What the scripts above are for shows in their output: a side run of
// scripts that reached none of it would prove nothing.
TEST_F(TwoGamesTest, TheScriptsReachWhatEachGameKeeps)
{
    const std::string jumps = alone(scripts[0]);
    std::set<std::string> jump_voices = values_of(jumps, "jump_voice");
    jump_voices.erase("-1");
    EXPECT_GE(jump_voices.size(), 2u) << "a later jump on a voice an earlier one left";
    EXPECT_GE(count_of(jumps, "jumpbig.ogg"), 3u);
    EXPECT_GE(count_of(alone(scripts[1]), "zombiesound"), 2u);
    const std::string pause = alone(scripts[2]);
    EXPECT_EQ(values_of(pause, "paused").count("1"), 1u);
    EXPECT_NE(values_of(pause, "jump_voice"), std::set<std::string>{"-1"});
    const std::string mute = alone(scripts[3]);
    EXPECT_EQ(values_of(mute, "muted"), (std::set<std::string>{"0", "1"}));
    EXPECT_GE(values_of(mute, "last_framerate").size(), 2u) << "the framerate of a whole second shown";
    const std::string games = alone(scripts[4]);
    EXPECT_EQ(count_of(games, "\"cause\":\"esc\""), 2u);
    EXPECT_EQ(count_of(games, "\"cause\":\"win\""), 1u);
}

// Each record of a game, marked in the running game: an exchange takes the
// mark aside into the kept game, and the next brings it back. A record left
// out of the exchange keeps the mark where it was. Some of these (the
// success screen's countdown, the keyboard, the waiting presses) no pass of
// a script reaches, so the side runs above cannot see them.
struct MarkedRecord {
    const char* name;
    void (*mark)();
    bool (*marked)();
};
const MarkedRecord marked_records[] = {
    {"the rules", [] { game.day_number = 77; }, [] { return game.day_number == 77; }},
    {"the display's mode", [] { game.windowed_mode = 0; }, [] { return game.windowed_mode == 0; }},
    {"the ticks", [] { game.tick_count = 4321; }, [] { return game.tick_count == 4321; }},
    {"the framerate", [] { game.last_framerate = 59; }, [] { return game.last_framerate == 59; }},
    {"the success countdown", [] { game.success_countdown = 3; }, [] { return game.success_countdown == 3; }},
    {"the simulated voices", [] { headless_voices.simulated.voices[5].ticks_left = 99; },
     [] { return headless_voices.simulated.voices[5].ticks_left == 99; }},
    {"the voices' hold", [] { headless_voices.simulated.held = true; }, [] { return headless_voices.simulated.held; }},
    {"the music's loudness", [] { headless_voices.kind_percent[VOICE_MUSIC] = 40; },
     [] { return headless_voices.kind_percent[VOICE_MUSIC] == 40; }},
    {"the sound log", [] { play_sound(dig_sound, PAN_LEFT); }, [] { return plays_of("dig.ogg", PAN_LEFT) == 1; }},
    {"the mute", [] { toggle_mute(); }, [] { return sound_muted(); }},
    {"the hush", [] { hush_sounds(true); }, [] { return game_sounds.hushed; }},
    {"the quiet", [] { keep_quiet(true); }, [] { return game_sounds.quiet; }},
    {"the countdown's ticks", [] { virtual_clock.countdown_ticks = 30; },
     [] { return virtual_clock.countdown_ticks == 30; }},
    {"the countdown installed", [] { virtual_clock.countdown_installed = true; },
     [] { return virtual_clock.countdown_installed; }},
    {"the keyboard", [] { keyboard.down[GAME_KEY_ENTER] = true; }, [] { return keyboard_holds(GAME_KEY_ENTER); }},
    {"the pad", [] { device_pad.held[PAD_INPUT_DPAD_UP] = true; }, [] { return device_pad.held[PAD_INPUT_DPAD_UP]; }},
    {"the waiting presses", [] { add_key_press({GAME_KEY_ENTER, -1, -1}); },
     [] { return press_waiting_of(GAME_KEY_ENTER, -1); }},
};

TEST_F(TwoGamesTest, AnExchangeTakesEveryRecordOfTheRunningGameAsideAndBack)
{
    const auto kept = std::make_unique<SideGame>();
    for (const MarkedRecord& record : marked_records) {
        SCOPED_TRACE(record.name);
        reset_program();
        copy_running_game(*kept);
        record.mark();
        ASSERT_TRUE(record.marked());
        exchange_running_game(*kept);
        EXPECT_FALSE(record.marked());
        exchange_running_game(*kept);
        EXPECT_TRUE(record.marked());
    }
}

// The world layers are the one shown world's: beside another game no pass
// composes a picture, not even the one a pause would keep alone.
TEST_F(TwoGamesTest, NoPictureIsComposedBesideAnotherGame)
{
    start_afresh();
    // Each game's start clears the picture; a composed pass would paint the valley over it.
    const int cleared = makecol(0, 0, 0);
    EXPECT_EQ(beside(scripts[2], scripts[0]).code, 0);  // a pause beside jumps
    int changed = 0;
    for (int y = 0; y < back_buffer->h; ++y)
        for (int x = 0; x < back_buffer->w; ++x)
            changed += getpixel(back_buffer, x, y) != cleared;
    EXPECT_EQ(changed, 0);
}

// No picture is composed beside another game: a `dump` in either script is
// named with its line before any pass runs.
TEST_F(TwoGamesTest, ADumpBesideAnotherGameIsRefusedBeforeAnyPass)
{
    const SideBySide run = beside({"first", "wait 5\n"}, {"second", "wait 2\ndump picture.bmp\n"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.first, "");
    EXPECT_EQ(run.second, "");
    EXPECT_EQ(run.errors.rfind("second:2: dump is refused beside another game", 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1);
}

// The driver's --beside: SCRIPT's lines on standard output and the other's in
// its file, each what the driver prints for it alone; a file that cannot be
// written is named in one line.
TEST(TwoGamesDriver, BesideWritesTheOtherGameToItsFile)
{
    const std::string folder = make_temp_dir();
    const std::string other = folder + "/jumps.txt";
    std::ofstream(other) << scripts[0].text;
    const ReplayRun night = run_replay(scripts[1].text, "--zombies");
    const ReplayRun jumps = run_replay(scripts[0].text, "--zombies");
    const ReplayRun both = run_replay(scripts[1].text, "--zombies --beside '" + other + "' '" + folder + "/out.txt'");
    EXPECT_EQ(both.exit_code, 0) << both.errors;
    EXPECT_EQ(both.lines, night.lines);
    std::string jumps_text;
    for (const std::string& line : jumps.lines)
        jumps_text += line + "\n";
    EXPECT_EQ(read_file(folder + "/out.txt"), jumps_text);

    const ReplayRun unwritable = run_replay(scripts[1].text, "--beside '" + other + "' '" + folder + "/no/out.txt'");
    EXPECT_EQ(unwritable.exit_code, 1);
    EXPECT_EQ(unwritable.errors, "duskdigger-replay: cannot write " + folder + "/no/out.txt\n");
    EXPECT_TRUE(unwritable.lines.empty());
    run_shell("rm -rf '" + folder + "'");
}

}  // namespace
