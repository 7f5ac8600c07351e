// Kept sessions: every session played is recorded by itself into the player's data folder, and old ones pruned.
#include "kept/kept_sessions.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "kept/best_runs.h"
#include "platform/calendar.h"
#include "platform/file_system.h"
#include "platform/player_files.h"
#include "platform/processes.h"
#include "scripts/recording.h"

namespace {

constexpr char PREFIX[] = "session-";
constexpr char SUFFIX[] = ".txt";

bool keeping = true;
std::string kept_file;     // the session's own recording in the sessions folder; empty for none
std::string players_file;  // the --record file; empty for none
const std::string no_file;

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
    char name[64];
    if (!write_moment(time(nullptr), UTC_TIME, "session-%Y%m%d-%H%M%S", name, sizeof name))
        std::snprintf(name, sizeof name, "session");  // a clock past what the calendar can write
    return std::string(name) + "-" + std::to_string(process_id()) + SUFFIX;
}

// Every kept session, newest first.
std::vector<std::string> kept_sessions(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : folder_names(folder))
        if (kept_name(name))
            names.push_back(name);
    std::sort(names.rbegin(), names.rend());
    return names;
}

// Under the table's lock, so that no other copy names a session in the table
// while it goes. Only a table read whole says which recordings hold best
// runs: after one that was damaged nothing is pruned. Recordings are known by
// their file's name, the spelling of the path to the folder aside.
void prune_sessions(const std::string& folder)
{
    std::vector<Run> runs;
    const TableRead read = read_best_runs_locked(runs);
    if (read != TABLE_READ && read != TABLE_MISSING)
        return;
    std::vector<std::string> needed = recordings_named_aside();
    for (const Run& run : runs)
        if (!run.recording.empty())
            needed.push_back(recording_file_name(run));
    int unneeded_kept = 0;
    for (const std::string& name : kept_sessions(folder)) {
        const bool holds_best_run = std::find(needed.begin(), needed.end(), name) != needed.end();
        if (!holds_best_run && ++unneeded_kept > KEPT_SESSIONS)
            remove_unless_locked(folder + "/" + name);  // one still being written stays
    }
}

}  // namespace

void keep_sessions(bool keep)
{
    keeping = keep;
}

void start_keeping_session(const std::string& players_recording)
{
    players_file = players_recording;
    kept_file.clear();
    if (!keeping)
        return;
    const std::string folder = sessions_folder();
    std::string problem = "no data folder (HOME is not set)";
    if (folder.empty() || !make_player_folder(folder, problem)) {
        report_data_folder_problem(problem);
        return;
    }
    // Made and locked under the table's lock: a copy pruning meanwhile never sees it unlocked.
    const int lock = lock_best_runs(problem);
    if (lock < 0) {
        report_data_folder_problem(problem);
        return;
    }
    const std::string path = folder + "/" + new_session_name();
    if (start_recording(path.c_str(), problem)) {
        kept_file = path;
        prune_sessions(folder);
    } else {
        report_data_folder_problem(problem);
    }
    unlock_best_runs(lock);
}

const std::string& session_recording()
{
    if (!kept_file.empty() && !recording_cut_short(kept_file))
        return kept_file;
    if (!players_file.empty() && !recording_cut_short(players_file))
        return players_file;
    return no_file;
}

std::vector<std::string> earlier_session_recordings()
{
    std::vector<std::string> paths;
    const std::string folder = sessions_folder();
    if (!keeping || folder.empty())
        return paths;
    for (const std::string& name : kept_sessions(folder))
        if (folder + "/" + name != kept_file)
            paths.push_back(folder + "/" + name);
    return paths;
}

void reset_kept_sessions()
{
    keeping = true;
    kept_file.clear();
    players_file.clear();
}
