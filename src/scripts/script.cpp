// Scripts of recorded input: the one parser and the one runner shared by the replay driver and --watch.
#include "scripts/script.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/printable.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "platform/input_devices.h"
#include "play/pass_end.h"
#include "play/pass_events_player.h"
#include "scripts/recording.h"
#include "scripts/recording_version.h"
#include "world/tile_map.h"
#include "world/world_build.h"

namespace {

// The most passes one command may ask for. It fits an int, as ScriptCommand's count does; the sums
// over a whole recording are bounded by parse_recording.
constexpr int MOST_PASSES = 100000000;

// The keys and pad controls a script can hold, for messages.
std::string script_key_list()
{
    std::string list;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        if (script_holds_key(k))
            list += std::string(list.empty() ? "" : " ") + input_key_names[k].name;
    for (const PadControlInfo& control : pad_controls)
        list += std::string(" ") + control.name;
    return list;
}

std::string number_text(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The whole word must be used up: in "12x" strtod stops at the x and the word is refused. Words
// such as "nan" and "inf" do get through, so the caller has to check the range.
bool parse_number(const std::string& word, double& out)
{
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// Holds the keys and pad controls named from words[first] on.
std::string parse_keys(const std::vector<std::string>& words, size_t first, ScriptCommand& command)
{
    // Names match exactly, case included, and naming one twice changes nothing. With no words from
    // `first` on, the loop does not run and nothing is held, which is how a plain `wait` or a
    // `stick` without keys passes.
    for (size_t w = first; w < words.size(); ++w) {
        bool found = false;
        for (int k = 0; k < INPUT_KEY_COUNT; ++k)
            if (script_holds_key(k) && words[w] == input_key_names[k].name)
                found = command.held.keys[k] = true;
        for (int c = 0; c < PAD_CONTROL_COUNT; ++c)
            if (words[w] == pad_controls[c].name)
                found = command.held.pad.held[c] = true;
        if (!found)
            return "unknown key '" + printable(words[w]) + "' (keys: " + script_key_list() + ")";
    }
    return "";
}

// What only a developer's script holds: a recording holds the passes' input
// and the games' starts, nothing that changes the game or touches a file.
bool developer_command(const std::string& verb)
{
    // parse_script_line asks this before it looks at the verb's arguments. A new verb that changes
    // the game or touches a file has to be added here, or recordings will accept it.
    return verb == "set" || verb == "tile" || verb == "slot" || verb == "dump";
}

// A cell set by the script is redrawn as a fresh build would show it on the
// level layer: cleared, then its picture laid over, at once, as the rules' changes are.
void set_tile(int column, int row, int code)
{
    // Cells are numbered row by row: with 256 columns, column 3 of row 2 is cell 2 * 256 + 3 =
    // 515.
    const int cell = row * MAP_COLUMNS + column;
    change_cell(cell, CODE_EMPTY, false);
    change_cell(cell, code, true);
    play_pass_events();
}

// The index of the next `game` command from `from` on, or the end.
size_t next_game(const Script& script, size_t from)
{
    while (from < script.commands.size() && script.commands[from].kind != SCRIPT_GAME)
        ++from;
    return from;
}

// Without pictures every pass, the last pass of a run of them is composed
// when its picture may be saved: a `dump` comes before the next passes, or
// the next passes hold P newly (a pause that begins keeps the picture of the
// pass before it). A `game` between starts afresh, with no press.
bool compose_last_pass(const Script& script, size_t from, const ScriptCommand& passes)
{
    // Settings and commands of zero passes are stepped over, since no pass is played for them. A
    // run without P followed by one with P gives true; if both hold P the pause key is not newly
    // pressed, and the answer is false.
    for (size_t at = from; at < script.commands.size(); ++at) {
        const ScriptCommand& command = script.commands[at];
        if (command.kind == SCRIPT_DUMP)
            return true;
        if (command.kind == SCRIPT_GAME)
            return false;
        if (command.kind == SCRIPT_PASSES && command.passes > 0)
            return holds_key(command.held, INPUT_P) && !holds_key(passes.held, INPUT_P);
    }
    return false;
}

// A run of passes ends: the script steers no more until the next.
void end_passes(const Script& script, ScriptPlace& place)
{
    drive_input_from(nullptr);
    // The count belongs to one command, so it goes back to zero before the next run of passes
    // starts.
    place.passes_done = 0;
    place.command += 1;
    // What was meant for the ended game is skipped, settings and dumps included: if a game ends
    // during command 0, command 1 is a dump and command 2 is `game`, the place moves to 2. With no
    // `game` left it moves to the end of the script.
    if (place.game_ended)
        place.command = next_game(script, place.command);
}

}  // namespace

// Returns an empty string when the line is accepted, otherwise what is wrong, without file name or
// line number. An accepted command is appended at the very end, so a refused line leaves the
// script as it was. Blank lines and comments append nothing and are no error, which is why
// parse_recording compares the command count before and after.
std::string parse_script_line(const std::string& line, Script& script, int line_number, ScriptUse use)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        return "";
    // Only a recording's first line says which version of the game made it.
    if (words[0][0] == '#')
        return line_number == 1 ? version_refusal(recording_version(line)) : "";
    const std::string& verb = words[0];
    if (use == SCRIPT_RECORDING && developer_command(verb))
        return "'" + verb + "' is not allowed here: a recording holds only wait, hold, stick and game";
    ScriptCommand command;
    command.line = line_number;
    if (verb == "wait" || verb == "hold") {
        // Zero passes are accepted: the runner steps over such a command without playing anything.
        if (words.size() < 2 || !parse_whole_number(words[1], 0, MOST_PASSES, command.passes))
            return verb + " needs a frame count from 0";
        if (verb == "wait" && words.size() != 2)
            return "wait takes only a frame count";
        if (verb == "hold" && words.size() < 3)
            return "hold needs at least one key";
        const std::string problem = parse_keys(words, 2, command);
        if (!problem.empty())
            return problem;
        command.kind = SCRIPT_PASSES;
    } else if (verb == "stick") {
        if (words.size() < 2 || !parse_whole_number(words[1], 0, MOST_PASSES, command.passes))
            return "stick needs a frame count from 0";
        // The word count is tested first, so words[2] and words[3] are read only when they exist.
        if (words.size() < 4 || !parse_whole_number(words[2], STICK_MIN, STICK_MAX, command.held.pad.stick_x) ||
            !parse_whole_number(words[3], STICK_MIN, STICK_MAX, command.held.pad.stick_y))
            return "stick needs X and Y from -128 to 127";
        const std::string problem = parse_keys(words, 4, command);
        if (!problem.empty())
            return problem;
        command.kind = SCRIPT_PASSES;
    } else if (verb == "set") {
        if (words.size() != 3)
            return "set needs a field and a value";
        command.field = find_game_state_field(words[1].c_str());
        if (!command.field)
            return "unknown field '" + printable(words[1]) + "'";
        if (!parse_number(words[2], command.value))
            return "bad value '" + printable(words[2]) + "'";
        if (command.field->kind != FIELD_FLOAT && command.value != static_cast<int32_t>(command.value))
            return "field '" + printable(words[1]) + "' takes a whole number";
        // Written as "not within the range" because a NaN compares false with everything: for a
        // float field, "nan" is refused here, while a test for below or above would let it in.
        if (!(command.value >= command.field->lowest && command.value <= command.field->highest))
            return "field '" + printable(words[1]) + "' takes a value from " + number_text(command.field->lowest) + " to " +
                   number_text(command.field->highest);
        command.kind = SCRIPT_SET;
    } else if (verb == "tile") {
        if (words.size() != 4 || !parse_whole_number(words[1], 0, MAP_COLUMNS - 1, command.tile.column) ||
            !parse_whole_number(words[2], 0, MAP_ROWS - 1, command.tile.row) ||
            !parse_whole_number(words[3], 0, 127, command.tile.code))
            return "tile needs a column 0..255, a row 0..31 and a code 0..127";
        command.kind = SCRIPT_TILE;
    } else if (verb == "slot") {
        if (words.size() != 3 || !parse_whole_number(words[1], 0, INVENTORY_SLOTS - 1, command.slot.index) ||
            !parse_whole_number(words[2], 0, 31, command.slot.item))
            return "slot needs an index 0..15 and an item number 0..31";
        command.kind = SCRIPT_SLOT;
    } else if (verb == "dump") {
        if (words.size() != 2)
            return "dump needs one file name";
        command.file = words[1];
        command.kind = SCRIPT_DUMP;
    } else if (verb == "game") {
        if (words.size() != 1)
            return "game takes nothing after it";
        command.kind = SCRIPT_GAME;
        // Counts the `game` lines only; the game that the first passes play has no line of its
        // own, so a script with two of them describes three games.
        script.games += 1;
    } else {
        return "unknown command '" + printable(verb) + "'";
    }
    script.commands.push_back(command);
    return "";
}

// Takes a word that is wholly a decimal number from `low` to `high`; `out` is left alone on
// failure. The bounds must themselves fit an int, as the value is narrowed to one.
bool parse_whole_number(const std::string& word, long low, long high, int& out)
{
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number look bad.
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno != 0 || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Adds to `script` without clearing it and stops at the first bad line, so after a failure the
// commands of the lines before it are still there.
bool parse_script(std::istream& in, const char* name, Script& script, std::ostream& errors, ScriptUse use)
{
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        const std::string problem = parse_script_line(line, script, line_number, use);
        if (!problem.empty()) {
            errors << printable(name) << ':' << line_number << ": " << problem << '\n';
            return false;
        }
    }
    return true;
}

// Runs commands from `place` until one pass has been played or one game started, then returns, so
// the caller can do its own work between passes. Settings, tiles, slots and dumps take no pass and
// run on the way. All progress is kept in `place`, which the caller hands back unchanged to go on;
// run_script shows the loop, which continues on STEP_PASS and STEP_GAME_STARTED only.
ScriptStep run_script_pass(const Script& script, const char* name, const ScriptRunHooks& hooks, ScriptPlace& place,
                           std::ostream& errors)
{
    while (place.command < script.commands.size()) {
        const ScriptCommand& command = script.commands[place.command];
        // Stepped past before it runs, so the return after a game starts does not meet the same
        // `game` again. A run of passes stays current over many calls, until end_passes moves on.
        if (command.kind != SCRIPT_PASSES)
            place.command += 1;
        switch (command.kind) {
        case SCRIPT_SET: write_game_state_field(*command.field, command.value); break;
        case SCRIPT_TILE: set_tile(command.tile.column, command.tile.row, command.tile.code); break;
        case SCRIPT_SLOT: inventory[command.slot.index] = command.slot.item; break;
        case SCRIPT_DUMP:
            // Saves whatever the last composed pass left in the back buffer. A failed write does
            // not stop the script: it is noted in `place`, and run_script reports it once the run
            // is over.
            if (save_bmp(command.file.c_str(), back_buffer, nullptr) != 0) {
                errors << printable(name) << ':' << command.line << ": cannot write " << printable(command.file) << '\n';
                place.dump_failed = true;
            }
            break;
        case SCRIPT_GAME:
            // With restart_after_game_over set, a game over starts the next game at once and does
            // not set game_ended, so a `game` line then fails here.
            if (!place.game_ended) {
                errors << printable(name) << ':' << command.line << ": game while a game is still running\n";
                drive_input_from(nullptr);
                return STEP_FAILED;
            }
            start_recorded_game();
            place.game_ended = false;
            place.game_number += 1;
            if (hooks.game_started)
                hooks.game_started(place.game_number);
            return STEP_GAME_STARTED;
        case SCRIPT_PASSES: {
            // Met with passes still undone only when the game has ended; otherwise this is a
            // command of zero passes, and the loop goes on to the next one.
            if (place.passes_done >= command.passes || place.game_ended) {
                end_passes(script, place);
                if (place.game_ended && place.command == script.commands.size())
                    return STEP_SCRIPT_DONE;
                break;
            }
            drive_input_from(&command.held);
            // As the caller says; without pictures every pass, only the one a dump saves or a pause keeps.
            const bool wanted =
                place.passes_done + 1 == command.passes && compose_last_pass(script, place.command + 1, command);
            // Lives to the end of this block, so the choice covers the pass and the hooks called
            // after it.
            const PassPictures pictures(hooks.compose_every_pass ? pictures_composed()
                                                                 : wanted && hooks.compose_kept_pictures);
            // Nothing has been counted yet, so a later call with the same place takes up at this
            // very pass.
            if (hooks.before_pass && !hooks.before_pass()) {
                drive_input_from(nullptr);
                return STEP_STOPPED;
            }
            const bool running = play_recorded_pass();
            // One count is for this command, the other for the whole script; both include this
            // pass before after_pass is told.
            place.passes_done += 1;
            place.passes_run += 1;
            if (hooks.after_pass)
                hooks.after_pass(place.passes_run);
            // The hook is called before another game starts, while game_end_cause is still that of
            // the game just over. With a restart, the command's remaining passes go to the new
            // game: a run of 100 whose game ends at pass 40 plays 60 more in the next.
            if (!running) {
                if (hooks.game_over)
                    hooks.game_over(place.passes_run, game_end_cause);
                if (hooks.restart_after_game_over)
                    start_recorded_game();
                else
                    place.game_ended = true;
            }
            // Ended now and not at the next call, so the script no longer steers the input when
            // the caller gets control back.
            if (place.passes_done >= command.passes || place.game_ended)
                end_passes(script, place);
            return STEP_PASS;
        }
        }
    }
    return STEP_SCRIPT_DONE;
}

// A `game` line met too early outranks a failed dump in the result. A run stopped by before_pass
// returns the same as one that reached its end.
int run_script(const Script& script, const char* name, const ScriptRunHooks& hooks, std::ostream& errors)
{
    ScriptPlace place;
    ScriptStep step = STEP_PASS;
    while (step == STEP_PASS || step == STEP_GAME_STARTED)
        step = run_script_pass(script, name, hooks, place, errors);
    if (step == STEP_FAILED)
        return SCRIPT_GAME_STILL_RUNNING;
    return place.dump_failed ? SCRIPT_DUMP_FAILED : 0;
}
