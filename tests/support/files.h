// Test support: setting up and reading back what the game wrote in a scratch folder.
#pragma once

#include <string>

// The whole of a file, or empty when it cannot be read.
std::string file_text(const std::string& path);

// Every name in a folder, hidden ones included, sorted, one a line.
std::string folder_listing(const std::string& folder);

// Runs a shell command that sets a scratch folder up or clears it away; one
// that fails is a failure of the test that ran it.
void run_shell(const std::string& command);
