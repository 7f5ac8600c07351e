// Replay driver: runs the game's own code headless from a script of key presses,
// printing the game state after every frame as one JSON object per line.
//
// Script, one command per line (blank lines and lines starting with # ignored):
//   wait N                 N frames with no key down
//   hold N KEY...          N frames with the keys down (LEFT RIGHT UP DOWN SPACE ESC F2 P M)
//   set FIELD VALUE        set a GameState field before the next frame
//   tile COLUMN ROW CODE   set a cell of the map and redraw it
//   slot INDEX ITEM        set an inventory slot
//   dump FILE              save back_buffer, as the last frame left it, as a BMP
#include "replay/replay.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "frame/input.h"
#include "frame/main_loop.h"
#include "frame/pause.h"
#include "frame/system.h"
#include "hero/hero_position.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "media/sounds.h"
#include "replay/program_state.h"
#include "world/blasts.h"
#include "world/tile_map.h"
#include "world/world_layers.h"
#include "zombies/zombie.h"

namespace {

// Every key of a pass but F1: headless there is no display mode to switch.
bool replayable(int key)
{
    return key != INPUT_F1;
}
constexpr char REPLAY_KEY_LIST[] = "LEFT RIGHT UP DOWN SPACE ESC F2 P M";

enum CommandKind { CMD_FRAMES, CMD_SET, CMD_TILE, CMD_SLOT, CMD_DUMP };

struct Command {
    CommandKind kind;
    int frames = 0;                       // CMD_FRAMES: how many
    bool keys[INPUT_KEY_COUNT] = {};      // CMD_FRAMES: held keys
    const GameStateField* field = nullptr;  // CMD_SET
    double value = 0;                     // CMD_SET
    int a = 0, b = 0, c = 0;              // CMD_TILE column, row, code; CMD_SLOT index, item
    std::string file;                     // CMD_DUMP
};

bool parse_int(const std::string& word, long low, long high, int& out)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno != 0 || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool parse_number(const std::string& word, double& out)
{
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// Returns an empty string when the line is good, or what is wrong with it.
std::string parse_line(const std::string& line, std::vector<Command>& commands)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty() || words[0][0] == '#')
        return "";
    const std::string& verb = words[0];
    Command command;
    if (verb == "wait" || verb == "hold") {
        if (words.size() < 2 || !parse_int(words[1], 0, 100000000, command.frames))
            return verb + " needs a frame count from 0";
        if (verb == "wait" && words.size() != 2)
            return "wait takes only a frame count";
        if (verb == "hold" && words.size() < 3)
            return "hold needs at least one key";
        for (size_t w = 2; w < words.size(); ++w) {
            int found = -1;
            for (int k = 0; k < INPUT_KEY_COUNT; ++k)
                if (replayable(k) && words[w] == input_key_names[k].name)
                    found = k;
            if (found < 0)
                return "unknown key '" + words[w] + "' (keys: " + REPLAY_KEY_LIST + ")";
            command.keys[found] = true;
        }
        command.kind = CMD_FRAMES;
    } else if (verb == "set") {
        if (words.size() != 3)
            return "set needs a field and a value";
        command.field = find_game_state_field(words[1].c_str());
        if (!command.field)
            return "unknown field '" + words[1] + "'";
        if (!parse_number(words[2], command.value))
            return "bad value '" + words[2] + "'";
        if (command.field->kind != FIELD_FLOAT && command.value != static_cast<int32_t>(command.value))
            return "field '" + words[1] + "' takes a whole number";
        command.kind = CMD_SET;
    } else if (verb == "tile") {
        if (words.size() != 4 || !parse_int(words[1], 0, MAP_COLUMNS - 1, command.a) ||
            !parse_int(words[2], 0, MAP_ROWS - 1, command.b) || !parse_int(words[3], 0, 127, command.c))
            return "tile needs a column 0..255, a row 0..31 and a code 0..127";
        command.kind = CMD_TILE;
    } else if (verb == "slot") {
        if (words.size() != 3 || !parse_int(words[1], 0, INVENTORY_SLOTS - 1, command.a) ||
            !parse_int(words[2], 0, 31, command.b))
            return "slot needs an index 0..15 and an item number 0..31";
        command.kind = CMD_SLOT;
    } else if (verb == "dump") {
        if (words.size() != 2)
            return "dump needs one file name";
        command.file = words[1];
        command.kind = CMD_DUMP;
    } else {
        return "unknown command '" + verb + "'";
    }
    commands.push_back(command);
    return "";
}

