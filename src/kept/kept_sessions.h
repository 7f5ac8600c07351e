// Kept sessions: every session played is recorded by itself into the player's data folder, and old ones pruned.
#pragma once

#include <string>
#include <vector>

// Keeping is on unless the player's settings turn it off; --record works either way.
void keep_sessions(bool keep);

// Before the first game: a new recording in the data folder's sessions
// folder, and the old ones removed but for the newest few, those that hold a
// best run, those a table set aside names, and those another running copy
// is writing. Nothing is removed when the table cannot be read.
// `players_recording` is the --record file (empty for none), which the table
// names when the game keeps none of its own. A folder that cannot be made or
// written is said once on standard error, and play goes on.
void start_keeping_session(const std::string& players_recording);

// The recording the table names for this session's games: the kept one, else
// the player's own; empty for none, or when it stopped short of this game.
const std::string& session_recording();

// The kept sessions' recordings, newest first, this session's own aside;
// none while keeping is off or without a data folder.
std::vector<std::string> earlier_session_recordings();

// Keeping on, no session recording, as at program start.
void reset_kept_sessions();

constexpr int KEPT_SESSIONS = 5;  // the newest sessions kept besides those holding a best run
