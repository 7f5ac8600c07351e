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

// The steps of a safe write, in order.
enum SafeWriteStep {
    WRITE_CREATED,  // the new file exists, empty
    WRITE_WRITTEN,  // it holds every byte
    WRITE_SYNCED,   // its bytes are on the disk
    WRITE_RENAMED,  // it has replaced the old file, the folder not yet synced
    SAFE_WRITE_STEPS
};

// Replaces `path` with `bytes` so that at every moment the file is either
// whole and old or whole and new: a new file beside it, written, synced,
// renamed over it, and the folder synced. False, with the reason in
// `problem`, when any step fails; the old file is then untouched.
bool write_file_safely(const std::string& path, const std::string& bytes, std::string& problem);

// For tests: the next safe write stops after `step` as if the program died
// there, leaving whatever it had made, and reports failure.
void stop_next_safe_write_after(SafeWriteStep step);

// Moves a file that cannot be read out of the way under a name saying so
// and when ("settings.damaged-20261214-171500", then "-2", "-3"...), never
// over another file. Returns the new path, or empty when it cannot move.
std::string set_aside(const std::string& path);
