// The player's own files: where they live and how they are written without ever being lost.
#include "platform/player_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Replaces a file by writing a complete new one beside it, syncing it and renaming it over the
// old, so a crash leaves one or the other whole. Links are resolved first, so the work happens in
// the folder of the real file, where abandoned new files are later looked for by name and age. A
// damaged file is kept under a dated name, by a hard link or else a synced copy. The rest finds
// and makes the player's folders, takes locks and works on paths relative to a held folder.
// Failures travel through errno, so cleanup saves and restores it before the message is built.
constexpr char GAME_FOLDER[] = "duskdigger";
constexpr char UNFINISHED[] = ".new-";        // a safe write's new file: NAME.new-XXXXXX
constexpr size_t UNIQUE_PART = 6;             // the XXXXXX mkostemp fills in
constexpr time_t UNFINISHED_LIFETIME = 60;    // seconds a write in progress may take, at the very most

// One request for the whole process: it waits until a write reaches the named step, so a write
// that fails earlier leaves it standing for a later one.
SafeWriteStep stop_after = SAFE_WRITE_STEPS;  // SAFE_WRITE_STEPS: no stop asked

// Whether a test asked this write to end at `step`; the request is used up.
bool stopping_after(SafeWriteStep step)
{
    if (stop_after != step)
        return false;
    stop_after = SAFE_WRITE_STEPS;
    return true;
}

// What a path relative to `folder` starts from.
int base(int folder)
{
    return folder == WORKING_FOLDER ? AT_FDCWD : folder;
}

bool absolute(const char* path)
{
    return path && path[0] == '/';
}

// Reads errno, so it has to run before another call can change it; returning false lets callers
// report and leave in one statement.
bool fail(std::string& problem, const std::string& what)
{
    problem = what + ": " + error_words(errno);
    return false;
}

std::string name_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies `from`, a regular file, into `to`, a name no file has yet, and makes the copy durable.
bool copy_durably(const std::string& from, const std::string& to)
{
    // O_NONBLOCK keeps a FIFO at this path from hanging the open; the check on the open handle
    // then turns away whatever is not a regular file.
    const int source = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0)
        return false;
    struct stat status = {};
    if (fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(source);
        errno = EINVAL;
        return false;
    }
    // O_EXCL fails with EEXIST when the name is taken. That errno is carried past the close below
    // because set_aside reads it to decide whether to try the next number.
    const int copy = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (copy < 0) {
        const int error = errno;
        close(source);
        errno = error;
        return false;
    }
    char chunk[65536];
    bool copied = true;
    for (;;) {
        const ssize_t got = read(source, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        if (!write_all(copy, chunk, static_cast<size_t>(got))) {
            copied = false;
            break;
        }
    }
    // The copy must be on disk before this returns true, since set_aside may then remove the
    // original.
    copied = copied && fsync(copy) == 0;
    const int error = errno;
    close(source);
    if (close(copy) != 0)
        copied = false;
    // A partial copy is removed, so a file under the new name is a finished one once this returns.
    if (!copied) {
        unlink(to.c_str());
        errno = error;
    }
    return copied;
}

// Whether link() was refused for what the file system is, not for what it holds.
bool links_refused(int error)
{
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
           error == ENOSYS || error == EACCES;
}

}  // namespace

const char* error_words(int error)
{
    return error == ENOSPC || error == EDQUOT ? "the disk is full" : std::strerror(error);
}

// "/home/a/save" gives "/home/a", "/save" gives "/" and a bare "save" gives ".", so the result can
// be opened as a folder in each case.
std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool sync_folder(const std::string& folder)
{
    return sync_folder_in(WORKING_FOLDER, folder);
}

int hold_working_folder()
{
    // O_PATH needs no read permission on the folder, and the handle keeps meaning the same folder
    // after the process changes its working folder. If it cannot be had, WORKING_FOLDER stands in
    // and let_go_of_folder closes nothing.
    const int folder = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0 ? folder : WORKING_FOLDER;
}

void let_go_of_folder(int folder)
{
    if (folder != WORKING_FOLDER)
        close(folder);
}

