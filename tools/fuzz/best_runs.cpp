// Fuzz target: the best-runs table's parser on fuzzer bytes, and a table it takes printed as --best prints it.
//
// Reading must refuse whatever the game would not have written, without a
// fault. A table it takes holds at most the ten runs, written back it reads
// again to the same text, and printed (every other run's recording called
// missing, for both kinds of line) it sends nothing a terminal would act on.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "kept/best_runs.h"

namespace {

// A C0 control but the newline, DEL, or a C1 control as UTF-8 writes it.
bool acts_on_terminal(const std::string& text)
{
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return true;
        if (byte == 0xC2 && at + 1 < text.size() && static_cast<uint8_t>(text[at + 1]) >= 0x80 &&
            static_cast<uint8_t>(text[at + 1]) <= 0x9F)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<Run> runs;
    if (!read_table_text(std::string(reinterpret_cast<const char*>(data), size), runs))
        return 0;
    if (runs.size() > BEST_RUNS_KEPT)
        __builtin_trap();
    const std::string text = table_text(runs);
    std::vector<Run> again;
    if (!read_table_text(text, again) || table_text(again) != text)
        __builtin_trap();  // the game's own table does not read back as itself
    for (size_t r = 0; r < runs.size(); ++r)
        runs[r].recording_missing = r % 2 == 1;
    best_runs = runs;
    std::ostringstream printed;
    print_best_runs(printed, "duskdigger");
    best_runs.clear();
    if (acts_on_terminal(printed.str()))
        __builtin_trap();
    return 0;
}
