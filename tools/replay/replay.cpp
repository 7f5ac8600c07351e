// Replay driver: runs the game's own code headless from a script of key presses,
// printing the game state after every frame as one JSON object per line.
// The script language is the game's own (session/script.h).
#include "replay/replay.h"

#include <allegro.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/printable.h"
#include "hero/hero_position.h"
#include "hero/inventory.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/player_files.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "replay/program_state.h"
#include "scripts/script.h"
#include "scripts/side_game.h"
#include "world/blasts.h"
#include "zombies/zombie.h"

namespace {

void start_headless(const ReplayOptions& options)
{
    start_headless_game_once(options.silent_sounds ? HEADLESS_SILENT_SOUNDS : HEADLESS_DECODED_SOUNDS);
}

// A game starts as after the title: its speech, then the world and the hero.
void start_replayed_game()
{
    play_sound(intro_speech, PAN_CENTRE);
    start_game();
}

// Nine significant digits are enough to tell any two floats apart, and small whole values print
// without a decimal point: 3.0 comes out as 3.
void print_number(std::ostream& out, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    out << text;
}

void print_frame(std::ostream& out, int frame, bool with_zombies)
{
    out << "{\"frame\":" << frame;
    for (int f = 0; f < game_state_field_count; ++f) {
        out << ",\"" << game_state_fields[f].name << "\":";
        print_number(out, read_game_state_field(game_state_fields[f]));
    }
    out << ",\"menu_key_counters\":[";
    for (int k = 0; k < MENU_KEY_COUNT; ++k)
        out << (k ? "," : "") << game.menu_key_counters[k];
    out << "],\"world_x\":" << hero_world_x() << ",\"world_y\":" << hero_world_y();
    out << ",\"inventory\":[";
    for (int s = 0; s < INVENTORY_SLOTS; ++s)
        out << (s ? "," : "") << inventory[s];
    int active = 0;
    for (const Blast& blast : blasts)
        if (blast.active)
            ++active;
    out << "],\"blasts_active\":" << active << ",\"paused\":" << (game_paused() ? 1 : 0)
        << ",\"muted\":" << (sound_muted() ? 1 : 0) << ",\"sounds\":[";
    // Stop entries are skipped, so the index cannot place the commas: if entry 0 is a stop, entry
    // 1 is the first one printed and must have none before it.
    bool first = true;
    for (int e = 0; e < sound_log_count; ++e) {
        if (sound_log[e].stop)
            continue;
        out << (first ? "" : ",") << '"' << sound_log[e].file << '@' << sound_log[e].pan << '"';
        first = false;
    }
    out << ']';
    if (with_zombies) {
        out << ",\"zombies\":[";
        // The second bound keeps the loop inside the zombies array if the count ever exceeds it.
        for (int i = 0; i < game.zombie_count && i < MAX_ZOMBIES; ++i) {
            const Zombie& z = zombies[i];
            out << (i ? "," : "") << '[' << z.x << ',' << z.y << ',' << z.type << ',' << z.alive << ','
                << z.facing << ',' << z.action << ']';
        }
        out << ']';
    }
    out << "}\n";
}

// The hooks see the running game's options here.
const ReplayOptions* run_options = nullptr;

bool driver_before_pass()
{
    // Emptied before the pass, so the sounds printed after it are only those logged since this
    // point.
    clear_sound_log();
    return true;
}

void driver_after_pass(int frame)
{
    // The clock moves before the printing, so both the line and the callback see the state after
    // the tick. With every at 3, frames 3, 6 and 9 are printed, while the callback still runs for
    // the ones between.
    advance_virtual_tick();
    if (run_options->out && frame % run_options->every == 0)
        print_frame(*run_options->out, frame, run_options->with_zombies);
    if (run_options->after_frame)
        run_options->after_frame(frame);
}

void driver_game_over(int frame, GameEndCause cause)
{
    if (run_options->out)
        *run_options->out << "{\"event\":\"game_over\",\"frame\":" << frame << ",\"cause\":\"" << end_cause_name(cause)
                          << "\"}\n";
}

ScriptRunHooks driver_hooks(const ReplayOptions& options)
{
    ScriptRunHooks hooks;
    hooks.before_pass = driver_before_pass;
    hooks.after_pass = driver_after_pass;
    hooks.game_over = driver_game_over;
    hooks.restart_after_game_over = options.restart_after_game_over;
    hooks.compose_every_pass = options.pictures;
    return hooks;
}

// One of two games run side by side: its script, its output and where it stands.
struct SideRun {
    Script script;
    const char* name = nullptr;
    ReplayOptions options;
    ScriptPlace place;
    ScriptStep step = STEP_PASS;
};

bool still_running(const SideRun& run)
{
    return run.step == STEP_PASS || run.step == STEP_GAME_STARTED;
}

// Its passes up to the next that runs (a `game` starts the next game on the way), or to its end.
void run_turn(SideRun& run, std::ostream& errors)
{
    run_options = &run.options;
    ScriptRunHooks hooks = driver_hooks(run.options);
    hooks.compose_kept_pictures = false;  // the world layers are the one shown world's
    do
        run.step = run_script_pass(run.script, run.name, hooks, run.place, errors);
    while (run.step == STEP_GAME_STARTED);
}

int exit_code(const SideRun& run)
{
    if (run.step == STEP_FAILED)
        return SCRIPT_GAME_STILL_RUNNING;
    return run.place.dump_failed ? SCRIPT_DUMP_FAILED : 0;
}

// The first `dump` of a script run beside another, named with its line: no pass composes a picture there.
bool refuse_dumps(const SideRun& run, std::ostream& errors)
{
    for (const ScriptCommand& command : run.script.commands)
        if (command.kind == SCRIPT_DUMP) {
            errors << printable(run.name) << ':' << command.line
                   << ": dump is refused beside another game: the two games run without pictures\n";
            return true;
        }
    return false;
}

int usage()
{
    std::cerr << "usage: duskdigger-replay [--zombies] [--every N] [--no-pictures] [--beside OTHER_SCRIPT OUT_FILE]"
                 " SCRIPT   (SCRIPT - reads standard input)\n";
    return 2;
}

// A script file named on the command line, read whole into `file`.
// Returns 0, or the exit code after its message.
int read_script(const char* name, std::istringstream& file)
{
    // A folder, a fifo (which would wait for a writer) or a device is no
    // script: refused by what it is, as a bad line is.
    struct stat status = {};
    if (stat(name, &status) == 0 && !S_ISREG(status.st_mode)) {
        std::cerr << "duskdigger-replay: " << printable(name) << " is not a script: it is "
                  << (S_ISDIR(status.st_mode) ? "a folder" : "not a regular file") << '\n';
        return 2;
    }
    std::string bytes;
    std::string problem;
    if (read_regular_file(name, SIZE_MAX, bytes, problem) != READ_WHOLE) {
        std::cerr << "duskdigger-replay: cannot read " << printable(name) << ": " << problem << '\n';
        return 1;
    }
    file.str(bytes);
    return 0;
}

}  // namespace

