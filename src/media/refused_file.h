// Refused files: how a data file is opened, and the one line a file the game will not read gets on the terminal.
#pragma once

#include <sys/stat.h>

#include <string>

// Opens one of the game's data files for reading, with `status` its
// fstat: a handle, or -1 with why in `refusal` (empty for a missing file).
// Only a regular file is opened through: a folder, a fifo (which would wait
// for a writer) or a device is refused as "not a file".
int open_data_file(const char* file, struct stat& status, std::string& refusal);

// "duskdigger: FILE is refused (WHY), STAND_IN" on standard error, in one
// write so that lines from the two loading threads never mix; nothing when
// `why` is empty, as for a missing file, which the game passes over in silence.
void report_refused(const char* file, const std::string& why, const char* stand_in);
