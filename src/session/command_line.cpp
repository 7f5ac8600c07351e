// The command line: how to show the game, a recording to make or one to watch, the best runs, help and version.
#include "session/command_line.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "core/printable.h"
#include "kept/best_runs.h"
#include "platform/layout.h"
#include "platform/player_files.h"
#include "scripts/recording.h"
#include "scripts/recording_file.h"
#include "scripts/watch.h"
#include "session/program_file.h"

namespace {

constexpr int REFUSED = 2;
constexpr int GO_ON = -1;

constexpr char USAGE[] =
    "usage: duskdigger [--fullscreen | --window] [--scale N] [--record FILE]\n"
    "                  [--watch FILE [--game N] [--at TIME]] [--best] [--help] [--version]\n"
    "  --fullscreen    cover the monitor, for this run (F1 or F11 switch in the game)\n"
    "  --window        show a window, for this run\n"
    "  --scale N       the window N times 800x600 (held to what fits the monitor), for this run\n"
    "  --record FILE   play, and write every game of the session into FILE as a replay\n"
    "                  script (FILE must not exist yet)\n"
    "  --watch FILE    show a recording in the window, from its first game, printing each\n"
    "                  game's end line. SPACE (or P) pauses and plays, while paused , and .\n"
    "                  step a frame back and on, UP and DOWN double and halve the speed\n"
    "                  (1/4x to 16x), LEFT and RIGHT jump 10 seconds back and on, HOME goes\n"
    "                  to the game's start; hold ESC to stop watching\n"
    "  --game N        with --watch: start from the script's game N\n"
    "  --at TIME       with --watch: open the game shown at TIME (seconds, or MM:SS, of\n"
    "                  that game), paused; SPACE plays on\n"
    "  --best          print the table of the ten best games played, each with the\n"
    "                  --watch command that shows it, and leave\n"
    "  --help          show this and leave\n"
    "  --version       show the version and leave\n"
    "On the title: any key plays, R shows the best runs, O (pad: Y) the options and\n"
    "the controls, where every key can be bound again; F3 story on or off; ESC quits.\n"
    "The pictures and sounds are taken from the first folder holding intro.bmp of:\n"
    "$DUSKDIGGER_DATA, the working directory, the program's folder and its run/,\n"
    "PREFIX/share/games/duskdigger for a program in PREFIX/lib/games/duskdigger, and\n"
    "duskdigger/ in each of $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset).\n";

int refuse(const std::string& message)
{
    std::cerr << "duskdigger: " << message << '\n';
    return REFUSED;
}

int read_watched_script(const char* path, ProgramOptions& options)
{
    std::string problem;
    std::string warning;
    if (!read_recording(path, options.watched, problem, warning))
        return refuse(problem);
    if (!warning.empty())
        std::cerr << "duskdigger: " << warning << '\n';
    return GO_ON;
}

// The program moves into its data folder before it creates the recording.
std::string absolute_path(const char* path)
{
    if (path[0] == '/')
        return path;
    char here[4096];
    return getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

// Seconds, or minutes and seconds as MM:SS, read into the passes of a game
// at 60 a second; false for anything else.
bool parse_time(const std::string& text, int& passes)
{
    constexpr int MOST_MINUTES = 100000;
    const size_t colon = text.find(':');
    int minutes = 0;
    int seconds = 0;
    if (colon == std::string::npos) {
        if (!parse_whole_number(text, 0, 60 * MOST_MINUTES, seconds))
            return false;
    } else if (text.size() - colon != 3 || !parse_whole_number(text.substr(0, colon), 0, MOST_MINUTES, minutes) ||
               !parse_whole_number(text.substr(colon + 1), 0, 59, seconds)) {
        return false;
    }
    passes = (minutes * 60 + seconds) * 60;
    return true;
}

// The passes a recording holds for its game `number`: all that game's, as
// it was played, for the game ends on its last.
long long passes_of_game(const Script& script, int number)
{
    long long passes = 0;
    int game = 1;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == SCRIPT_GAME)
            game += 1;
        else if (command.kind == SCRIPT_PASSES && game == number)
            passes += command.passes;
    }
    return passes;
}

}  // namespace

int read_command_line(int argc, char** argv, ProgramOptions& options)
{
    const char* record_path = nullptr;
    const char* watch_path = nullptr;
    bool game_given = false;
    const char* at_time = nullptr;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        const bool has_value = a + 1 < argc;
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        }
        if (arg == "--best") {
            load_best_runs();
            print_best_runs(std::cout, command_for_program());
            return 0;
        }
        if (arg == "--version") {
            std::cout << "Dusk Digger " << DUSKDIGGER_VERSION << '\n';
            return 0;
        }
        if (arg == "--fullscreen" || arg == "--window") {
            if (options.full_screen || options.window)
                return refuse("--fullscreen and --window choose one, once");
            (arg == "--fullscreen" ? options.full_screen : options.window) = true;
            continue;
        }
        if (arg == "--record" || arg == "--watch" || arg == "--game" || arg == "--scale" || arg == "--at") {
            if (!has_value)
                return refuse(arg + " needs a value");
            const char* value = argv[++a];
            if (arg == "--record")
                record_path = value;
            else if (arg == "--at") {
                if (!parse_time(value, options.at_pass))
                    return refuse(std::string("--at needs a time in seconds or as MM:SS, not '") + value + "'");
                at_time = value;
            }
            else if (arg == "--watch")
                watch_path = value;
            else if (arg == "--scale") {
                if (!parse_whole_number(value, 1, LARGEST_WINDOW_SCALE, options.scale))
                    return refuse(std::string("--scale needs a whole scale from 1 to ") + std::to_string(LARGEST_WINDOW_SCALE) +
                                  ", not '" + value + "'");
            }
            else if (!parse_whole_number(value, 1, 1000000, options.first_shown_game))
                return refuse(std::string("--game needs a game number from 1, not '") + value + "'");
            else
                game_given = true;
            continue;
        }
        return refuse("unknown option '" + arg + "' (see --help)");
    }
    if (game_given && !watch_path)
        return refuse("--game goes with --watch");
    if (at_time && !watch_path)
        return refuse("--at goes with --watch");
    if (watch_path) {
        const int refused = read_watched_script(watch_path, options);
        if (refused != GO_ON)
            return refused;
        if (options.first_shown_game > options.watched.games)
            return refuse(printable(watch_path) + " holds " + std::to_string(options.watched.games) +
                          (options.watched.games == 1 ? " game" : " games") + ", not " +
                          std::to_string(options.first_shown_game));
        const long long game_passes = passes_of_game(options.watched, options.first_shown_game);
        if (options.at_pass > game_passes)
            return refuse(past_end_refusal(std::string("--at ") + at_time, options.first_shown_game,
                                           printable(watch_path), game_passes));
        if (at_time && options.at_pass == 0)
            options.at_pass = 1;  // the first picture of the game
        options.watching = true;
        options.watched_path = watch_path;
    }
    if (record_path) {
        std::string problem;
        if (!recording_possible(record_path, problem))
            return refuse(problem);
        options.record_path = absolute_path(record_path);
    }
    return GO_ON;
}