int run_replay_script(std::istream& in, const char* name, const ReplayOptions& options, std::ostream& errors)
{
    Script script;
    if (!parse_script(in, name, script, errors, SCRIPT_REPLAY))
        return 2;
    const PassPictures pictures(options.pictures);
    start_headless(options);
    start_replayed_game();
    run_options = &options;
    return run_script(script, name, driver_hooks(options), errors);
}

int run_replay_scripts_side_by_side(const ReplaySide& first, const ReplaySide& second, const ReplayOptions& options,
                                    std::ostream& errors)
{
    SideRun runs[2];
    const ReplaySide* sides[2] = {&first, &second};
    for (int r = 0; r < 2; ++r) {
        runs[r].name = sides[r]->name;
        runs[r].options = options;
        runs[r].options.out = sides[r]->out;
        runs[r].options.pictures = false;
        if (!parse_script(*sides[r]->script, runs[r].name, runs[r].script, errors, SCRIPT_REPLAY))
            return 2;
    }
    if (refuse_dumps(runs[0], errors) || refuse_dumps(runs[1], errors))
        return 2;
    const PassPictures pictures(false);
    start_headless(options);
    // Both from the moment a run alone starts at: the second waits in `kept`
    // while the first starts, then the first waits there.
    const auto kept = std::make_unique<SideGame>();
    copy_running_game(*kept);
    start_replayed_game();
    exchange_running_game(*kept);
    start_replayed_game();
    int running = 1;
    while (still_running(runs[0]) || still_running(runs[1]))
        for (int r = 0; r < 2; ++r) {
            if (!still_running(runs[r]))
                continue;
            if (running != r) {
                exchange_running_game(*kept);
                running = r;
            }
            run_turn(runs[r], errors);
        }
    // The process left with the first game, as a run of it alone leaves it.
    if (running != 0)
        exchange_running_game(*kept);
    const int first_code = exit_code(runs[0]);
    return first_code != 0 ? first_code : exit_code(runs[1]);
}

int replay_main(int argc, char** argv)
{
    ReplayOptions options;
    options.out = &std::cout;
    options.silent_sounds = true;  // the driver is never heard, and decoding is half its start-up
    const char* script_name = nullptr;
    const char* beside_name = nullptr;
    const char* beside_out_name = nullptr;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--zombies")
            options.with_zombies = true;
        else if (arg == "--no-pictures")
            options.pictures = false;
        else if (arg == "--every" && a + 1 < argc && parse_whole_number(argv[a + 1], 1, 1000000000, options.every))
            ++a;
        else if (arg == "--beside" && !beside_name && a + 2 < argc) {
            beside_name = argv[a + 1];
            beside_out_name = argv[a + 2];
            a += 2;
        } else if (!script_name && (arg == "-" || arg[0] != '-'))
            script_name = argv[a];
        else
            return usage();
    }
    if (!script_name || (beside_name && std::strcmp(script_name, "-") == 0 && std::strcmp(beside_name, "-") == 0))
        return usage();

    // Either script may come from standard input, not both.
    std::istringstream file;
    std::istringstream beside_file;
    const bool from_standard_input = std::strcmp(script_name, "-") == 0;
    const bool beside_from_standard_input = beside_name && std::strcmp(beside_name, "-") == 0;
    if (!from_standard_input)
        if (const int code = read_script(script_name, file))
            return code;
    if (beside_name && !beside_from_standard_input)
        if (const int code = read_script(beside_name, beside_file))
            return code;
    std::istream& script = from_standard_input ? std::cin : static_cast<std::istream&>(file);
    std::istream& beside_script = beside_from_standard_input ? std::cin : static_cast<std::istream&>(beside_file);
    std::ios::sync_with_stdio(false);
    if (!beside_name) {
        const int code = run_replay_script(script, script_name, options, std::cerr);
        std::cout.flush();
        return code;
    }
    std::ofstream beside_out(beside_out_name, std::ios::binary | std::ios::trunc);
    if (!beside_out) {
        std::cerr << "duskdigger-replay: cannot write " << printable(beside_out_name) << '\n';
        return 1;
    }
    const int code = run_replay_scripts_side_by_side({&script, script_name, &std::cout},
                                                     {&beside_script, beside_name, &beside_out}, options, std::cerr);
    std::cout.flush();
    beside_out.flush();
    if (!beside_out) {
        std::cerr << "duskdigger-replay: cannot write " << printable(beside_out_name) << '\n';
        return 1;
    }
    return code;
}
