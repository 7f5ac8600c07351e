// The best-runs table: the ten best games played, how they rank, and their file in the player's data folder.
//
// The file is text, a comment line then one run a line:
//   PLACE ENDED ENDING DAY KILLS DISTANCE PASSES GAME RECORDING
// RECORDING is the rest of the line ("-" for none), so a path may hold spaces.
#include "kept/best_runs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "core/printable.h"
#include "platform/calendar.h"
#include "platform/file_system.h"
#include "platform/player_files.h"
#include "scripts/recording_version.h"

// Keeps the ranked table of finished games in memory and in a text file that several running
// copies may share. load_best_runs comes first: until it has run, enter_run turns every game away.
// The copy in best_runs serves display, while the file is what counts, so enter_run takes the
// lock, reads the file again, merges the new run by rank, writes the result and only then replaces
// best_runs. Reading goes through strict parsing, and a file that fails it is moved out of the way
// or, failing that, remembered in a session flag.
std::vector<Run> best_runs;

namespace {

// read_table_text compares this text exactly, so changing even one character makes every table
// already written count as damaged.
constexpr char HEADER[] = "# Dusk Digger best runs: place ended ending day kills distance passes game recording\n";
constexpr size_t LONGEST_LINE = 4200;        // a long path and the numbers; the game writes no longer line
constexpr size_t LARGEST_TABLE = 64 * 1024;  // ten such lines, with room to spare
constexpr int HIGHEST_DAY = 1000000;

// Indexed by RunEnding, so the order must follow the enum. The words are stored in players' files:
// a renamed one no longer reads back.
const char* const ENDING_NAMES[RUN_ENDING_COUNT] = {"crossed", "caught", "gave-up"};  // as the file names them

constexpr char ASIDE_PREFIX[] = "best-runs.damaged-";
constexpr size_t LARGEST_ASIDE = 1024 * 1024;  // a table set aside is read this far, whatever it became

bool folder_problem_reported = false;
bool table_read = false;  // the session read the table: tools and tests that play games without it write none
bool table_left_damaged = false;  // a damaged table could not be kept aside: it is not written over

// An empty result means there is no data folder; the folder test keeps a name from ending up at
// the root as "/best-runs".
std::string data_file(const char* name)
{
    const std::string folder = player_folder(DATA_FOLDER);
    return folder.empty() ? "" : folder + "/" + name;
}

// Leaves `ending` untouched when no name matches.
bool ending_from_name(const std::string& name, RunEnding& ending)
{
    for (int e = 0; e < RUN_ENDING_COUNT; ++e)
        if (name == ENDING_NAMES[e]) {
            ending = static_cast<RunEnding>(e);
            return true;
        }
    return false;
}

// One line of the file without its newline, at `place`; false if the game would not have written it.
bool read_run(const std::string& line, int place, Run& run)
{
    std::istringstream words(line);
    int written_place = 0;
    std::string ending;
    // Extraction fails on a missing word, on a non-number and on a number too large for its field,
    // so all of these reject the line.
    if (!(words >> written_place >> run.ended >> ending >> run.day >> run.kills >> run.distance >> run.passes >> run.game))
        return false;
    // Exactly one space parts the game number from the path; taking it here keeps it out of the
    // recording, whose own spaces must survive.
    if (words.get() != ' ')
        return false;
    std::getline(words, run.recording);
    if (run.recording == "-")
        run.recording.clear();
    const bool recorded = !run.recording.empty();
    // The place must match the line's position, so a removed or swapped line shows as damage.
    // Recording and game number go together: an absolute path needs a game from 1, and "-" needs
    // game 0.
    return written_place == place && ending_from_name(ending, run.ending) && run.ended >= 0 && run.day >= 1 &&
           run.day <= HIGHEST_DAY && run.kills >= 0 && run.distance >= 0 && run.distance <= WHOLE_WAY &&
           run.passes >= 0 && (recorded ? run.game >= 1 && run.recording[0] == '/' : run.game == 0);
}

// A shell word: the path as it is when nothing in it needs quoting, in
// quotes otherwise; one a terminal would act on (a control character, bytes
// that are no UTF-8) in the shell's $'...' form, whose escapes are printable's.
std::string shell_word(const std::string& text)
{
    if (!text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") ==
                             std::string::npos)
        return text;
    const std::string shown = printable(text);
    const bool escaped = shown != text;
    std::string quoted = escaped ? "$'" : "'";
    for (char c : shown)
        quoted += c != '\'' ? std::string(1, c) : escaped ? std::string("\\'") : std::string("'\\''");
    return quoted + "'";
}

void look_for_recordings(std::vector<Run>& runs)
{
    for (Run& run : runs) {
        run.recording_missing = !run.recording.empty() && !path_exists(run.recording);
        run.other_rules = !run.recording.empty() && !run.recording_missing &&
                          played_by_other_rules(recording_file_version(run.recording));
    }
}

// What the table's file holds, read and changed in no way.
enum TableFile { FILE_GOOD, FILE_MISSING, FILE_OUT_OF_REACH, FILE_DAMAGED };

// Reads the file at `path` into `runs` (empty unless it is good). A writer
// only ever replaces the table whole by renaming a new file over it, so
// what is read is one whole table, the old or the new.
TableFile read_table_file(const std::string& path, std::vector<Run>& runs)
{
    runs.clear();
    std::string bytes;
    std::string problem;
    const ReadOutcome read = read_regular_file(path, LARGEST_TABLE, bytes, problem);
    std::string target;
    if (read == READ_MISSING)
        return file_behind(path, target, problem) ? FILE_MISSING : FILE_OUT_OF_REACH;
    if (read == READ_WHOLE && read_table_text(bytes, runs)) {
        look_for_recordings(runs);
        return FILE_GOOD;
    }
    runs.clear();
    return FILE_DAMAGED;
}

}  // namespace

