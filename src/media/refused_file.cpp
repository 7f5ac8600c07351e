// Refused files: the one line a data file the game will not read gets on the terminal.
#include "media/refused_file.h"

#include <unistd.h>

#include "core/printable.h"

void report_refused(const char* file, const std::string& why, const char* stand_in)
{
    if (why.empty())
        return;
    const std::string line = "duskdigger: " + printable(file) + " is refused (" + why + "), " + stand_in + "\n";
    if (write(STDERR_FILENO, line.data(), line.size()) < 0)
        return;  // a terminal gone is no reason to stop loading
}
