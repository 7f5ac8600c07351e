// Reading a recording file: shared between players, so read as hostile input, in bounds, before any window opens.
#include "scripts/recording_file.h"

#include <cstring>

#include "core/printable.h"
#include "platform/player_files.h"
#include "scripts/seek.h"

namespace {

constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

std::string at_line(const char* name, int line_number, const std::string& what)
{
    return printable(name) + ":" + std::to_string(line_number) + ": " + what;
}

// What the command just read breaks of a recording's bounds, counting the
// passes of the game it is in and of all the games so far: empty when none.
std::string out_of_bounds(const Script& script, long long& game_passes, long long& all_passes)
{
    const ScriptCommand& command = script.commands.back();
    if (command.kind == SCRIPT_GAME) {
        if (script.commands.size() == 1)
            return "game comes first: a recording begins with its first game's passes";
        game_passes = 0;
        return "";
    }
    game_passes += command.passes;
    all_passes += command.passes;
    if (game_passes > MOST_SURVEYED_PASSES)
        return "its game runs past " + std::to_string(MOST_SURVEYED_PASSES) + " passes, the most a game can be watched";
    if (all_passes > MOST_RECORDING_PASSES)
        return "its games run past " + std::to_string(MOST_RECORDING_PASSES) + " passes, the most a recording holds";
    return "";
}

}  // namespace

bool parse_recording(const std::string& bytes, const char* name, Script& script, std::string& problem,
                     std::string& warning)
{
    script = Script{};
    warning.clear();
    if (bytes.empty()) {
        problem = printable(name) + " is not a script: it is empty";
        return false;
    }
    if (std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
        problem = printable(name) + " is not a script: it holds binary data";
        return false;
    }
    size_t at = bytes.compare(0, 3, BYTE_ORDER_MARK) == 0 ? 3 : 0;
    long long game_passes = 0;
    long long all_passes = 0;
    std::string line;
    for (int line_number = 1; at < bytes.size(); ++line_number) {
        const size_t newline = bytes.find('\n', at);
        const bool cut = newline == std::string::npos;
        const size_t end = cut ? bytes.size() : newline;
        if (end - at > MOST_RECORDING_LINE) {
            problem = at_line(name, line_number, "a line longer than " + std::to_string(MOST_RECORDING_LINE) + " bytes");
            return false;
        }
        line.assign(bytes, at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        at = end + 1;
        const size_t commands_before = script.commands.size();
        std::string wrong = parse_script_line(line, script, line_number, SCRIPT_RECORDING);
        if (!wrong.empty() && cut) {
            warning = at_line(name, line_number, "its last line is cut short: left out, the rest is shown");
            break;
        }
        if (wrong.empty() && script.commands.size() > commands_before)
            wrong = out_of_bounds(script, game_passes, all_passes);
        if (!wrong.empty()) {
            problem = at_line(name, line_number, wrong);
            return false;
        }
    }
    // Grown by doubling as it was read: what is shown holds only its commands' room.
    script.commands.shrink_to_fit();
    return true;
}

bool read_recording(const char* path, Script& script, std::string& problem, std::string& warning)
{
    const std::string too_large =
        printable(path) + " is not a recording: it is larger than " + std::to_string(MOST_RECORDING_BYTES >> 20) + " MB";
    // A file known to be too large is not read at all; one that grows as it is
    // read is read no further than the bound.
    unsigned long long size = 0;
    if (regular_file_size(path, size) && size > MOST_RECORDING_BYTES) {
        problem = too_large;
        return false;
    }
    std::string bytes;
    std::string reason;
    // Only a regular file is read: a folder, a fifo or a device is refused by what it is.
    if (read_regular_file(path, MOST_RECORDING_BYTES, bytes, reason) != READ_WHOLE) {
        problem = "cannot read " + printable(path) + ": " + reason;
        return false;
    }
    if (bytes.size() > MOST_RECORDING_BYTES) {
        problem = too_large;
        return false;
    }
    return parse_recording(bytes, path, script, problem, warning);
}
