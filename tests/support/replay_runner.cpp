// Test support: runs the replay driver as a program and reads its output.
#include "support/replay_runner.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Runs the replay binary through the shell and gathers what it leaves into a ReplayRun. run_replay
// puts the script in a scratch folder, sends both outputs to files there and reads them back
// before deleting it. json_value cuts one field's text from a line, which json_number converts.
std::string make_temp_dir()
{
    char pattern[] = "/tmp/duskdigger-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    return made ? made : "/tmp";
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ReplayRun run_replay(const std::string& script, const std::string& arguments, const std::string& directory)
{
    const std::string scratch = make_temp_dir();
    const std::string script_path = scratch + "/script.txt";
    std::ofstream(script_path) << script;
    // The scripts the suite feeds the driver, kept for tools/compare_replays.sh.
    if (const char* keep = std::getenv("DUSKDIGGER_KEEP_SCRIPTS")) {
        static int kept = 0;
        // Process id and counter together keep the names apart, between test processes and between
        // runs within one.
        std::ofstream(std::string(keep) + "/script-" + std::to_string(getpid()) + "-" + std::to_string(kept++) +
                      ".txt")
            << script;
    }
    const std::string command = "cd '" + directory + "' && '" REPLAY_BINARY "' " + arguments + " '" + script_path +
                                "' >'" + scratch + "/out.txt' 2>'" + scratch + "/err.txt'";
    ReplayRun run;
    const int status = std::system(command.c_str());
    // This is the shell's own exit code, so a failed cd also shows here as nonzero, without the
    // driver having run.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(read_file(scratch + "/out.txt"));
    for (std::string line; std::getline(out, line);)
        run.lines.push_back(line);
    run.errors = read_file(scratch + "/err.txt");
    run_shell("rm -rf '" + scratch + "'");
    return run;
}

std::string json_value(const std::string& line, const std::string& key)
{
    const std::string needle = "\"" + key + "\":";
    // The first match in the line wins, at whatever depth it lies.
    const size_t at = line.find(needle);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no field " << key << " in " << line.substr(0, 200);
        return "";
    }
    size_t start = at + needle.size();
    size_t end = start;
    int depth = 0;
    bool quoted = false;
    // With "a":[1,2],"b":3 and key a, the comma after 1 is at depth 1 and is passed over; the one
    // after the bracket is at depth 0 and ends the value [1,2].
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '[')
            ++depth;
        if (c == ']')
            --depth;
        if ((c == ',' || c == '}') && depth == 0)
            break;
        if (depth < 0)
            break;
    }
    return line.substr(start, end - start);
}

long long json_number(const std::string& line, const std::string& key)
{
    // Text that does not start with a number, such as a quoted string, gives 0.
    return std::atoll(json_value(line, key).c_str());
}
