// Best runs: the ranking, where the files live, saves cut short, damaged tables, two writers, kept sessions and the summary.
#include <gtest/gtest.h>

#include <allegro.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/versions.h"
#include "kept/best_runs.h"
#include "kept/kept_sessions.h"
#include "media/images.h"
#include "platform/clock.h"
#include "platform/input_devices.h"
#include "platform/player_files.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "screens/best_runs_screen.h"
#include "screens/game_summary.h"
#include "scripts/recording.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/hero_fixture.h"
#include "support/scratch_home.h"
#include "support/system_calls.h"

namespace {

// The table's run; inside a test, Run names the test's own method.
using TableRun = Run;

TableRun run_of(RunEnding ending, int day, int kills, int distance, long long passes = 1000, long long ended = 1)
{
    TableRun run;
    run.ending = ending;
    run.day = day;
    run.kills = kills;
    run.distance = ending == RUN_CROSSED ? 1000 : distance;
    run.passes = passes;
    run.ended = ended;
    return run;
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream(path) << bytes;
}

// The names in `folder` starting with `prefix`, sorted.
std::vector<std::string> names_in(const std::string& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing))
            if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0)
                names.push_back(entry->d_name);
        closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A private data folder through XDG_DATA_HOME, HOME pointing nowhere useful,
// both given back afterwards; the table's state as at program start.
class BestRunsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
        setenv("HOME", (scratch + "/home").c_str(), 1);
        folder = scratch + "/data/duskdigger";
        table = folder + "/best-runs";
    }
    void TearDown() override
    {
        reset_program();
        stop_next_safe_write_after(SAFE_WRITE_STEPS);
        refuse_hard_links(0);
        fill_disk_after("", 0);
    }

    // The data folder's sessions folder, with a recording for each name.
    std::string sessions_with(const std::vector<std::string>& names)
    {
        const std::string sessions = folder + "/sessions";
        std::string problem;
        EXPECT_TRUE(make_player_folder(sessions, problem)) << problem;
        for (const std::string& name : names)
            write_file(sessions + "/" + name, "wait 1\n");
        return sessions;
    }

    // Another start of the game, as a process of its own (so its session has
    // a name of its own): it keeps its session, reads the table and leaves,
    // leaving this process's recording, which it shares, as it was.
    static void start_another_copy()
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (!freopen("/dev/null", "w", stderr))
                _exit(1);
            reset_best_runs();
            reset_kept_sessions();
            start_keeping_session("");
            load_best_runs();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // A table of `count` runs written the game's way, the worst distance 100 and each next one 10 farther.
    std::vector<TableRun> table_of(int count)
    {
        std::vector<TableRun> runs;
        for (int r = 0; r < count; ++r)
            runs.push_back(run_of(RUN_CAUGHT, 2, r, 100 + 10 * (count - 1 - r)));
        std::string problem;
        EXPECT_TRUE(make_player_folder(folder, problem)) << problem;
        write_file(table, table_text(runs));
        return runs;
    }

    ScratchHome home{"runs"};
    const std::string scratch = home.path();
    std::string folder, table;
};

