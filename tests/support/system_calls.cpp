// Test support: the system calls behind the player's files, watched and made to fail as a strange file system or a full disk would.
//
// The test program defines fsync, link and write itself, so the game's calls
// come here first (as a preloaded shim would take them) and go on to the
// kernel unless a test asked for a failure.
#include "support/system_calls.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

std::vector<std::string> syncs;
int link_error = 0;
std::string filling_prefix;  // empty: no disk is filling
size_t room_left = 0;

std::string path_of(int handle)
{
    char link_text[64];
    std::snprintf(link_text, sizeof link_text, "/proc/self/fd/%d", handle);
    char path[4096];
    const ssize_t length = readlink(link_text, path, sizeof path - 1);
    return length < 0 ? std::string() : std::string(path, static_cast<size_t>(length));
}

}  // namespace

std::vector<std::string> synced_paths()
{
    return syncs;
}

void forget_syncs()
{
    syncs.clear();
}

void refuse_hard_links(int error)
{
    link_error = error;
}

void fill_disk_after(const std::string& prefix, size_t bytes)
{
    filling_prefix = prefix;
    room_left = bytes;
}

extern "C" int fsync(int handle)
{
    syncs.push_back(path_of(handle));
    return static_cast<int>(syscall(SYS_fsync, handle));
}

extern "C" int link(const char* from, const char* to) noexcept
{
    if (link_error != 0) {
        errno = link_error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" ssize_t write(int handle, const void* bytes, size_t size)
{
    if (!filling_prefix.empty() && path_of(handle).compare(0, filling_prefix.size(), filling_prefix) == 0) {
        if (room_left == 0) {
            errno = ENOSPC;
            return -1;
        }
        if (size > room_left)
            size = room_left;
        room_left -= size;
    }
    return syscall(SYS_write, handle, bytes, size);
}
