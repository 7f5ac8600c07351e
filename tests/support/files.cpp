// Test support: reading back what the game wrote in a scratch folder.
#include "support/files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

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
    FILE* list = popen(("ls -A '" + folder + "'").c_str(), "r");
    char line[512];
    while (list && fgets(line, sizeof line, list))
        names += line;
    if (list)
        pclose(list);
    return names;
}