TEST(BestRunRanking, CrossingsFirstQuickerFirstThenFartherLaterMoreZombiesAndTiesKeepTheirOrder)
{
    // Best first; the `ended` field names each run.
    const std::vector<TableRun> ranked = {
        run_of(RUN_CROSSED, 2, 0, 0, 9000, 1),    // the quickest crossing, with no zombies
        run_of(RUN_CROSSED, 2, 40, 0, 9001, 2),   // as many days, a pass more
        run_of(RUN_CROSSED, 5, 90, 0, 100, 3),    // more days: fewer passes do not help
        run_of(RUN_CAUGHT, 9, 3, 999, 10, 4),     // the farthest that did not cross
        run_of(RUN_GAVE_UP, 3, 50, 998, 10, 5),   // a thousandth less: the ending does not count
        run_of(RUN_CAUGHT, 8, 0, 600, 10, 6),     // as far: the later day wins
        run_of(RUN_GAVE_UP, 7, 12, 600, 10, 7),
        run_of(RUN_CAUGHT, 7, 11, 600, 10, 8),    // as far, as late: more zombies win
        run_of(RUN_GAVE_UP, 7, 11, 600, 10, 9),   // a tie with the one above, entered later
        run_of(RUN_CAUGHT, 1, 0, 0, 10, 10),
    };
    std::vector<std::vector<TableRun>> orders = {ranked, ranked, ranked};
    std::reverse(orders[1].begin(), orders[1].end());
    std::rotate(orders[2].begin(), orders[2].begin() + 4, orders[2].end());
    for (std::vector<TableRun>& order : orders) {
        // A tie goes to the run entered first.
        std::stable_sort(order.begin(), order.end(), [](const TableRun& a, const TableRun& b) {
            return ranks_above(a, b) || (!ranks_above(b, a) && a.ended < b.ended);
        });
        std::vector<long long> names;
        for (const TableRun& run : order)
            names.push_back(run.ended);
        EXPECT_EQ(names, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    for (size_t r = 0; r + 1 < ranked.size(); ++r)
        EXPECT_FALSE(ranks_above(ranked[r + 1], ranked[r])) << "run " << r + 2 << " over run " << r + 1;
    EXPECT_FALSE(ranks_above(ranked[8], ranked[7])) << "a tie";
    EXPECT_FALSE(ranks_above(ranked[7], ranked[8])) << "a tie";
}

TEST_F(BestRunsTest, TheTableAndTheSessionsLiveInTheDataFolderOfTheBaseDirectoryRules)
{
    struct Case {
        const char* variable;  // XDG_DATA_HOME, or null for unset
        const char* folder;    // where the files go, HOME being /home/player
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/duskdigger"},
        {"", "/home/player/.local/share/duskdigger"},
        {"relative/data", "/home/player/.local/share/duskdigger"},
        {nullptr, "/home/player/.local/share/duskdigger"},
    };
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        if (c.variable)
            setenv("XDG_DATA_HOME", c.variable, 1);
        else
            unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(best_runs_path(), std::string(c.folder) + "/best-runs") << (c.variable ? c.variable : "unset");
        EXPECT_EQ(sessions_folder(), std::string(c.folder) + "/sessions") << (c.variable ? c.variable : "unset");
    }
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(best_runs_path(), "") << "no HOME: no folder";
}

TEST_F(BestRunsTest, ARunEntersAtItsPlaceAndTheFileReadsBackTheSame)
{
    const std::vector<TableRun> before = table_of(BEST_RUNS_KEPT);
    load_best_runs();
    TableRun third = run_of(RUN_GAVE_UP, 4, 7, 175);
    third.recording = "/a path/with spaces.txt";
    third.game = 3;
    EXPECT_EQ(enter_run(third), 3);
    ASSERT_EQ(best_runs.size(), static_cast<size_t>(BEST_RUNS_KEPT));
    EXPECT_EQ(best_runs[2].recording, "/a path/with spaces.txt");
    EXPECT_EQ(best_runs[9].distance, 110) << "the worst run left the table";
    std::vector<TableRun> read_back;
    ASSERT_TRUE(read_table_text(read_file(table), read_back));
    EXPECT_EQ(table_text(read_back), table_text(best_runs));
    EXPECT_EQ(enter_run(run_of(RUN_CAUGHT, 1, 0, 50)), 0) << "worse than all ten";
    EXPECT_EQ(read_file(table), table_text(best_runs));
}

TEST_F(BestRunsTest, ASaveCutShortAtEveryStepLeavesTheOldTableOrTheNewOneWhole)
{
    for (int step = WRITE_CREATED; step < SAFE_WRITE_STEPS; ++step) {
        SCOPED_TRACE(step);
        table_of(4);
        const std::string old_bytes = read_file(table);
        load_best_runs();
        stop_next_safe_write_after(static_cast<SafeWriteStep>(step));
        testing::internal::CaptureStderr();
        enter_run(run_of(RUN_CROSSED, 3, 0, 0));
        testing::internal::GetCapturedStderr();
        std::vector<TableRun> runs;
        ASSERT_TRUE(read_table_text(read_file(table), runs)) << read_file(table);
        if (step < WRITE_RENAMED) {
            EXPECT_EQ(read_file(table), old_bytes);
        } else {
            ASSERT_EQ(runs.size(), 5u);
            EXPECT_EQ(runs[0].ending, RUN_CROSSED);
        }
        reset_program();
        run_shell("rm -rf '" + folder + "'");
    }
}

TEST_F(BestRunsTest, ADamagedTableIsSetAsideWholeWithOneLineAndANewTableStarts)
{
    table_of(3);
    const std::string good = read_file(table);
    struct Damage {
        const char* kind;
        std::string bytes;
    };
    const Damage damages[] = {
        {"garbage", "lorem ipsum dolor\n"},
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 9)},
        {"a line too long", good + "4 1 caught 1 0 10 10 1 /" + std::string(5000, 'a') + "\n"},
        {"a place out of order", good + "5 1 caught 1 0 10 10 0 -\n"},
        {"an unknown ending", good + "4 1 eaten 1 0 10 10 0 -\n"},
        {"a distance past the cabin", good + "4 1 caught 1 0 1001 10 0 -\n"},
        {"binary", std::string("\0\1\2\3", 4)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        std::string problem;
        ASSERT_TRUE(make_player_folder(folder, problem));
        write_file(table, damage.bytes);
        testing::internal::CaptureStderr();
        load_best_runs();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(best_runs.empty());
        const std::vector<std::string> aside = names_in(folder, "best-runs.damaged");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read_file(folder + "/" + aside[0]), damage.bytes);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(folder + "/" + aside[0]), std::string::npos) << said;
        EXPECT_EQ(enter_run(run_of(RUN_CAUGHT, 1, 0, 10)), 1);
        EXPECT_EQ(names_in(folder, "best-runs.damaged").size(), 1u) << "the new table is good";
        reset_program();
        run_shell("rm -rf '" + folder + "'");
    }
}

