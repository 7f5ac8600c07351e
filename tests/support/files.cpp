// Test support: setting up and reading back what the game wrote in a scratch folder.
#include "support/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Files are read through a stream and folder work is left to shell commands, of which only
// run_shell reports a failure.
std::string file_text(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string folder_listing(const std::string& folder)
{
    std::string names;
    // The single quotes keep spaces in the folder's name together, so the name itself must contain
    // no single quote.
    FILE* list = popen(("ls -A '" + folder + "'").c_str(), "r");
    char line[512];
    while (list && fgets(line, sizeof line, list))
        names += line;
    if (list)
        pclose(list);
    return names;
}

void run_shell(const std::string& command)
{
    const int status = std::system(command.c_str());
    if (status != 0)
        ADD_FAILURE() << "the shell gave " << status << " for: " << command;
}
