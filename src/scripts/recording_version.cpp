// A recording's first line: which format it is in and which rules played it, and whether this build plays it.
#include "scripts/recording_version.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/versions.h"
#include "platform/player_files.h"

namespace {

// Low enough that ten times it plus a digit still fits a long long, which read_number relies on.
constexpr int HIGHEST = 999999999;
constexpr size_t LONGEST_VERSION_LINE = 256;  // far more than the line, with a byte-order mark before it
constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

// Digits only, capped at HIGHEST; false for any other word.
bool read_number(const std::string& word, int& value)
{
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long long number = 0;
    // Capping after each digit, not once at the end, keeps a word of any length from overflowing;
    // a number that has reached HIGHEST stays there whatever digits follow.
    for (const char digit : word)
        number = std::min<long long>(number * 10 + (digit - '0'), HIGHEST);
    value = static_cast<int>(number);
    return true;
}

std::string named(int format, int rules)
{
    return "recording " + std::to_string(format) + " rules " + std::to_string(rules);
}

}  // namespace

std::string recording_version_line()
{
    return "# duskdigger " + named(RECORDING_FORMAT, RULES_VERSION) + "\n";
}

RecordingVersion recording_version(const std::string& first_line)
{
    std::istringstream in(first_line);
    std::vector<std::string> words;
    // Seven words are enough to tell that the line holds more than the six it should, so the rest
    // of a long line is not split.
    for (std::string word; words.size() < 7 && in >> word;)
        words.push_back(word);
    RecordingVersion version;
    RecordingVersion said;
    // Both numbers go into `said` first: "recording 3 rules x" fails at its last word and gives 1
    // and 1, not 3 and 1.
    if (words.size() == 6 && words[0] == "#" && words[1] == "duskdigger" && words[2] == "recording" &&
        words[4] == "rules" && read_number(words[3], said.format) && read_number(words[5], said.rules))
        version = said;
    return version;
}

std::string version_refusal(const RecordingVersion& version)
{
    const bool known = version.format >= 1 && version.rules >= 1;
    if (known && version.format <= RECORDING_FORMAT && version.rules <= RULES_VERSION)
        return "";
    return std::string(known ? "recorded by a newer version of the game" : "it names a version no game made") +
           " (" + named(version.format, version.rules) + "; this one plays up to " +
           named(RECORDING_FORMAT, RULES_VERSION) + ")";
}

bool played_by_other_rules(const RecordingVersion& version)
{
    // Older rules are not refused, yet count as other rules; the second test adds a recording of
    // these same rules whose format is refused.
    return version.rules != RULES_VERSION || !version_refusal(version).empty();
}

RecordingVersion recording_file_version(const std::string& path)
{
    std::string bytes;
    std::string problem;
    if (read_regular_file(path, LONGEST_VERSION_LINE, bytes, problem) != READ_WHOLE)
        return RecordingVersion();
    const size_t start = bytes.compare(0, 3, BYTE_ORDER_MARK) == 0 ? 3 : 0;
    // Without a newline, find gives npos, and the length is still past the end, so substr takes
    // all that was read.
    return recording_version(bytes.substr(start, bytes.find('\n', start) - start));
}
