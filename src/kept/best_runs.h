// The best-runs table: the ten best games played, how they rank, and their file in the player's data folder.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

enum RunEnding { RUN_CROSSED, RUN_CAUGHT, RUN_GAVE_UP, RUN_ENDING_COUNT };

// One game as the table keeps it.
struct Run {
    long long ended = 0;           // when the game ended, in seconds since 1970
    RunEnding ending = RUN_GAVE_UP;
    int day = 1;                   // the day reached, from 1
    int kills = 0;                 // zombies destroyed
    int distance = 0;              // the farthest point reached, in thousandths of the way to the cabin
    long long passes = 0;          // the game's length in passes, paused ones too
    std::string recording;         // the recording that holds the game, an absolute path; empty for none
    int game = 0;                  // the game's number in that recording, from 1; 0 for none
    bool recording_missing = false;  // not in the file: the recording was looked for and not found
    bool other_rules = false;        // not in the file: its recording says other rules played it, so it cannot be shown
};

constexpr int BEST_RUNS_KEPT = 10;
constexpr int WHOLE_WAY = 1000;  // a run's distance when it reached the cabin

// The run's distance as a whole percentage, rounded down: only a crossing shows 100.
inline int percent_of_way(const Run& run)
{
    return run.distance * 100 / WHOLE_WAY;
}

// When the run ended, in local time: "2026-12-14 17:15". Allocates nothing.
void write_run_date(const Run& run, char* text, int size);

// A crossing beats any other run, and among crossings the quicker one wins
// (fewer days, then fewer passes); otherwise the farther run wins, then the
// later day, then more zombies. A run that only ties with another does not
// rank above it: the one that was there first keeps its place.
bool ranks_above(const Run& a, const Run& b);

// The table as read at the start of the session and after every game, best first.
extern std::vector<Run> best_runs;

// "crossed the valley", "caught by a zombie" or "gave up".
const char* ending_words(RunEnding ending);

// The table in its file's words, and back. Reading is strict: anything the
// game would not have written (an unknown word, a number out of its range, a
// line too long, a last line without its newline) is a damaged table.
std::string table_text(const std::vector<Run>& runs);
bool read_table_text(const std::string& text, std::vector<Run>& runs);

// The data folder's files: the table, its lock, and the folder of recordings.
// Empty when there is no usable HOME.
std::string best_runs_path();
std::string sessions_folder();

// The lock every running copy of the game takes around reading, changing
// and writing the table (flock on a file beside it). Returns the lock's
// handle, or -1 with the reason in `problem`, the folder made if need be.
int lock_best_runs(std::string& problem);
void unlock_best_runs(int lock);

// What reading the table found.
enum TableRead {
    TABLE_READ,          // the file, whole
    TABLE_MISSING,       // no file: an empty table, as a new player's
    TABLE_OUT_OF_REACH,  // a link to a table that is not there (a drive not mounted): an empty table
    TABLE_SET_ASIDE,     // a damaged file, kept aside: an empty table
    TABLE_LEFT_DAMAGED,  // a damaged file that could not be kept aside: left as it is, an empty table
};

// Reads the table from its file into `runs`, the lock held. A table that
// cannot be read is set aside, one line on standard error saying where;
// one that cannot even be set aside is never written over in this run.
TableRead read_best_runs_locked(std::vector<Run>& runs);

// Reads the table from its file into best_runs, under the lock, as above,
// after clearing what writes of it cut short left behind.
void load_best_runs();

// Reads the table from its file into best_runs and changes nothing, for a
// look at it (--best): no folder made, no lock taken (a table is only ever
// replaced whole), nothing cleared or set aside, and nothing opened for
// writing, so a table on a read-only folder is read. One that cannot be read
// is said in one line on standard error and left as it is: an empty table.
void look_at_best_runs();

// The file names of the recordings that the tables set aside in the data
// folder name, read leniently: whatever a line still says is taken.
std::vector<std::string> recordings_named_aside();

// The name of the run's recording inside its folder: the same file, however
// the path to the data folder was spelled when the run was entered.
std::string recording_file_name(const Run& run);

// A game given up on its first day short of 1% of the way: no run for the
// table, however empty the table is and whatever zombies were destroyed
// (the level's own bombs destroy some at nightfall without a step taken).
bool is_empty_run(const Run& run);

// Enters a finished game: the table is read again, under a lock that every
// running copy of the game takes, the run merged in, and the best ten written
// back the safe way. Returns the run's place from 1, or 0 when it did not
// make the ten or is an empty run (or the table could not be written: said once on standard
// error; a damaged table that could not be kept aside is never written). Only once load_best_runs has read the table: a tool or a test that
// plays games without it leaves the player's files alone.
int enter_run(const Run& run);

// The table, one run a line with its place, date, ending, day, zombies,
// distance and the command line that shows it, run as `program` (quoted for
// a shell, as the recording's path is, and escaped where a terminal would act
// on its bytes); a line saying so when empty.
void print_best_runs(std::ostream& out, const std::string& program);

// The one line on standard error, once per session, when the data folder
// cannot be made or written; the game plays on without it.
void report_data_folder_problem(const std::string& problem);

// An empty table in memory, and no problem reported yet.
void reset_best_runs();
