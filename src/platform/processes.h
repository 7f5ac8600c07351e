// Programs the game starts: this program again, in a process of its own, its standard output read back as it comes.
#pragma once

#include <string>
#include <vector>

// A program started by start_this_program; `id` is -1 for none.
struct StartedProgram {
    int id = -1;      // its process
    int output = -1;  // the read end of its standard output
};

// Starts this program's own file again with `arguments` after its name, its
// standard output a pipe. False, with nothing started, when it cannot be.
bool start_this_program(const std::vector<std::string>& arguments, StartedProgram& started);

// Appends what it has written since the last read to `text`, never waiting.
void read_program_output(const StartedProgram& started, std::string& text);

// Asks it to end (SIGTERM).
void ask_program_to_end(const StartedProgram& started);

// Whether it has ended, without waiting for it.
bool program_ended(const StartedProgram& started);

// Waits until it has ended.
void wait_for_program(const StartedProgram& started);

// Closes the read end of its output and forgets it: none again.
void let_go_of_program(StartedProgram& started);

// This process's own number, which no other running process has.
int process_id();