TEST_F(BestRunsTest, ARunWhoseRecordingIsGoneSaysSoAndTheOthersShowTheirCommand)
{
    const std::string kept = scratch + "/kept session.txt";
    write_file(kept, "wait 1\n");
    std::vector<TableRun> runs = {run_of(RUN_CROSSED, 3, 1, 0), run_of(RUN_CAUGHT, 2, 0, 400), run_of(RUN_GAVE_UP, 1, 0, 4)};
    runs[0].recording = kept;
    runs[0].game = 2;
    runs[1].recording = scratch + "/gone.txt";
    runs[1].game = 1;
    std::string problem;
    ASSERT_TRUE(make_player_folder(folder, problem));
    write_file(table, table_text(runs));
    setenv("TZ", "UTC", 1);
    load_best_runs();
    ASSERT_EQ(best_runs.size(), 3u);
    EXPECT_FALSE(best_runs[0].recording_missing);
    EXPECT_TRUE(best_runs[1].recording_missing);
    std::ostringstream printed;
    print_best_runs(printed, "/opt/it's here/duskdigger");
    unsetenv("TZ");
    EXPECT_EQ(printed.str(),
              " 1  1970-01-01 00:00  crossed the valley  day 3      1 zombie   100%  '/opt/it'\\''s here/duskdigger' --watch '" +
                  kept + "' --game 2\n"
                  " 2  1970-01-01 00:00  caught by a zombie  day 2      0 zombies   40%  recording missing: " +
                  scratch + "/gone.txt game 1\n"
                            " 3  1970-01-01 00:00  gave up             day 1      0 zombies    0%  not recorded\n");
    reset_best_runs();
    std::ostringstream empty;
    print_best_runs(empty, "duskdigger");
    EXPECT_NE(empty.str().find("No best runs yet"), std::string::npos);
}

// A run whose recording other rules played is marked and not offered to
// watch; a recording of these rules, or one made before recordings named
// their version, is offered.
TEST_F(BestRunsTest, ARunRecordedByOtherRulesSaysSoAndIsNotOffered)
{
    const std::string rules = std::to_string(RULES_VERSION);
    const std::string newer = scratch + "/newer.txt";
    const std::string ours = scratch + "/ours.txt";
    const std::string before = scratch + "/before.txt";
    write_file(newer, "# duskdigger recording 1 rules " + std::to_string(RULES_VERSION + 1) + "\nwait 1\n");
    write_file(ours, "# duskdigger recording " + std::to_string(RECORDING_FORMAT) + " rules " + rules + "\nwait 1\n");
    write_file(before, "# Dusk Digger recording: a replay script\nwait 1\n");
    std::vector<TableRun> runs = {run_of(RUN_CROSSED, 3, 1, 0), run_of(RUN_CAUGHT, 2, 0, 400),
                                  run_of(RUN_GAVE_UP, 1, 0, 4)};
    const std::string* const recordings[] = {&newer, &ours, &before};
    for (size_t r = 0; r < runs.size(); ++r) {
        runs[r].recording = *recordings[r];
        runs[r].game = 1;
    }
    std::string problem;
    ASSERT_TRUE(make_player_folder(folder, problem));
    write_file(table, table_text(runs));
    load_best_runs();
    ASSERT_EQ(best_runs.size(), 3u);
    std::ostringstream printed;
    print_best_runs(printed, "duskdigger");
    std::vector<std::string> lines;
    std::istringstream listing(printed.str());
    for (std::string line; std::getline(listing, line);)
        lines.push_back(line.substr(line.find('%') + 3));
    EXPECT_EQ(lines, (std::vector<std::string>{"recorded by another version: " + newer + " game 1",
                                               "duskdigger --watch " + ours + " --game 1",
                                               "duskdigger --watch " + before + " --game 1"}));
}

