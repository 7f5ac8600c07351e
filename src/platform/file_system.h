// Folders and paths as the system has them: what a folder holds, what a path leads to, the working folder.
#pragma once

#include <string>
#include <vector>

// The names in `folder`, "." and ".." aside, in the order the system gives
// them; none when it cannot be read.
std::vector<std::string> folder_names(const std::string& folder);

// Whether anything is at `path` (a link that leads nowhere counts as nothing).
bool path_exists(const std::string& path);

// Whether `path` leads to a regular file this user may run.
bool runnable_file(const std::string& path);

// `path` made absolute with every link resolved; empty when it leads nowhere.
std::string resolved_path(const std::string& path);

// The working folder's absolute path; empty when the system will not say.
std::string working_folder();

// Makes `folder` the working folder; false (errno saying why) when it cannot.
bool enter_folder(const std::string& folder);

// Removes the file at `path` unless another holds its lock (flock): a file
// being written by a running copy of the game stays. A link is left alone.
void remove_unless_locked(const std::string& path);

// The file at `path` opened for reading and locked (flock) unless another
// holds its lock: its handle, for close_file once it may go, or -1 (another
// holds it, or nothing readable is there). A link is not followed.
int lock_unless_locked(const std::string& path);
