// The command line: how to show the game, a recording to make or one to watch, the best runs, help and version.
#include "session/command_line.h"

#include <getopt.h>
#include <limits.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>

#include "core/controls.h"
#include "core/printable.h"
#include "core/versions.h"
#include "kept/best_runs.h"
#include "platform/file_system.h"
#include "platform/layout.h"
#include "scripts/recording.h"
#include "scripts/recording_file.h"
#include "scripts/watch.h"
#include "session/program_file.h"

namespace {

// Turns the arguments into a filled ProgramOptions, or into an exit code that ends the program at
// once. One loop takes the arguments in order, checking each value by itself and keeping the
// recording and script paths for later. Once the loop is done, the checks that need several
// options together run, so --game may stand before or after --watch. The script is read before the
// game number and time are checked, since both are measured against it.
constexpr int REFUSED = 2;
// Negative, so it cannot be mistaken for an exit code: 0 already means that --help, --version or
// --best did its work.
constexpr int GO_ON = -1;

// The help, around the list of the keys no player can bind.
constexpr char USAGE_BEFORE_FIXED_KEYS[] =
    "usage: duskdigger [--fullscreen | --window] [--scale N] [--record FILE | --watch FILE\n"
    "                  [--game N] [--at TIME]]\n"
    "       duskdigger --best | -h | --help | -V | --version\n"
    "  --fullscreen    cover the monitor, for this run (F1 or F11 switch in the game)\n"
    "  --window        show a window, for this run\n"
    "  --scale N       the window N times 800x600 (held to what fits the monitor), for this run\n"
    "  --record FILE   play, and write every game of the session into FILE as a replay\n"
    "                  script (FILE must not exist yet; not with --watch)\n"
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
    "  -h, --help      show this and leave\n"
    "  -V, --version   show the version and leave\n"
    "A value follows its option as the next word or after =, as in --scale=2; numbers\n"
    "are digits only. Each option is given once; -- ends the options, and nothing may\n"
    "follow it. A refused command line exits with 2 before any window opens.\n"
    "On the title: any key plays, R shows the best runs, O (pad: Y) the options and\n"
    "the controls, where any key but ";
constexpr char USAGE_AFTER_FIXED_KEYS[] =
    " can be bound again;\n"
    "F3 story on or off; ESC quits.\n"
    "The pictures and sounds are taken from the first folder holding intro.bmp of:\n"
    "$DUSKDIGGER_DATA, the working directory, the program's folder and its run/,\n"
    "PREFIX/share/games/duskdigger for a program in PREFIX/lib/games/duskdigger, and\n"
    "duskdigger/ in each of $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset).\n";

// The fixed keys' words, each once, in a list: "ESC, ENTER, F11, - and =".
std::string fixed_keys_listed()
{
    std::string words[FIXED_KEY_COUNT];
    int count = 0;
    for (const FixedKey& fixed : fixed_keys)
        if (std::find(words, words + count, fixed.word) == words + count)
            words[count++] = fixed.word;
    std::string list = words[0];
    for (int i = 1; i < count; ++i)
        list += (i + 1 < count ? ", " : " and ") + words[i];
    return list;
}

// Hands back the exit code, so that a caller can print and leave in a single return.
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

// The recording's name as the table of best runs keeps it, to be found from
// anywhere: absolute while that fits a path, else as given (the recording
// module holds the working folder that a relative name means).
std::string absolute_path(const char* path)
{
    if (path[0] == '/')
        return path;
    const std::string here = working_folder();
    if (here.empty())
        return path;
    const std::string absolute = here + "/" + path;
    return absolute.size() < PATH_MAX ? absolute : path;
}

// A number as a player writes one: digits only, no sign, space or other
// text, from `lowest` to `highest`.
bool parse_digits(const std::string& text, int lowest, int highest, int& value)
{
    long long number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        number = number * 10 + (digit - '0');
        if (number > highest)
            return false;
    }
    if (text.empty() || number < lowest)
        return false;
    value = static_cast<int>(number);
    return true;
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
        if (!parse_digits(text, 0, 60 * MOST_MINUTES, seconds))
            return false;
    } else if (text.size() - colon != 3 || !parse_digits(text.substr(0, colon), 0, MOST_MINUTES, minutes) ||
               !parse_digits(text.substr(colon + 1), 0, 59, seconds)) {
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
    // Passes before the first SCRIPT_GAME belong to game 1, and each SCRIPT_GAME opens the next.
    // With 100 passes, SCRIPT_GAME, then 50 and 30 passes, game 2 lasts 80. A number the script
    // does not reach gives 0.
    int game = 1;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == SCRIPT_GAME)
            game += 1;
        else if (command.kind == SCRIPT_PASSES && game == number)
            passes += command.passes;
    }
    return passes;
}

// The options, in the order of the usage line. A long option's code above
// any byte, so that getopt's optopt tells them from an unknown short option.
enum OptionCode {
    OPTION_FULLSCREEN = 256,
    OPTION_WINDOW,
    OPTION_SCALE,
    OPTION_RECORD,
    OPTION_WATCH,
    OPTION_GAME,
    OPTION_AT,
    OPTION_BEST,
    OPTION_HELP = 'h',
    OPTION_VERSION = 'V',
};
const option OPTIONS[] = {
    {"fullscreen", no_argument, nullptr, OPTION_FULLSCREEN},
    {"window", no_argument, nullptr, OPTION_WINDOW},
    {"scale", required_argument, nullptr, OPTION_SCALE},
    {"record", required_argument, nullptr, OPTION_RECORD},
    {"watch", required_argument, nullptr, OPTION_WATCH},
    {"game", required_argument, nullptr, OPTION_GAME},
    {"at", required_argument, nullptr, OPTION_AT},
    {"best", no_argument, nullptr, OPTION_BEST},
    {"help", no_argument, nullptr, OPTION_HELP},
    {"version", no_argument, nullptr, OPTION_VERSION},
    {nullptr, 0, nullptr, 0},
};
constexpr int OPTION_COUNT = sizeof OPTIONS / sizeof OPTIONS[0] - 1;
// No permuting: the first word that is not an option ends them, and is refused.
constexpr char SHORT_OPTIONS[] = "+:hV";