// A path holding bytes a terminal would act on is printed escaped: in the
// command as the shell's $'...' word, which the shell turns back into the path.
TEST_F(BestRunsTest, PathsATerminalWouldActOnArePrintedEscapedAndStillRun)
{
    const std::string kept = scratch + "/kept \x1b[2J\xff's.txt";
    write_file(kept, "wait 1\n");
    std::vector<TableRun> runs = {run_of(RUN_CROSSED, 3, 1, 0), run_of(RUN_CAUGHT, 2, 0, 400)};
    runs[0].recording = kept;
    runs[0].game = 1;
    runs[1].recording = scratch + "/gone\x1b]0;title\x07.txt";
    runs[1].game = 1;
    std::string problem;
    ASSERT_TRUE(make_player_folder(folder, problem));
    write_file(table, table_text(runs));
    load_best_runs();
    std::ostringstream printed;
    print_best_runs(printed, "/opt/dusk\tdigger");
    const std::string word = "$'" + scratch + "/kept \\e[2J\\xFF\\'s.txt'";
    const std::string lines = printed.str();
    EXPECT_NE(lines.find("$'/opt/dusk\\tdigger' --watch " + word + " --game 1\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("recording missing: " + scratch + "/gone\\e]0;title\\x07.txt game 1\n"), std::string::npos)
        << lines;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](char c) { return c != '\n' && (c & 0xE0) == 0; }), 0)
        << "a control character reached the terminal";
    const std::string back = scratch + "/back.txt";
    ASSERT_EQ(std::system(("bash -c \"printf %s " + word + " >'" + back + "'\"").c_str()), 0);
    EXPECT_TRUE(read_file(back) == kept) << read_file(back);
}

// What the table's folder holds, and when each of it last changed.
struct FolderState {
    bool exists;
    std::vector<std::string> names;
    std::string table_bytes;
    long long folder_changed, table_changed;  // nanoseconds
    bool operator==(const FolderState& other) const
    {
        return exists == other.exists && names == other.names && table_bytes == other.table_bytes &&
               folder_changed == other.folder_changed && table_changed == other.table_changed;
    }
};

long long changed_at(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
        return -1;
    return status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
}

FolderState state_of(const std::string& folder, const std::string& table)
{
    return {access(folder.c_str(), F_OK) == 0, names_in(folder, ""), read_file(table), changed_at(folder),
            changed_at(table)};
}

