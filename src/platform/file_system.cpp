// Folders and paths as the system has them: what a folder holds, what a path leads to, the working folder.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

// Thin wrappers over POSIX calls that report failure as an empty result, false or -1, or not at
// all. They keep no state of their own, but a relative path starts from the process's working
// folder, so enter_folder changes what the other calls see. The two lock functions open a file
// alike: one hands the locked handle on, the other holds the lock just long enough to unlink.
std::vector<std::string> folder_names(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    closedir(listing);
    return names;
}

bool path_exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool runnable_file(const std::string& path)
{
    struct stat about;
    return stat(path.c_str(), &about) == 0 && S_ISREG(about.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string resolved_path(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : "";
}

std::string working_folder()
{
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? here : "";
}

bool enter_folder(const std::string& folder)
{
    return chdir(folder.c_str()) == 0;
}

int lock_unless_locked(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return -1;
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        return file;
    close(file);
    return -1;
}

void remove_unless_locked(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    // LOCK_NB fails at once when the lock is held elsewhere.
    if (flock(file, LOCK_EX | LOCK_NB) == 0)
        unlink(path.c_str());
    close(file);
}
