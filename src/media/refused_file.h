// Refused files: the one line a data file the game will not read gets on the terminal.
#pragma once

#include <string>

// "duskdigger: FILE is refused (WHY), STAND_IN" on standard error, in one
// write so that lines from the two loading threads never mix; nothing when
// `why` is empty, as for a missing file, which the game passes over in silence.
void report_refused(const char* file, const std::string& why, const char* stand_in);
