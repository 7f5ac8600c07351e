// Test support: runs the replay driver as a program and reads its output.
#pragma once

#include <string>
#include <vector>

struct ReplayRun {
    int exit_code = -1;
    std::vector<std::string> lines;  // standard output, one JSON object per line
    std::string errors;              // standard error
};

// Runs duskdigger-replay with `arguments` on `script` in `directory` (the data
// folder by default).
ReplayRun run_replay(const std::string& script, const std::string& arguments = "",
                     const std::string& directory = DATA_DIR);

// A number field of a JSON line: "key":value. Fails the test if it is absent.
long long json_number(const std::string& line, const std::string& key);
// The raw text of a field's value (an array, a string, a number).
std::string json_value(const std::string& line, const std::string& key);

// A fresh, empty temporary folder.
std::string make_temp_dir();

// A whole file's text; empty when it cannot be read.
std::string read_file(const std::string& path);