// Ties give false both ways, as std::stable_sort requires of its ordering and as enter_run relies
// on to place a tie after the earlier run. For example, a crossing on day 9 beats one on day 12,
// but of two runs caught at distance 400, day 12 beats day 9.
bool ranks_above(const Run& a, const Run& b)
{
    const bool a_crossed = a.ending == RUN_CROSSED, b_crossed = b.ending == RUN_CROSSED;
    if (a_crossed != b_crossed)
        return a_crossed;
    if (a_crossed) {
        if (a.day != b.day)
            return a.day < b.day;
        return a.passes < b.passes;
    }
    if (a.distance != b.distance)
        return a.distance > b.distance;
    if (a.day != b.day)
        return a.day > b.day;
    return a.kills > b.kills;
}

void write_run_date(const Run& run, char* text, int size)
{
    if (!write_moment(run.ended, LOCAL_TIME, "%Y-%m-%d %H:%M", text, static_cast<size_t>(size)))
        std::snprintf(text, static_cast<size_t>(size), "?");
}

const char* ending_words(RunEnding ending)
{
    switch (ending) {
    case RUN_CROSSED: return "crossed the valley";
    case RUN_CAUGHT: return "caught by a zombie";
    default: return "gave up";
    }
}

// Places come from the position in `runs`, which is not sorted here: the caller must pass it best
// first. A run caught on day 3 without a recording gives a line such as "1 1700000000 caught 3 12
// 450 9000 0 -".
std::string table_text(const std::vector<Run>& runs)
{
    std::ostringstream text;
    text << HEADER;
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        text << r + 1 << ' ' << run.ended << ' ' << ENDING_NAMES[run.ending] << ' ' << run.day << ' ' << run.kills
             << ' ' << run.distance << ' ' << run.passes << ' ' << run.game << ' '
             << (run.recording.empty() ? "-" : run.recording) << '\n';
    }
    return text.str();
}

