// The game left unfinished: a session's last game that the program's end cut off, found in the newest kept recording that holds a game.
#include "kept/unfinished_game.h"

#include <cstdio>
#include <sstream>

#include "core/printable.h"
#include "core/versions.h"
#include "platform/file_system.h"
#include "platform/player_files.h"
#include "scripts/recording_file.h"
#include "scripts/recording_version.h"

namespace {

// The cause an "# end frame F cause C ..." line names; empty for any other line.
std::string end_cause(const std::string& line)
{
    std::istringstream in(line);
    std::string hash, end, word;
    if (!(in >> hash >> end) || hash != "#" || end != "end")
        return "";
    while (in >> word)
        if (word == "cause" && in >> word)
            return word;
    return "";
}

// The cause of the last game's end line, the text's lines from `first_line`
// (numbered from 1) on; empty for none. Only whole lines count: a line the
// program was stopped in the middle of writing says nothing.
std::string last_end_cause(const std::string& text, int first_line)
{
    std::string cause;
    size_t start = 0;
    for (int number = 1;; ++number) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return cause;
        if (number >= first_line) {
            const std::string said = end_cause(text.substr(start, end - start));
            if (!said.empty())
                cause = said;
        }
        start = end + 1;
    }
}

void say_not_offered(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "duskdigger: the unfinished game in %s is not offered: %s\n", printable(path).c_str(),
                 why.c_str());
}

// Why the rules that played a recording of `version` are not this build's.
std::string other_rules(const RecordingVersion& version)
{
    const std::string refusal = version_refusal(version);
    if (!refusal.empty())
        return refusal;
    return "other rules played it (rules " + std::to_string(version.rules) + "; this version plays rules " +
           std::to_string(RULES_VERSION) + ")";
}

}  // namespace

GameLeft last_game_left(const std::string& text, const Script& script)
{
    long long passes = 0;
    int last_game_line = 1;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == SCRIPT_GAME) {
            passes = 0;
            last_game_line = command.line;
        } else if (command.kind == SCRIPT_PASSES) {
            passes += command.passes;
        }
    }
    if (passes == 0)
        return NO_GAME_LEFT;
    const std::string cause = last_end_cause(text, last_game_line);
    return cause.empty() || cause == "quit" ? GAME_LEFT_UNFINISHED : GAME_LEFT_ENDED;
}

bool find_unfinished_game(const std::vector<std::string>& recordings, UnfinishedGame& found)
{
    found = UnfinishedGame();
    for (const std::string& path : recordings) {
        std::string text, problem, warning;
        if (read_regular_file(path, MOST_RECORDING_BYTES, text, problem) != READ_WHOLE)
            continue;  // gone meanwhile: the next one is the newest
        if (text.empty())
            continue;  // ended before its first second of lines was written out
        if (text.size() > MOST_RECORDING_BYTES) {
            say_not_offered(path, "it is larger than " + std::to_string(MOST_RECORDING_BYTES >> 20) + " MB");
            return false;
        }
        const RecordingVersion version = recording_file_version(path);
        Script script;
        if (!parse_recording(text, path.c_str(), script, problem, warning)) {
            say_not_offered(path, played_by_other_rules(version) ? other_rules(version) : problem);
            return false;
        }
        const GameLeft left = last_game_left(text, script);
        if (left == NO_GAME_LEFT)
            continue;
        if (left == GAME_LEFT_ENDED)
            return false;
        if (played_by_other_rules(version)) {
            say_not_offered(path, other_rules(version));
            return false;
        }
        const int lock = lock_unless_locked(path);
        if (lock < 0)
            return false;  // another copy writes it, or offers it
        found.path = path;
        found.script = std::move(script);
        found.lock = lock;
        return true;
    }
    return false;
}

void let_go_of_unfinished_game(UnfinishedGame& game)
{
    if (game.lock >= 0)
        close_file(game.lock);
    game = UnfinishedGame();
}