int option_index(int code)
{
    for (int index = 0; index < OPTION_COUNT; ++index)
        if (OPTIONS[index].val == code)
            return index;
    return -1;
}

std::string option_name(int code)
{
    return std::string("--") + OPTIONS[option_index(code)].name;
}

// What getopt's '?' was about: a long option it does not know or cannot tell
// from another by its first letters, one given a value it takes none of, or
// an unknown letter after a single dash.
std::string unknown_option_refusal(const char* word, int code)
{
    if (code != 0 && option_index(code) >= 0)
        return option_name(code) + " takes no value";
    if (code != 0)
        return "unknown option '" + printable(std::string("-") + static_cast<char>(code)) + "' (see --help)";
    const std::string given = word;
    const std::string name = given.substr(2, given.find('=') - 2);
    std::string candidates;
    for (int index = 0; index < OPTION_COUNT; ++index)
        if (std::strncmp(OPTIONS[index].name, name.c_str(), name.size()) == 0)
            candidates += std::string(candidates.empty() ? "" : " or ") + "--" + OPTIONS[index].name;
    if (!name.empty() && candidates.find(" or ") != std::string::npos)
        return "'" + printable(given) + "' could be " + candidates + " (see --help)";
    return "unknown option '" + printable(given) + "' (see --help)";
}

}  // namespace

int read_command_line(int argc, char** argv, ProgramOptions& options)
{
    // Every word is read before anything is done, so that a refusal comes before any answer.
    const char* values[OPTION_COUNT] = {};
    bool given[OPTION_COUNT] = {};
    int options_given = 0;
    const auto value_of = [&](int code) { return values[option_index(code)]; };
    const auto is_given = [&](int code) { return given[option_index(code)]; };
    optind = 0;  // getopt starts afresh: the command line may be read more than once in a process
    opterr = 0;  // its messages are ours
    for (int code; (code = getopt_long(argc, argv, SHORT_OPTIONS, OPTIONS, nullptr)) != -1;) {
        if (code == '?')
            return refuse(unknown_option_refusal(argv[optind - 1], optopt));
        const int which = code == ':' ? optopt : code;  // ':' for a value missing from option optopt
        // getopt returns only the table's codes; the check keeps the lookups below in bounds.
        const int index = option_index(which);
        if (index < 0)
            return refuse(unknown_option_refusal(argv[optind - 1], which));
        if (code == ':' || (optarg && optarg[0] == '\0'))
            return refuse(option_name(which) + " needs a value");
        const bool display_chosen = is_given(OPTION_FULLSCREEN) || is_given(OPTION_WINDOW);
        if ((which == OPTION_FULLSCREEN || which == OPTION_WINDOW) && display_chosen)
            return refuse("--fullscreen and --window choose one, once");
        if (given[index])
            return refuse(option_name(which) + " is given twice");
        given[index] = true;
        values[index] = optarg;
        ++options_given;
    }
    if (optind < argc)
        return refuse("unexpected argument '" + printable(argv[optind]) + "' (see --help)");

    const char* scale = value_of(OPTION_SCALE);
    if (scale && !parse_digits(scale, 1, LARGEST_WINDOW_SCALE, options.scale))
        return refuse("--scale needs a whole scale from 1 to " + std::to_string(LARGEST_WINDOW_SCALE) + ", not '" +
                      printable(scale) + "'");
    const char* game_number = value_of(OPTION_GAME);
    if (game_number && !parse_digits(game_number, 1, 1000000, options.first_shown_game))
        return refuse("--game needs a game number from 1, not '" + printable(game_number) + "'");
    const char* at_time = value_of(OPTION_AT);
    if (at_time && !parse_time(at_time, options.at_pass))
        return refuse("--at needs a time in seconds or as MM:SS, not '" + printable(at_time) + "'");
    for (const int leaving : {OPTION_BEST, OPTION_HELP, OPTION_VERSION})
        if (is_given(leaving) && options_given > 1)
            return refuse(option_name(leaving) + " goes alone");
    const char* record_path = value_of(OPTION_RECORD);
    const char* watch_path = value_of(OPTION_WATCH);
    const bool game_given = game_number != nullptr;
    if (game_given && !watch_path)
        return refuse("--game goes with --watch");
    if (at_time && !watch_path)
        return refuse("--at goes with --watch");
    // A recording holds the games played: a showing's unseen games and its passes are none of them.
    if (record_path && watch_path)
        return refuse("--record and --watch do not go together");

    if (is_given(OPTION_HELP)) {
        std::cout << USAGE_BEFORE_FIXED_KEYS << fixed_keys_listed() << USAGE_AFTER_FIXED_KEYS;
        return 0;
    }
    if (is_given(OPTION_BEST)) {
        look_at_best_runs();
        print_best_runs(std::cout, command_for_program());
        return 0;
    }
    if (is_given(OPTION_VERSION)) {
        // The recordings' versions too: whether a shared recording plays here is read from them.
        std::cout << "Dusk Digger " << DUSKDIGGER_VERSION << '\n'
                  << "recordings: format " << RECORDING_FORMAT << ", rules " << RULES_VERSION << '\n';
        return 0;
    }
    options.full_screen = is_given(OPTION_FULLSCREEN);
    options.window = is_given(OPTION_WINDOW);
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