// A file of the header alone is a valid empty table. On false, `runs` may still hold the lines
// read before the bad one, so the caller has to clear it.
bool read_table_text(const std::string& text, std::vector<Run>& runs)
{
    runs.clear();
    if (text.size() > LARGEST_TABLE || text.compare(0, sizeof HEADER - 1, HEADER) != 0)
        return false;
    size_t at = sizeof HEADER - 1;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos || end - at > LONGEST_LINE)
            return false;
        Run run;
        // The next place is one more than the runs read so far: after two good lines the third
        // must begin with 3.
        if (!read_run(text.substr(at, end - at), static_cast<int>(runs.size()) + 1, run))
            return false;
        runs.push_back(run);
        at = end + 1;
    }
    return runs.size() <= BEST_RUNS_KEPT;
}

std::string best_runs_path()
{
    return data_file("best-runs");
}

std::string sessions_folder()
{
    return data_file("sessions");
}

void report_data_folder_problem(const std::string& problem)
{
    if (folder_problem_reported)
        return;
    folder_problem_reported = true;
    std::cerr << "duskdigger: best runs and recordings are not kept: " << printable(problem) << '\n';
}

int lock_best_runs(std::string& problem)
{
    const std::string folder = player_folder(DATA_FOLDER);
    if (folder.empty()) {
        problem = "no data folder (HOME is not set)";
        return -1;
    }
    // The folder has to exist before the lock file can be opened in it.
    if (!make_player_folder(folder, problem))
        return -1;
    return take_lock(folder + "/best-runs.lock", problem);
}

void unlock_best_runs(int lock)
{
    release_lock(lock);
}

TableRead read_best_runs_locked(std::vector<Run>& runs)
{
    const std::string path = best_runs_path();
    switch (read_table_file(path, runs)) {
    case FILE_GOOD: return TABLE_READ;
    case FILE_MISSING: return TABLE_MISSING;
    case FILE_OUT_OF_REACH: return TABLE_OUT_OF_REACH;
    case FILE_DAMAGED: break;
    }
    if (table_left_damaged)
        return TABLE_LEFT_DAMAGED;
    const std::string aside = set_aside(path);
    if (aside.empty()) {
        table_left_damaged = true;
        std::cerr << "duskdigger: the best-runs table " << printable(path) << " cannot be read, nor kept aside ("
                  << error_words(errno) << "): it is left as it is and not written in this run\n";
        return TABLE_LEFT_DAMAGED;
    }
    std::cerr << "duskdigger: the best-runs table " << printable(path) << " cannot be read: it is kept as "
              << printable(aside) << " and a new table started\n";
    return TABLE_SET_ASIDE;
}

void load_best_runs()
{
    table_read = true;
    std::string problem;
    const int lock = lock_best_runs(problem);
    if (lock < 0) {
        report_data_folder_problem(problem);
        best_runs.clear();
        return;
    }
    // Done under the lock, so that no other copy holding to it is in the middle of a write whose
    // temporary file would be swept away.
    clear_unfinished_writes(best_runs_path());
    // The outcome can be ignored: whatever it is other than TABLE_READ, best_runs comes back
    // empty.
    read_best_runs_locked(best_runs);
    unlock_best_runs(lock);
}

void look_at_best_runs()
{
    const std::string path = best_runs_path();
    if (!path.empty() && read_table_file(path, best_runs) == FILE_DAMAGED)
        std::cerr << "duskdigger: the best-runs table " << printable(path)
                  << " cannot be read: it is left as it is, and kept aside when the game next starts\n";
}

