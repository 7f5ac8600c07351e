// Refused files: how a data file is opened, and the one line a file the game will not read gets on the terminal.
#include "media/refused_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/printable.h"

int open_data_file(const char* file, struct stat& status, std::string& refusal)
{
    refusal.clear();
    const int opened = open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        if (errno != ENOENT)
            refusal = std::string("cannot be read: ") + std::strerror(errno);
        return -1;
    }
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        refusal = "not a file";
        close(opened);
        return -1;
    }
    return opened;
}

void report_refused(const char* file, const std::string& why, const char* stand_in)
{
    if (why.empty())
        return;
    const std::string line = "duskdigger: " + printable(file) + " is refused (" + why + "), " + stand_in + "\n";
    if (write(STDERR_FILENO, line.data(), line.size()) < 0)
        return;  // a terminal gone is no reason to stop loading
}
