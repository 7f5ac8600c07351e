// The program's own file: where it lies, and the command a shell runs it by.
#pragma once

#include <string>

// The running program's absolute path, links resolved; empty when the system will not say.
std::string program_file();

// "duskdigger" when that name, looked up on PATH as a shell does, runs this
// program: the program itself, or the installed launcher that starts it.
// Otherwise the program's absolute path.
std::string command_for_program();