std::vector<std::string> recordings_named_aside()
{
    std::vector<std::string> names;
    const std::string folder = player_folder(DATA_FOLDER);
    for (const std::string& name : folder_names(folder)) {
        if (name.compare(0, sizeof ASIDE_PREFIX - 1, ASIDE_PREFIX) != 0)
            continue;
        std::string bytes;
        std::string problem;
        if (read_regular_file(folder + "/" + name, LARGEST_ASIDE, bytes, problem) != READ_WHOLE)
            continue;
        // A run's line ends with its recording's path: what follows its last slash is the file's name.
        std::istringstream lines(bytes);
        for (std::string line; std::getline(lines, line);) {
            const size_t slash = line.rfind('/');
            if (slash != std::string::npos && slash + 1 < line.size())
                names.push_back(line.substr(slash + 1));
        }
    }
    return names;
}

std::string recording_file_name(const Run& run)
{
    const size_t slash = run.recording.rfind('/');
    return slash == std::string::npos ? run.recording : run.recording.substr(slash + 1);
}

bool is_empty_run(const Run& run)
{
    return run.ending == RUN_GAVE_UP && run.day == 1 && percent_of_way(run) < 1;
}

int enter_run(const Run& run)
{
    if (!table_read || is_empty_run(run))
        return 0;
    std::string problem;
    const int lock = lock_best_runs(problem);
    if (lock < 0) {
        report_data_folder_problem(problem);
        return 0;
    }
    std::vector<Run> runs;
    // The lock must be released on this way out too; best_runs stays as it was.
    if (read_best_runs_locked(runs) == TABLE_LEFT_DAMAGED) {
        unlock_best_runs(lock);
        return 0;
    }
    // The file's places are checked but not its ranking, and the count below gives the right
    // position only in a sorted table.
    std::stable_sort(runs.begin(), runs.end(), ranks_above);
    // After every run it does not rank above: a tie leaves the earlier run first.
    const size_t at = static_cast<size_t>(
        std::count_if(runs.begin(), runs.end(), [&](const Run& earlier) { return !ranks_above(run, earlier); }));
    runs.insert(runs.begin() + static_cast<long>(at), run);
    if (runs.size() > BEST_RUNS_KEPT)
        runs.resize(BEST_RUNS_KEPT);
    // In a full table a run that ranks above none has `at` 10, is cut off by the resize and gets
    // place 0; the file is then not written, as nothing in it changed.
    int place = at < runs.size() ? static_cast<int>(at) + 1 : 0;
    if (place > 0 && !write_file_safely(best_runs_path(), table_text(runs), problem)) {
        report_data_folder_problem(problem);
        place = 0;
        // The write failed, so the merged table is dropped and best_runs will show what the file
        // holds.
        read_best_runs_locked(runs);
    }
    unlock_best_runs(lock);
    best_runs = runs;
    return place;
}

void print_best_runs(std::ostream& out, const std::string& program)
{
    if (best_runs.empty()) {
        out << "No best runs yet: every game played enters the table of the ten best.\n";
        return;
    }
    for (size_t r = 0; r < best_runs.size(); ++r) {
        const Run& run = best_runs[r];
        char date[32];
        write_run_date(run, date, sizeof date);
        char line[160];
        // "1 zombie" with a space where the others have their s, for the columns.
        std::snprintf(line, sizeof line, "%2zu  %s  %-18s  day %-3d  %3d zombie%s  %3d%%  ", r + 1, date,
                      ending_words(run.ending), run.day, run.kills, run.kills == 1 ? " " : "s", percent_of_way(run));
        out << line;
        if (run.recording.empty())
            out << "not recorded\n";
        else if (run.recording_missing)
            out << "recording missing: " << printable(run.recording) << " game " << run.game << '\n';
        else if (run.other_rules)
            out << "recorded by another version: " << printable(run.recording) << " game " << run.game << '\n';
        else
            out << shell_word(program) << " --watch " << shell_word(run.recording) << " --game " << run.game << '\n';
    }
}

// After this enter_run takes no game until load_best_runs is called again; the file itself is not
// touched.
void reset_best_runs()
{
    best_runs.clear();
    folder_problem_reported = false;
    table_read = false;
    table_left_damaged = false;
}
