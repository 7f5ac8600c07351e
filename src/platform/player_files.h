// The player's own files: where they live and how they are written without ever being lost.
#pragma once

#include <string>

// The base-directory rules' two homes for the game's files.
enum PlayerFolder {
    CONFIG_FOLDER,  // settings: $XDG_CONFIG_HOME/duskdigger, else ~/.config/duskdigger
    DATA_FOLDER,    // kept runs: $XDG_DATA_HOME/duskdigger, else ~/.local/share/duskdigger
};

// The folder's path. The variable counts only when it names an absolute
// path; unset, empty or relative, the fallback under HOME is used. Empty
// when HOME is no absolute path either.
std::string player_folder(PlayerFolder which);

// Makes the folder and any missing parents (new ones private to the player).
// False, with the reason in `problem`, when it cannot be had.
bool make_player_folder(const std::string& folder, std::string& problem);

// What reading a file gave.
enum ReadOutcome {
    READ_WHOLE,    // `bytes` holds the file, or its first `most` bytes and one more
    READ_MISSING,  // there is no such file (`problem` says so too)
    READ_FAILED,   // it could not be read: `problem` says why
};

// Reads a regular file, stopping once more than `most` bytes are in, so that
// a file too large shows as such without being read whole. A folder, a fifo
// (which would wait for a writer) or a device is refused by what it is.
ReadOutcome read_regular_file(const std::string& path, size_t most, std::string& bytes, std::string& problem);

// The folder a file is in, as open() takes it.
std::string folder_of(const std::string& path);

// Puts the folder's names (a new or renamed file in it) on the disk; false
// when it cannot.
bool sync_folder(const std::string& folder);

// Files named from a folder held open: a relative path keeps meaning that
// folder whatever the working folder becomes. WORKING_FOLDER stands for the
// working folder of the moment. The calls below leave errno saying why they fail.
constexpr int WORKING_FOLDER = -1;
// The working folder, held until let_go_of_folder; WORKING_FOLDER when it cannot be held.
int hold_working_folder();
void let_go_of_folder(int folder);

// What a path leads to, a symbolic link taken as what it leads to.
enum PathFound { FOUND_NOTHING, FOUND_FILE, FOUND_FOLDER, FOUND_LINK_TO_NOTHING, FOUND_UNKNOWN };
PathFound look_at_path(int folder, const std::string& path);
// Whether we may make files in the folder at `path`.
bool may_write_in(int folder, const std::string& path);
// The folder's names on the disk, as sync_folder does, the folder at `path` in `folder`.
bool sync_folder_in(int folder, const std::string& path);

// A new file at `path`, never one already there, locked (flock) for as long
// as it is open, which tells other copies of the game that it is being
// written. Its handle, or -1.
int create_locked_file(int folder, const std::string& path);
// Writes every byte, or false (a full disk as ENOSPC).
bool write_all(int file, const char* bytes, size_t size);
// Its data on the disk.
bool sync_file_data(int file);
// The file cut back to its first `size` bytes.
bool cut_file(int file, long long size);
void close_file(int file);
void remove_file_in(int folder, const std::string& path);

// The size of the regular file at `path`; false for anything else or nothing there.
bool regular_file_size(const std::string& path, unsigned long long& size);

// The steps of a safe write, in order.
enum SafeWriteStep {
    WRITE_CREATED,  // the new file exists, empty
    WRITE_WRITTEN,  // it holds every byte
    WRITE_SYNCED,   // its bytes are on the disk
    WRITE_RENAMED,  // it has replaced the old file, the folder not yet synced
    SAFE_WRITE_STEPS
};

// What an error number means to the player: "the disk is full" for a full
// disk or an exhausted quota, the system's words otherwise.
const char* error_words(int error);

// The file a write to `path` replaces: `path` itself, or for a symbolic link
// (a settings file kept with the player's other dotfiles) the file it leads
// to, so that the link stays a link. False, with the reason in `problem`,
// for a link that leads nowhere.
bool file_behind(const std::string& path, std::string& target, std::string& problem);

// Replaces `path`, or the file its link leads to, with `bytes` so that at
// every moment the file is either whole and old or whole and new: a new
// file beside it, written, synced, renamed over it, and the folder synced.
// False, with the reason in `problem`, when any step fails; the old file is
// then untouched and no new file is left.
bool write_file_safely(const std::string& path, const std::string& bytes, std::string& problem);

// For tests: the next safe write stops after `step` as if the program died
// there, leaving whatever it had made, and reports failure.
void stop_next_safe_write_after(SafeWriteStep step);

// Keeps a damaged file out of harm's way under a name saying so and when
// ("settings.damaged-20261214-171500", then "-2", "-3"...), beside the file a
// link leads to, never over another file: a hard link where the file system
// has them, else a byte-for-byte copy made durable. Then the damaged name is
// freed, unless it is a link (the caller writes through it). Returns the
// copy's path, or empty (errno saying why) when no copy could be made: the
// file is then as it was, and must not be replaced.
std::string set_aside(const std::string& path);

// Removes what writes of `path` cut short left beside it ("NAME.new-XXXXXX")
// once older than a minute: a younger one may be another copy's write in
// progress.
void clear_unfinished_writes(const std::string& path);

// The lock every running copy of the game takes around reading, changing and
// writing one of the player's files: flock on `lock_path`, made if need be.
// Returns its handle, or -1 with the reason in `problem`.
int take_lock(const std::string& lock_path, std::string& problem);
void release_lock(int lock);