// --best only looks: whatever the data folder holds, it makes, locks, clears
// and moves nothing, and a table on a folder it may not write is shown. A
// damaged table is said and left where it is for the game's next start.
TEST_F(BestRunsTest, BestLooksAtTheTableAndChangesNothing)
{
    enum Holds { NO_FOLDER, A_TABLE, A_DAMAGED_TABLE };
    struct Case {
        const char* what;
        Holds holds;
        bool read_only;  // the folder and the table, and --best run as a player without root's rights
        const char* printed;
        const char* said;
    } cases[] = {
        {"no data folder", NO_FOLDER, false, "No best runs yet", ""},
        {"a table", A_TABLE, false, "crossed the valley", ""},
        {"a table on a read-only folder", A_TABLE, true, "crossed the valley", ""},
        {"a damaged table", A_DAMAGED_TABLE, false, "No best runs yet", "cannot be read: it is left as it is"},
        {"a damaged table on a read-only folder", A_DAMAGED_TABLE, true, "No best runs yet",
         "cannot be read: it is left as it is"},
    };
    const std::vector<TableRun> runs = {run_of(RUN_CROSSED, 3, 1, 0), run_of(RUN_CAUGHT, 2, 0, 400)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_shell("chmod -R u+w '" + scratch + "' 2>/dev/null; rm -rf '" + scratch + "/data'");
        std::string problem;
        if (c.holds != NO_FOLDER) {
            ASSERT_TRUE(make_player_folder(folder, problem)) << problem;
            write_file(table, table_text(runs) + (c.holds == A_DAMAGED_TABLE ? "garbage\n" : ""));
            // A write cut short long ago: the game's start clears it, a look leaves it.
            write_file(table + ".new-a1B2c3", "half");
            const timeval long_ago[2] = {{1000000000, 0}, {1000000000, 0}};
            utimes((table + ".new-a1B2c3").c_str(), long_ago);
        }
        if (c.read_only)
            run_shell("chmod a+x '" + scratch + "' && chmod -R a+rX,a-w '" + scratch + "/data'");
        const FolderState before = state_of(folder, table);

        const std::string out = scratch + "/out.txt", err = scratch + "/err.txt";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
                _exit(126);
            // As root the folder could be written after all: a player's own account.
            if (c.read_only && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(126);
            unsetenv("DISPLAY");
            execl(GAME_BINARY, GAME_BINARY, "--best", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string printed = read_file(out), said = read_file(err);
        EXPECT_NE(printed.find(c.printed), std::string::npos) << printed;
        if (c.holds == A_TABLE) {
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
        }
        if (c.said[0]) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        EXPECT_TRUE(state_of(folder, table) == before) << "the folder holds now:\n" << folder_listing(folder);
        EXPECT_EQ(access((scratch + "/data").c_str(), F_OK) == 0, c.holds != NO_FOLDER) << "a folder was made";
    }
    run_shell("chmod -R u+w '" + scratch + "'");
}

// Each copy enters its runs as fast as it can, each run its own distance:
// whatever the interleaving, the table ends with the ten best of them all.
TEST_F(BestRunsTest, CopiesWritingAtOnceLoseNoneOfEachOthersRuns)
{
    constexpr int COPIES = 4, RUNS_EACH = 30;
    std::vector<pid_t> copies;
    for (int c = 0; c < COPIES; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            load_best_runs();
            for (int r = 0; r < RUNS_EACH; ++r)
                enter_run(run_of(RUN_CAUGHT, 1, c, (r * 37 % RUNS_EACH) * COPIES + c, 1000, r));
            _exit(0);
        }
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    load_best_runs();
    ASSERT_EQ(best_runs.size(), static_cast<size_t>(BEST_RUNS_KEPT));
    for (int place = 0; place < BEST_RUNS_KEPT; ++place)
        EXPECT_EQ(best_runs[place].distance, COPIES * RUNS_EACH - 1 - place) << "place " << place + 1;
}

TEST_F(BestRunsTest, ASessionKeepsItsRecordingAndPrunesOldOnesButThoseHoldingABestRun)
{
    const std::string sessions = folder + "/sessions";
    std::string problem;
    ASSERT_TRUE(make_player_folder(sessions, problem));
    std::vector<std::string> old;
    for (int s = 1; s <= 8; ++s) {
        old.push_back(sessions + "/session-2026010" + std::to_string(s) + "-120000-1.txt");
        write_file(old.back(), "wait 1\n");
    }
    write_file(sessions + "/notes.txt", "the player's own\n");
    std::vector<TableRun> runs = {run_of(RUN_CAUGHT, 1, 0, 10)};
    runs[0].recording = old[0];
    runs[0].game = 1;
    write_file(table, table_text(runs));

    start_keeping_session("/home/player/mine.txt");
    const std::string kept = session_recording();
    EXPECT_EQ(kept.compare(0, sessions.size() + 9, sessions + "/session-"), 0) << kept;
    const std::vector<std::string> left = names_in(sessions, "");
    const std::vector<std::string> expected = {".", "..", "notes.txt", "session-20260101-120000-1.txt",
                                               "session-20260105-120000-1.txt", "session-20260106-120000-1.txt",
                                               "session-20260107-120000-1.txt", "session-20260108-120000-1.txt",
                                               kept.substr(sessions.size() + 1)};
    EXPECT_EQ(left, expected);

    reset_program();
    keep_sessions(false);
    start_keeping_session("/home/player/mine.txt");
    EXPECT_EQ(session_recording(), "/home/player/mine.txt") << "the player's own recording when none is kept";
}

// The best run's recording is the oldest of eight. A damaged table says
// nothing of which recordings hold best runs: that start prunes none, and
// later starts keep every recording the table set aside names.
TEST_F(BestRunsTest, ADamagedTableLosesNoRecordingItNames)
{
    const std::string sessions = sessions_with({"session-20260101-120000-1.txt", "session-20260102-120000-1.txt",
                                                "session-20260103-120000-1.txt", "session-20260104-120000-1.txt",
                                                "session-20260105-120000-1.txt", "session-20260106-120000-1.txt",
                                                "session-20260107-120000-1.txt"});
    std::vector<TableRun> runs = {run_of(RUN_CAUGHT, 1, 0, 10)};
    runs[0].recording = scratch + "/data/./duskdigger/sessions/session-20260101-120000-1.txt";  // spelled otherwise
    runs[0].game = 1;
    write_file(table, table_text(runs) + "a line appended by hand\n");

    start_another_copy();
    std::vector<std::string> left = names_in(sessions, "session-");
    EXPECT_EQ(left.size(), 8u) << "nothing pruned after a damaged table";
    ASSERT_EQ(names_in(folder, "best-runs.damaged-").size(), 1u);

    for (int start = 0; start < 3; ++start)
        start_another_copy();
    left = names_in(sessions, "session-");
    ASSERT_EQ(left.size(), 6u) << "the five newest and the one the table set aside names";
    EXPECT_EQ(left[0], "session-20260101-120000-1.txt");
    EXPECT_EQ(left[1], "session-20260107-120000-1.txt");
}

// A table reached through a link whose file is not there (a drive not
// mounted) says nothing of the best runs either: nothing is pruned.
TEST_F(BestRunsTest, ATableOutOfReachPrunesNothing)
{
    const std::string sessions = sessions_with({"session-20260101-120000-1.txt", "session-20260102-120000-1.txt",
                                                "session-20260103-120000-1.txt", "session-20260104-120000-1.txt",
                                                "session-20260105-120000-1.txt", "session-20260106-120000-1.txt"});
    ASSERT_EQ(symlink("/nonexistent/drive/best-runs", table.c_str()), 0);
    start_another_copy();
    start_another_copy();
    EXPECT_EQ(names_in(sessions, "session-").size(), 8u);
}

// A clock set back names the new session before the old ones: it sorts
// oldest, yet while it is written neither this copy nor another prunes it,
// and the game played lands in the table with its recording.
TEST_F(BestRunsTest, AClockSetBackNeverLosesTheGameBeingPlayed)
{
    build_world_layers();
    const std::string sessions =
        sessions_with({"session-20300101-120000-1.txt", "session-20300102-120000-1.txt",
                       "session-20300103-120000-1.txt", "session-20300104-120000-1.txt",
                       "session-20300105-120000-1.txt", "session-20300106-120000-1.txt",
                       "session-20000101-120000-2.txt"});
    // Another copy of the game, started in 2000, still writing its session.
    const int other_copy = open((sessions + "/session-20000101-120000-2.txt").c_str(), O_RDONLY);
    ASSERT_EQ(flock(other_copy, LOCK_EX), 0);

    start_keeping_session("");
    load_best_runs();
    const std::string kept = session_recording();
    ASSERT_FALSE(kept.empty());
    start_another_copy();
    EXPECT_EQ(access(kept.c_str(), F_OK), 0) << "the session being written was pruned";
    EXPECT_EQ(access((sessions + "/session-20000101-120000-2.txt").c_str(), F_OK), 0) << "another copy's too";
    EXPECT_EQ(names_in(sessions, "session-2030").size(), 5u) << "the five newest of the rest stay";
    close(other_copy);

    start_recorded_game();
    play_passes(30, {KEY_RIGHT});
    play_passes(8, {KEY_ESC});
    record_game_end();
    game_end_cause = END_ESC;
    game.day_number = 2;  // a second day reached: no empty game, a run for the table
    EXPECT_EQ(enter_run(finished_run()), 1);
    finish_recording();
    start_another_copy();
    load_best_runs();
    std::ostringstream listed;
    print_best_runs(listed, "duskdigger");
    EXPECT_NE(listed.str().find("duskdigger --watch " + kept + " --game 1"), std::string::npos) << listed.str();
    EXPECT_EQ(listed.str().find("missing"), std::string::npos) << listed.str();
}

// Where hard links are refused the damaged table is copied aside and a new
// one started; where the copy fails too, the table is left as it is and
// never written over in this run.
TEST_F(BestRunsTest, ATableThatCannotBeKeptAsideIsNeverWrittenOver)
{
    const std::string damaged = table_text({run_of(RUN_CAUGHT, 1, 0, 10)}) + "garbage\n";
    for (const bool copy_fails : {false, true}) {
        SCOPED_TRACE(copy_fails ? "no copy either" : "a copy");
        std::string problem;
        ASSERT_TRUE(make_player_folder(folder, problem));
        write_file(table, damaged);
        refuse_hard_links(EPERM);
        fill_disk_after(copy_fails ? folder + "/best-runs.damaged-" : "", 0);
        testing::internal::CaptureStderr();
        load_best_runs();
        const int place = enter_run(run_of(RUN_CROSSED, 1, 0, 0));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        const std::vector<std::string> aside = names_in(folder, "best-runs.damaged-");
        if (copy_fails) {
            EXPECT_NE(said.find("nor kept aside (the disk is full)"), std::string::npos) << said;
            EXPECT_EQ(place, 0);
            EXPECT_EQ(read_file(table), damaged);
            EXPECT_TRUE(aside.empty()) << "a copy cut short is not left behind";
        } else {
            EXPECT_EQ(place, 1);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(read_file(folder + "/" + aside[0]), damaged);
        }
        reset_program();
        run_shell("rm -rf '" + folder + "'");
    }
}

// A recording that can take no more stops at its last whole line (a gap
// would replay as another game), says so once, and the table names it for
// no later game; one that took nothing is not left empty.
TEST_F(BestRunsTest, AFullDiskStopsARecordingAtItsLastWholeLine)
{
    build_world_layers();
    start_keeping_session("");
    const std::string kept = session_recording();
    start_recorded_game();
    play_passes(60, {KEY_RIGHT});  // a second of passes: written out
    const std::string written = read_file(kept);
    ASSERT_NE(written.find("hold 60 RIGHT\n"), std::string::npos) << written;
    fill_disk_after(kept, 5);
    testing::internal::CaptureStderr();
    play_passes(60, {KEY_LEFT});
    play_passes(60);
    record_game_end();
    finish_recording();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_file(kept), written);
    EXPECT_EQ(said, "duskdigger: the recording " + kept +
                        " stops here (the disk is full): it ends at its last whole line\n");
    EXPECT_EQ(session_recording(), "") << "the game is not all in it";

    reset_program();
    const std::string mine = scratch + "/mine.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(mine.c_str(), problem)) << problem;
    fill_disk_after(mine, 0);
    testing::internal::CaptureStderr();
    start_recorded_game();
    play_passes(60);
    const std::string said_again = testing::internal::GetCapturedStderr();
    EXPECT_NE(access(mine.c_str(), F_OK), 0) << "an empty recording is left";
    EXPECT_EQ(said_again, "duskdigger: the recording " + mine + " is not made (the disk is full)\n");
}

TEST_F(BestRunsTest, AFolderThatCannotBeMadeIsSaidOnceAndTheGamePlaysOn)
{
    write_file(scratch + "/data", "a file where the folder should be\n");
    testing::internal::CaptureStderr();
    start_keeping_session("");
    load_best_runs();
    EXPECT_EQ(enter_run(run_of(RUN_CAUGHT, 1, 0, 10)), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("not kept"), std::string::npos) << said;
    EXPECT_EQ(session_recording(), "");
}

TEST_F(BestRunsTest, AFinishedGameIsTheShareOfTheWayItsFarthestPointReached)
{
    struct Case {
        GameEndCause cause;
        int32_t farthest_step;  // pixels right of the start at the farthest, the hero then walking back
        RunEnding ending;
        int distance;
    };
    const Case cases[] = {
        {END_DEATH, 3464, RUN_CAUGHT, 500},
        {END_ESC, 0, RUN_GAVE_UP, 0},
        {END_ESC, -300, RUN_GAVE_UP, 0},  // only left of the start
        {END_DEATH, WINNING_LINE_X, RUN_CAUGHT, 999},  // past the line without crossing it counts short of the cabin
        {END_WIN, 6929, RUN_CROSSED, 1000},
    };
    for (const Case& c : cases) {
        start_game();
        start_game_summary();
        const int32_t start_camera = game.camera_x;
        game.camera_x = start_camera + c.farthest_step;
        note_pass_played();
        game.camera_x = start_camera;
        note_pass_played();
        game.day_number = 4;
        game.kills = 9;
        game_end_cause = c.cause;
        const TableRun run = finished_run();
        EXPECT_EQ(run.ending, c.ending) << c.farthest_step;
        EXPECT_EQ(run.distance, c.distance) << c.farthest_step;
        EXPECT_EQ(run.passes, 2);
        EXPECT_EQ(run.day, 4);
        EXPECT_EQ(run.kills, 9);
    }
}

// Keys pressed in its first two seconds do not end it; one after does, and
// without any it ends after ten. ENTER, or the pad's A, asks to play again;
// any other key goes to the title.
TEST_F(BestRunsTest, TheSummaryStaysTwoSecondsThenUntilAKeyOrTenSeconds)
{
    struct Case {
        int press_tick;  // ticks after the summary appears; -1 for none
        int scancode;    // the key pressed; 0 for the pad's A
        int lasts;       // ticks it stays
        bool again;      // the player plays again at once
    };
    const Case cases[] = {{-1, KEY_A, SUMMARY_MOST_TICKS, false},
                          {30, KEY_A, SUMMARY_MOST_TICKS, false},
                          {0, KEY_ENTER, SUMMARY_MOST_TICKS, false},
                          {200, KEY_A, 201, false},
                          {SUMMARY_LEAST_TICKS, KEY_A, SUMMARY_LEAST_TICKS + 1, false},
                          {200, KEY_ENTER, 201, true},
                          {200, KEY_ENTER_PAD, 201, true},
                          {200, KEY_ESC, 201, false},
                          {200, 0, 201, true}};
    static int first_tick;
    static const Case* now;
    static HeldInput pad_a;
    pad_a.pad.held[PAD_A] = true;
    for (const Case& c : cases) {
        start_game();
        first_tick = game.tick_count;
        now = &c;
        virtual_tick_hook = [] {
            if (game.tick_count - first_tick != now->press_tick)
                return;
            if (now->scancode)
                simulate_keypress(now->scancode << 8);
            else
                drive_input_from(&pad_a);
        };
        const bool again = show_game_summary(run_of(RUN_CAUGHT, 2, 1, 500), 3);
        virtual_tick_hook = nullptr;
        drive_input_from(nullptr);
        EXPECT_EQ(game.tick_count - first_tick, c.lasts) << "key " << c.scancode << " at " << c.press_tick;
        EXPECT_EQ(again, c.again) << "key " << c.scancode << " at " << c.press_tick;
    }
    // Its panel is drawn over the game's last picture, the rest of it left alone.
    const int panel_x = (SCREEN_WIDTH - 480) / 2, panel_y = (SCREEN_HEIGHT - 232) / 2;
    EXPECT_EQ(getpixel(back_buffer, panel_x + 8, panel_y + 200), getpixel(summary_image, 8, 200));
}

// A game given up on day 1 short of a hundredth of the way is no run, however
// many zombies the night's bombs destroyed: not even an empty table takes it.
// A second day, a hundredth of the way or a game that did not end with ESC
// each make it one.
TEST_F(BestRunsTest, AnEmptyGameIsNoBestRun)
{
    struct Case {
        TableRun run;
        int place;
    };
    const Case cases[] = {
        {run_of(RUN_GAVE_UP, 1, 0, 0), 0},  {run_of(RUN_GAVE_UP, 1, 0, 9), 0},
        {run_of(RUN_GAVE_UP, 1, 0, 10), 1}, {run_of(RUN_GAVE_UP, 1, 3, 0), 0},
        {run_of(RUN_GAVE_UP, 1, 4, 9), 0},  {run_of(RUN_GAVE_UP, 1, 4, 10), 1},
        {run_of(RUN_GAVE_UP, 2, 0, 0), 1},  {run_of(RUN_CAUGHT, 1, 0, 0), 1},
    };
    for (const Case& c : cases) {
        unlink(table.c_str());
        load_best_runs();
        EXPECT_EQ(enter_run(c.run), c.place) << table_text({c.run});
        EXPECT_EQ(access(table.c_str(), F_OK) == 0, c.place > 0) << table_text({c.run});
        EXPECT_EQ(best_runs.size(), static_cast<size_t>(c.place)) << table_text({c.run});
    }
}

TEST(BestRunLine, TheTitleNamesTheBestRunInOneLine)
{
    struct Case {
        TableRun run;
        const char* line;
    };
    const Case cases[] = {
        {run_of(RUN_CROSSED, 3, 40, 0), "BEST RUN: CROSSED THE VALLEY ON DAY 3"},
        {run_of(RUN_CAUGHT, 4, 12, 637), "BEST RUN: 63% OF THE WAY, DAY 4, 12 ZOMBIES"},
        {run_of(RUN_GAVE_UP, 1, 1, 9), "BEST RUN: 0% OF THE WAY, DAY 1, 1 ZOMBIE"},
    };
    char line[96];
    for (const Case& c : cases) {
        best_runs = {c.run, run_of(RUN_CROSSED, 1, 0, 0)};
        describe_best_run(line, sizeof line);
        EXPECT_STREQ(line, c.line);
    }
    reset_best_runs();
    describe_best_run(line, sizeof line);
    EXPECT_STREQ(line, "") << "no line for an empty table";
}

// The kept session goes beside the player's --record file, line for line,
// and the table names the kept one with each game's number in it.
TEST_F(BestRunsTest, TheKeptSessionHoldsTheSameLinesAsThePlayersOwnRecording)
{
    build_world_layers();
    const std::string mine = scratch + "/mine.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(mine.c_str(), problem)) << problem;
    start_keeping_session(mine);
    const std::string kept = session_recording();
    ASSERT_NE(kept, mine);
    for (int number = 1; number <= 2; ++number) {
        start_recorded_game();
        key[KEY_RIGHT] = 1;
        for (int pass = 0; pass < 30 * number; ++pass)
            play_recorded_pass();
        key[KEY_RIGHT] = 0;
        key[KEY_ESC] = 1;
        for (int pass = 0; pass < 20 && play_recorded_pass(); ++pass) {
        }
        key[KEY_ESC] = 0;
        record_game_end();
        game_end_cause = END_ESC;
        const TableRun run = finished_run();
        EXPECT_EQ(run.recording, kept);
        EXPECT_EQ(run.game, number);
    }
    finish_recording();
    const std::string lines = read_file(mine);
    EXPECT_EQ(read_file(kept), lines);
    EXPECT_NE(lines.find("\ngame\n"), std::string::npos) << lines;
    size_t ends = 0;
    for (size_t at = lines.find("# end "); at != std::string::npos; at = lines.find("# end ", at + 1))
        ++ends;
    EXPECT_EQ(ends, 2u) << lines;
}

}  // namespace
