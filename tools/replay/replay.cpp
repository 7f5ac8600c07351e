// Replay driver: runs the game's own code headless from a script of key presses,
// printing the game state after every frame as one JSON object per line.
// The script language is the game's own (session/script.h).
#include "replay/replay.h"

#include <allegro.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/printable.h"
#include "hero/hero_position.h"
#include "hero/inventory.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/player_files.h"
#include "play/frame_step.h"
#include "play/pause.h"
#include "play/play.h"
#include "replay/program_state.h"
#include "scripts/script.h"
#include "world/blasts.h"
#include "zombies/zombie.h"

namespace {

void start_up(const ReplayOptions& options)
{
    start_headless_game_once(options.silent_sounds ? HEADLESS_SILENT_SOUNDS : HEADLESS_DECODED_SOUNDS);
    play_sound(intro_speech, PAN_CENTRE);
    start_game();
}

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
        for (int i = 0; i < game.zombie_count && i < MAX_ZOMBIES; ++i) {
            const Zombie& z = zombies[i];
            out << (i ? "," : "") << '[' << z.x << ',' << z.y << ',' << z.type << ',' << z.alive << ','
                << z.facing << ',' << z.action << ']';
        }
        out << ']';
    }
    out << "}\n";
}

// The hooks see the run's options here.
const ReplayOptions* run_options = nullptr;

bool driver_before_pass()
{
    clear_sound_log();
    return true;
}

void driver_after_pass(int frame)
{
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

int usage()
{
    std::cerr << "usage: duskdigger-replay [--zombies] [--every N] [--no-pictures] SCRIPT"
                 "   (SCRIPT - reads standard input)\n";
    return 2;
}

}  // namespace

int run_replay_script(std::istream& in, const char* name, const ReplayOptions& options, std::ostream& errors)
{
    Script script;
    if (!parse_script(in, name, script, errors, SCRIPT_REPLAY))
        return 2;
    const PassPictures pictures(options.pictures);
    start_up(options);
    run_options = &options;
    ScriptRunHooks hooks;
    hooks.before_pass = driver_before_pass;
    hooks.after_pass = driver_after_pass;
    hooks.game_over = driver_game_over;
    hooks.restart_after_game_over = options.restart_after_game_over;
    hooks.compose_every_pass = options.pictures;
    return run_script(script, name, hooks, errors);
}

int replay_main(int argc, char** argv)
{
    ReplayOptions options;
    options.out = &std::cout;
    options.silent_sounds = true;  // the driver is never heard, and decoding is half its start-up
    const char* script_name = nullptr;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--zombies")
            options.with_zombies = true;
        else if (arg == "--no-pictures")
            options.pictures = false;
        else if (arg == "--every" && a + 1 < argc && parse_whole_number(argv[a + 1], 1, 1000000000, options.every))
            ++a;
        else if (!script_name && (arg == "-" || arg[0] != '-'))
            script_name = argv[a];
        else
            return usage();
    }
    if (!script_name)
        return usage();

    const bool from_standard_input = std::strcmp(script_name, "-") == 0;
    std::istringstream file;
    if (!from_standard_input) {
        // A folder, a fifo (which would wait for a writer) or a device is no
        // script: refused by what it is, as a bad line is.
        struct stat status = {};
        if (stat(script_name, &status) == 0 && !S_ISREG(status.st_mode)) {
            std::cerr << "duskdigger-replay: " << printable(script_name) << " is not a script: it is "
                      << (S_ISDIR(status.st_mode) ? "a folder" : "not a regular file") << '\n';
            return 2;
        }
        std::string bytes;
        std::string problem;
        if (read_regular_file(script_name, SIZE_MAX, bytes, problem) != READ_WHOLE) {
            std::cerr << "duskdigger-replay: cannot read " << printable(script_name) << ": " << problem << '\n';
            return 1;
        }
        file.str(bytes);
    }
    std::istream& script = from_standard_input ? std::cin : static_cast<std::istream&>(file);
    std::ios::sync_with_stdio(false);
    const int code = run_replay_script(script, script_name, options, std::cerr);
    std::cout.flush();
    return code;
}
