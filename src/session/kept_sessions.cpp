// Kept sessions: every session played is recorded by itself into the player's data folder, and old ones pruned.
#include "session/kept_sessions.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "platform/player_files.h"
#include "session/best_runs.h"
#include "session/recording.h"

namespace {

constexpr char PREFIX[] = "session-";
constexpr char SUFFIX[] = ".txt";

bool keeping = true;
std::string recording_named;  // what the table names for this session's games

bool kept_name(const std::string& name)
{
    const size_t prefix = sizeof PREFIX - 1, suffix = sizeof SUFFIX - 1;
    return name.size() > prefix + suffix && name.compare(0, prefix, PREFIX) == 0 &&
           name.compare(name.size() - suffix, suffix, SUFFIX) == 0;
}

// A name that sorts by the moment it was made (UTC, so no clock change
// reorders it) and that no other copy started in the same second takes.
std::string new_session_name()
{
    const time_t now = time(nullptr);
    struct tm utc = {};
    gmtime_r(&now, &utc);
    char name[64];
    std::strftime(name, sizeof name, "session-%Y%m%d-%H%M%S", &utc);
    return std::string(name) + "-" + std::to_string(getpid()) + SUFFIX;
}

// Every kept session, newest first.
std::vector<std::string> kept_sessions(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing))
        if (kept_name(entry->d_name))
            names.push_back(entry->d_name);
    closedir(listing);
    std::sort(names.rbegin(), names.rend());
    return names;
}

// Under the table's lock, so that no other copy names a session in the table while it goes.
void prune_sessions(const std::string& folder)
{
    std::string problem;
    const int lock = lock_best_runs(problem);
    if (lock < 0)
        return;
    const std::vector<Run> runs = read_best_runs_locked();
    int unneeded_kept = 0;
    for (const std::string& name : kept_sessions(folder)) {
        const std::string path = folder + "/" + name;
        const bool holds_best_run =
            std::any_of(runs.begin(), runs.end(), [&](const Run& run) { return run.recording == path; });
        if (!holds_best_run && ++unneeded_kept > KEPT_SESSIONS)
            unlink(path.c_str());
    }
    unlock_best_runs(lock);
}

}  // namespace

void keep_sessions(bool keep)
{
    keeping = keep;
}

void start_keeping_session(const std::string& players_recording)
{
    recording_named = players_recording;
    if (!keeping)
        return;
    const std::string folder = sessions_folder();
    std::string problem = "no data folder (HOME is not set)";
    if (folder.empty() || !make_player_folder(folder, problem)) {
        report_data_folder_problem(problem);
        return;
    }
    const std::string path = folder + "/" + new_session_name();
    if (!start_recording(path.c_str(), problem)) {
        report_data_folder_problem(problem);
        return;
    }
    recording_named = path;
    prune_sessions(folder);
}

const std::string& session_recording()
{
    return recording_named;
}

void reset_kept_sessions()
{
    keeping = true;
    recording_named.clear();
}
