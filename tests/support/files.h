// Test support: reading back what the game wrote in a scratch folder.
#pragma once

#include <string>

// The whole of a file, or empty when it cannot be read.
std::string file_text(const std::string& path);

// Every name in a folder, hidden ones included, sorted, one a line.
std::string folder_listing(const std::string& folder);
