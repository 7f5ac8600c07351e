// Fuzz target: the settings file read and rewritten in place, on fuzzer bytes.
//
// The first byte chooses what is written: with its low bit clear, the
// settings the file itself gives; set, those that the bytes after the first
// NUL give, the file being the bytes before it. Reading must take any bytes;
// the rewrite must read back as exactly the settings written into it, and
// rewriting that again with them must change nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kept/settings.h"

namespace {

Settings read_over_defaults(const std::string& text)
{
    Settings settings = default_settings();
    std::string problems;
    read_settings_text(text, settings, problems);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool two_texts = data[0] & 1;
    const size_t nul = two_texts ? std::min(bytes.find('\0'), bytes.size()) : bytes.size();
    const std::string file = bytes.substr(0, nul);
    const Settings settings = read_over_defaults(two_texts ? bytes.substr(std::min(nul + 1, bytes.size())) : file);
    const std::string rewritten = settings_written_over(file, settings);
    const Settings again = read_over_defaults(rewritten);
    if (!std::equal(settings.values, settings.values + SETTING_COUNT, again.values))
        __builtin_trap();  // the file the game wrote does not give back what it wrote
    if (settings_written_over(rewritten, settings) != rewritten)
        __builtin_trap();  // a second rewrite with the same settings changed the file
    return 0;
}