void start_up()
{
    start_headless_game_once(true);
    play_sound(intro_speech, PAN_CENTRE);
    win_screen = nullptr;
    start_game();
}

// A cell set by the script is redrawn as a fresh build would show it on the
// level layer: cleared, then its picture laid over.
void set_tile(int column, int row, int code)
{
    const int cell = row * MAP_COLUMNS + column;
    change_cell(cell, CODE_EMPTY, false);
    change_cell(cell, code, true);
}

void press_keys(const bool* held, bool* was_held)
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k) {
        const InputKeyName& name = input_key_names[k];
        key[name.scancode] = held[k] ? 1 : 0;
        if (held[k] && !was_held[k])
            simulate_keypress((name.scancode << 8) | name.ascii);
        was_held[k] = held[k];
    }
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
    out << "],\"blasts_active\":" << active << ",\"paused\":" << (game_paused() ? 1 : 0) << ",\"sounds\":[";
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

const char* cause_name(GameEndCause cause)
{
    switch (cause) {
    case END_DEATH: return "death";
    case END_WIN: return "win";
    default: return "esc";
    }
}

int usage()
{
    std::cerr << "usage: duskdigger-replay [--zombies] [--every N] SCRIPT   (SCRIPT - reads standard input)\n";
    return 2;
}

}  // namespace

int run_replay_script(std::istream& script, const char* name, const ReplayOptions& options, std::ostream& errors)
{
    std::vector<Command> commands;
    int line_number = 0;
    for (std::string line; std::getline(script, line);) {
        ++line_number;
        const std::string problem = parse_line(line, commands);
        if (!problem.empty()) {
            errors << name << ':' << line_number << ": " << problem << '\n';
            return 2;
        }
    }

    start_up();
    bool was_held[INPUT_KEY_COUNT] = {};
    int frame = 0;
    for (const Command& command : commands) {
        switch (command.kind) {
        case CMD_SET: write_game_state_field(*command.field, command.value); break;
        case CMD_TILE: set_tile(command.a, command.b, command.c); break;
        case CMD_SLOT: inventory[command.a] = command.b; break;
        case CMD_DUMP:
            if (save_bmp(command.file.c_str(), back_buffer, nullptr) != 0)
                errors << "duskdigger-replay: cannot write " << command.file << '\n';
            break;
        case CMD_FRAMES:
            for (int n = 0; n < command.frames; ++n) {
                press_keys(command.keys, was_held);
                clear_sound_log();
                const bool running = play_pass();
                advance_virtual_tick();
                ++frame;
                if (options.out && frame % options.every == 0)
                    print_frame(*options.out, frame, options.with_zombies);
                if (options.after_frame)
                    options.after_frame(frame);
                if (!running) {
                    if (options.out)
                        *options.out << "{\"event\":\"game_over\",\"frame\":" << frame << ",\"cause\":\""
                                     << cause_name(game_end_cause) << "\"}\n";
                    if (!options.restart_after_game_over)
                        return 0;
                    start_game();
                }
            }
            break;
        }
    }
    return 0;
}

int replay_main(int argc, char** argv)
{
    ReplayOptions options;
    options.out = &std::cout;
    const char* script_name = nullptr;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--zombies")
            options.with_zombies = true;
        else if (arg == "--every" && a + 1 < argc && parse_int(argv[a + 1], 1, 1000000000, options.every))
            ++a;
        else if (!script_name && (arg == "-" || arg[0] != '-'))
            script_name = argv[a];
        else
            return usage();
    }
    if (!script_name)
        return usage();

    std::ifstream file;
    if (std::strcmp(script_name, "-") != 0) {
        file.open(script_name);
        if (!file) {
            std::cerr << "duskdigger-replay: cannot read " << script_name << '\n';
            return 1;
        }
    }
    std::istream& script = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
    std::ios::sync_with_stdio(false);
    const int code = run_replay_script(script, script_name, options, std::cerr);
    std::cout.flush();
    return code;
}
