// The player's own files: where they live and how they are written without ever being lost.
#include "platform/player_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr char GAME_FOLDER[] = "duskdigger";

SafeWriteStep stop_after = SAFE_WRITE_STEPS;  // SAFE_WRITE_STEPS: no stop asked

// Whether a test asked this write to end at `step`; the request is used up.
bool stopping_after(SafeWriteStep step)
{
    if (stop_after != step)
        return false;
    stop_after = SAFE_WRITE_STEPS;
    return true;
}

bool absolute(const char* path)
{
    return path && path[0] == '/';
}

bool fail(std::string& problem, const std::string& what)
{
    problem = what + ": " + std::strerror(errno);
    return false;
}

bool write_all(int file, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool sync_folder(const std::string& folder)
{
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    close(handle);
    return synced;
}

ReadOutcome read_regular_file(const std::string& path, size_t most, std::string& bytes, std::string& problem)
{
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        const bool missing = errno == ENOENT;
        problem = std::strerror(errno);
        return missing ? READ_MISSING : READ_FAILED;
    }
    struct stat status = {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        close(file);
        return READ_FAILED;
    }
    char chunk[65536];
    ssize_t got;
    while (bytes.size() <= most && (got = read(file, chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = std::strerror(errno);
            close(file);
            return READ_FAILED;
        }
        bytes.append(chunk, static_cast<size_t>(got));
    }
    close(file);
    if (bytes.size() > most)
        bytes.resize(most + 1);
    return READ_WHOLE;
}

std::string player_folder(PlayerFolder which)
{
    const char* variable = std::getenv(which == CONFIG_FOLDER ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME");
    if (absolute(variable))
        return std::string(variable) + "/" + GAME_FOLDER;
    const char* home = std::getenv("HOME");
    if (!absolute(home))
        return "";
    return std::string(home) + (which == CONFIG_FOLDER ? "/.config/" : "/.local/share/") + GAME_FOLDER;
}

bool make_player_folder(const std::string& folder, std::string& problem)
{
    if (folder.empty()) {
        problem = "no folder for the game's files (HOME is not set)";
        return false;
    }
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(problem, "cannot make " + part);
        if (slash == std::string::npos)
            break;
    }
    struct stat status = {};
    if (stat(folder.c_str(), &status) != 0)
        return fail(problem, "cannot use " + folder);
    if (!S_ISDIR(status.st_mode)) {
        problem = "cannot use " + folder + ": it is not a folder";
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fail(problem, "cannot write in " + folder);
    return true;
}

bool write_file_safely(const std::string& path, const std::string& bytes, std::string& problem)
{
    std::string fresh = path + ".new-XXXXXX";
    const int file = mkostemp(&fresh[0], O_CLOEXEC);
    if (file < 0)
        return fail(problem, "cannot write " + path);
    if (stopping_after(WRITE_CREATED)) {
        close(file);
        problem = "stopped after creating " + fresh;
        return false;
    }
    // Whatever fails, the new file goes and the old one stays as it was.
    auto give_up = [&](const std::string& what) {
        const int error = errno;
        close(file);
        unlink(fresh.c_str());
        errno = error;
        return fail(problem, what);
    };
    fchmod(file, 0600);
    if (!write_all(file, bytes))
        return give_up("cannot write " + fresh);
    if (stopping_after(WRITE_WRITTEN)) {
        close(file);
        problem = "stopped after writing " + fresh;
        return false;
    }
    if (fsync(file) != 0)
        return give_up("cannot sync " + fresh);
    if (stopping_after(WRITE_SYNCED)) {
        close(file);
        problem = "stopped after syncing " + fresh;
        return false;
    }
    if (close(file) != 0) {
        unlink(fresh.c_str());
        return fail(problem, "cannot write " + fresh);
    }
    if (rename(fresh.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        errno = error;
        return fail(problem, "cannot replace " + path);
    }
    if (stopping_after(WRITE_RENAMED)) {
        problem = "stopped after renaming over " + path;
        return false;
    }
    if (!sync_folder(folder_of(path)))
        return fail(problem, "cannot sync the folder of " + path);
    return true;
}

void stop_next_safe_write_after(SafeWriteStep step)
{
    stop_after = step;
}

std::string set_aside(const std::string& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    for (int copy = 1; copy < 1000; ++copy) {
        const std::string aside = copy == 1 ? base : base + "-" + std::to_string(copy);
        // A hard link never replaces a file already there; the old name then goes.
        if (link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            sync_folder(folder_of(path));
            return aside;
        }
        if (errno != EEXIST)
            return "";
    }
    return "";
}