// The first look does not follow a link, so a missing name and a link that cannot be followed stay
// distinct. Only ENOENT counts as nothing there; another error, such as a folder that may not be
// searched, is unknown. Whatever is not a folder counts as a file, devices included.
PathFound look_at_path(int folder, const std::string& path)
{
    struct stat status = {};
    if (fstatat(base(folder), path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FOUND_NOTHING : FOUND_UNKNOWN;
    if (S_ISLNK(status.st_mode) && fstatat(base(folder), path.c_str(), &status, 0) != 0)
        return FOUND_LINK_TO_NOTHING;
    return S_ISDIR(status.st_mode) ? FOUND_FOLDER : FOUND_FILE;
}

bool may_write_in(int folder, const std::string& path)
{
    // Adding or removing a name in a folder takes both write and search permission.
    return faccessat(base(folder), path.c_str(), W_OK | X_OK, 0) == 0;
}

bool sync_folder_in(int folder, const std::string& path)
{
    // Opened anew for reading because fsync refuses an O_PATH handle such as hold_working_folder
    // gives. Syncing the folder makes the names in it durable, which syncing a file alone does not
    // promise.
    const int handle = openat(base(folder), path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    close(handle);
    return synced;
}

int create_locked_file(int folder, const std::string& path)
{
    // O_EXCL makes this fail when the name exists, even as a link to nothing, so an existing file
    // is never opened or cut short. The lock lasts until the handle is closed.
    const int file = openat(base(folder), path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file >= 0)
        flock(file, LOCK_EX | LOCK_NB);  // a new file: no one else can hold it yet
    return file;
}

// write may take fewer bytes than asked, so the rest is offered again from where it stopped. False
// can leave a part written, with errno set for the caller's message; a size of 0 succeeds without
// a write.
bool write_all(int file, const char* bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t written = write(file, bytes + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so one is chosen here to keep error_words from
            // reporting a stale error.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

bool sync_file_data(int file)
{
    // fdatasync flushes the bytes and the size needed to read them back, but may leave out details
    // such as the times.
    return fdatasync(file) == 0;
}

bool cut_file(int file, long long size)
{
    // The handle's write position does not move: after a cut, a handle not opened for appending
    // still writes where it stood.
    return ftruncate(file, static_cast<off_t>(size)) == 0;
}

void close_file(int file)
{
    close(file);
}

void remove_file_in(int folder, const std::string& path)
{
    unlinkat(base(folder), path.c_str(), 0);
}

bool regular_file_size(const std::string& path, unsigned long long& size)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    size = static_cast<unsigned long long>(status.st_size);
    return true;
}

// Reads at most a little past `most`, so a huge file cannot fill the memory. READ_WHOLE with most
// + 1 bytes means the file is longer than allowed, and the caller has to check for it. With `most`
// 100000 and full chunks, the loop stops at 131072 bytes and the result is cut to 100001. Bytes
// are appended, so `bytes` should come in empty.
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
    // An unset, empty or relative value is passed over in favour of HOME; a relative one would
    // make the folder depend on where the game was started.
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
    // Makes each level in turn: for "/home/a/.config" that is "/home", "/home/a", then the whole
    // path when no slash is left. The search starts at 1 to skip the root, and a level that exists
    // already is fine.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(problem, "cannot make " + part);
        if (slash == std::string::npos)
            break;
    }
    // EEXIST above also comes from a plain file of that name, so the end result is checked for
    // being a folder that can be written in.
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

// A path that is no link, or does not exist yet, is its own target, so a first write can create
// it. A link must lead somewhere, as renaming over the link itself would replace it and leave the
// real file untouched.
bool file_behind(const std::string& path, std::string& target, std::string& problem)
{
    struct stat status = {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        target = path;
        return true;
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return fail(problem, path + " is a link that leads to no file");
    target = resolved;
    std::free(resolved);
    return true;
}

bool write_file_safely(const std::string& path, const std::string& bytes, std::string& problem)
{
    std::string target;
    if (!file_behind(path, target, problem))
        return false;
    // The new file sits beside the target because rename replaces a file in one step only within
    // one file system.
    std::string fresh = target + UNFINISHED + std::string(UNIQUE_PART, 'X');
    const int file = mkostemp(&fresh[0], O_CLOEXEC);
    if (file < 0)
        return fail(problem, "cannot write " + target);
    // The stops leave the new file where it is, as a crash at that moment would;
    // clear_unfinished_writes can collect it later.
    if (stopping_after(WRITE_CREATED)) {
        close(file);
        problem = "stopped after creating " + fresh;
        return false;
    }
    // Whatever fails, the new file goes and the old one stays as it was.
    auto give_up = [&](const std::string& what) {
        // close and unlink may change errno, which fail still has to put into words.
        const int error = errno;
        close(file);
        unlink(fresh.c_str());
        errno = error;
        return fail(problem, what);
    };
    fchmod(file, 0600);
    if (!write_all(file, bytes.data(), bytes.size()))
        return give_up("cannot write " + target);
    if (stopping_after(WRITE_WRITTEN)) {
        close(file);
        problem = "stopped after writing " + fresh;
        return false;
    }
    // The bytes must reach the disk before the rename does, or a crash could leave the name
    // pointing at an incomplete file.
    if (fsync(file) != 0)
        return give_up("cannot write " + target);
    if (stopping_after(WRITE_SYNCED)) {
        close(file);
        problem = "stopped after syncing " + fresh;
        return false;
    }
    if (close(file) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        errno = error;
        return fail(problem, "cannot write " + target);
    }
    if (rename(fresh.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        errno = error;
        return fail(problem, "cannot replace " + target);
    }
    if (stopping_after(WRITE_RENAMED)) {
        problem = "stopped after renaming over " + target;
        return false;
    }
    // The rename itself is durable only once the folder is synced. A failure here returns false
    // although the new content already stands at the target.
    if (!sync_folder(folder_of(target)))
        return fail(problem, "cannot sync the folder of " + target);
    return true;
}

void stop_next_safe_write_after(SafeWriteStep step)
{
    stop_after = step;
}

std::string set_aside(const std::string& path)
{
    std::string target;
    std::string problem;
    if (!file_behind(path, target, problem))
        return "";
    // Reached through a link, the real file stays in place and only gains a second name or a copy;
    // otherwise its old name is removed once the other exists.
    const bool through_link = target != path;
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = target + ".damaged-" + stamp;
    bool linking = true;
    // Names run from the plain stamp through "-2" up to "-999", for files set aside within the
    // same second. Only EEXIST moves on to the next; another error ends the search with an empty
    // result.
    for (int copy = 1; copy < 1000; ++copy) {
        const std::string aside = copy == 1 ? base : base + "-" + std::to_string(copy);
        // Neither a link nor an exclusive copy ever replaces a file already there.
        bool kept;
        if (linking) {
            kept = link(target.c_str(), aside.c_str()) == 0;
            if (!kept && links_refused(errno)) {
                // Once links are refused, later names go straight to copying, starting with this
                // same name.
                linking = false;
                kept = copy_durably(target, aside);
            }
        } else {
            kept = copy_durably(target, aside);
        }
        if (kept) {
            if (!through_link)
                unlink(target.c_str());
            sync_folder(folder_of(target));
            return aside;
        }
        if (errno != EEXIST)
            return "";
    }
    return "";
}

void clear_unfinished_writes(const std::string& path)
{
    std::string target;
    std::string problem;
    if (!file_behind(path, target, problem))
        return;
    const std::string folder = folder_of(target);
    const std::string prefix = name_of(target) + UNFINISHED;
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // Both length and prefix must match: for "save" that is the 9 characters of "save.new-"
        // plus 6, so "save.new-notes.txt" is left alone.
        if (name.size() != prefix.size() + UNIQUE_PART || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string leftover = folder + "/" + name;
        struct stat status = {};
        // A recent file may belong to a write still going on in another process, so at 60 seconds
        // it stays and at 61 it goes. lstat keeps links out of it.
        if (lstat(leftover.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            now - status.st_mtime > UNFINISHED_LIFETIME)
            unlink(leftover.c_str());
    }
    closedir(listing);
}

int take_lock(const std::string& lock_path, std::string& problem)
{
    const int lock = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        problem = lock_path + ": " + error_words(errno);
        return -1;
    }
    // Waits as long as another holds the lock; a signal that interrupts the wait only starts it
    // again. The caller owns the returned handle and gives it to release_lock, which leaves the
    // lock file in place.
    while (flock(lock, LOCK_EX) != 0)
        if (errno != EINTR) {
            problem = lock_path + ": " + error_words(errno);
            close(lock);
            return -1;
        }
    return lock;
}

void release_lock(int lock)
{
    flock(lock, LOCK_UN);
    close(lock);
}
