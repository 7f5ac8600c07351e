// Fuzz target: the recording reader on fuzzer bytes, parse only: it takes the bytes or refuses them with one line, within its bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scripts/recording_file.h"
#include "scripts/seek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Script script;
    std::string problem;
    std::string warning;
    const bool taken = parse_recording(bytes, "fuzz.txt", script, problem, warning);
    // A refusal is one line naming the file; a recording taken holds only
    // its input and its games' starts, each game no longer than the viewer shows.
    if (!taken && (problem.rfind("fuzz.txt", 0) != 0 || problem.find('\n') != std::string::npos))
        __builtin_trap();
    if (!taken)
        return 0;
    long long game_passes = 0;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == SCRIPT_GAME)
            game_passes = 0;
        else if (command.kind != SCRIPT_PASSES || command.passes < 0)
            __builtin_trap();
        else if ((game_passes += command.passes) > MOST_SURVEYED_PASSES)
            __builtin_trap();
    }
    if (!script.commands.empty() && script.commands.front().kind == SCRIPT_GAME)
        __builtin_trap();
    return 0;
}
