// The player's files: the folders the base-directory rules give, safe writes and damaged files set aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/player_files.h"
#include "support/files.h"
#include "support/scratch_home.h"
#include "support/system_calls.h"

namespace {

// A scratch folder, and HOME and the XDG variables as a test sets them, all
// given back afterwards.
class PlayerFilesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        stop_next_safe_write_after(SAFE_WRITE_STEPS);
        refuse_hard_links(0);
        fill_disk_after("", 0);
    }

    static void write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path) << bytes;
    }

    ScratchHome home{"files"};
    const std::string scratch = home.path();
};

TEST_F(PlayerFilesTest, FoldersFollowTheBaseDirectoryRules)
{
    struct Case {
        const char* variable;  // nullptr: unset
        const char* home;
        const char* config;    // expected folders
        const char* data;
    } cases[] = {
        {"/x/conf", "/home/p", "/x/conf/duskdigger", "/x/conf/duskdigger"},
        {nullptr, "/home/p", "/home/p/.config/duskdigger", "/home/p/.local/share/duskdigger"},
        {"", "/home/p", "/home/p/.config/duskdigger", "/home/p/.local/share/duskdigger"},
        {"relative/conf", "/home/p", "/home/p/.config/duskdigger", "/home/p/.local/share/duskdigger"},
        {nullptr, "", "", ""},
        {nullptr, "not/absolute", "", ""},
        {"/x/conf", "", "/x/conf/duskdigger", "/x/conf/duskdigger"},
    };
    for (const Case& c : cases) {
        setenv("HOME", c.home, 1);
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (c.variable)
                setenv(name, c.variable, 1);
            else
                unsetenv(name);
        }
        SCOPED_TRACE(std::string("variable ") + (c.variable ? c.variable : "(unset)") + ", HOME " + c.home);
        EXPECT_EQ(player_folder(CONFIG_FOLDER), c.config);
        EXPECT_EQ(player_folder(DATA_FOLDER), c.data);
    }
}

TEST_F(PlayerFilesTest, FoldersAreMadeWithTheirParentsOrRefusedWithAReason)
{
    std::string problem;
    const std::string deep = scratch + "/a/b/duskdigger";
    ASSERT_TRUE(make_player_folder(deep, problem)) << problem;
    struct stat status = {};
    ASSERT_EQ(stat(deep.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(make_player_folder(deep, problem)) << "an existing folder is fine";

    write(scratch + "/file", "x");
    EXPECT_FALSE(make_player_folder(scratch + "/file", problem));
    EXPECT_NE(problem.find("not a folder"), std::string::npos) << problem;
    EXPECT_FALSE(make_player_folder(scratch + "/file/duskdigger", problem));
    EXPECT_NE(problem.find(scratch + "/file"), std::string::npos) << problem;
    EXPECT_FALSE(make_player_folder("", problem));
}

TEST_F(PlayerFilesTest, AWriteReplacesTheFileWhole)
{
    const std::string path = scratch + "/settings";
    std::string problem;
    ASSERT_TRUE(write_file_safely(path, "first\n", problem)) << problem;
    ASSERT_TRUE(write_file_safely(path, "second\n", problem)) << problem;
    EXPECT_EQ(file_text(path), "second\n");
    EXPECT_EQ(folder_listing(scratch), "settings\n") << "no temporary file is left behind";
    struct stat status = {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_FALSE(write_file_safely(scratch + "/missing/settings", "x", problem));
    EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
}

// Stopped at any step, as a crash or a power cut would stop it, the file is
// whole: old before the rename, new after.
TEST_F(PlayerFilesTest, AWriteStoppedAtAnyStepLeavesAWholeFile)
{
    const std::string path = scratch + "/best-runs";
    for (int step = WRITE_CREATED; step < SAFE_WRITE_STEPS; ++step) {
        SCOPED_TRACE(step);
        write(path, "old table\n");
        std::string problem;
        stop_next_safe_write_after(static_cast<SafeWriteStep>(step));
        EXPECT_FALSE(write_file_safely(path, "new table\n", problem));
        EXPECT_EQ(file_text(path), step == WRITE_RENAMED ? "new table\n" : "old table\n");
        ASSERT_TRUE(write_file_safely(path, "later table\n", problem)) << "the stop is used up: " << problem;
        EXPECT_EQ(file_text(path), "later table\n");
        run_shell("rm -f " + path + ".new-*");
    }
}

// Only a regular file is read, and a large one only so far as to show it is too large.
TEST_F(PlayerFilesTest, ReadingTakesRegularFilesUpToTheirLimit)
{
    write(scratch + "/small", "twelve bytes");
    write(scratch + "/large", std::string(200000, 'x'));
    mkfifo((scratch + "/fifo").c_str(), 0600);
    struct Case {
        const char* name;
        size_t most;
        ReadOutcome outcome;
        size_t size;          // of what was read
        const char* problem;  // a part of it
    } cases[] = {
        {"small", 100, READ_WHOLE, 12, ""},
        {"small", 12, READ_WHOLE, 12, ""},
        {"small", 5, READ_WHOLE, 6, ""},
        {"large", 100000, READ_WHOLE, 100001, ""},
        {"large", SIZE_MAX, READ_WHOLE, 200000, ""},
        {"missing", 100, READ_MISSING, 0, "No such file"},
        {".", 100, READ_FAILED, 0, "it is a folder"},
        {"fifo", 100, READ_FAILED, 0, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.most));
        std::string bytes;
        std::string problem;
        EXPECT_EQ(read_regular_file(scratch + "/" + c.name, c.most, bytes, problem), c.outcome);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(PlayerFilesTest, DamagedFilesAreSetAsideNeverOverOneAnother)
{
    const std::string path = scratch + "/settings";
    std::string first;
    std::string second;
    write(path, "damaged once");
    first = set_aside(path);
    write(path, "damaged twice");
    second = set_aside(path);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.rfind(path + ".damaged-", 0), 0u) << first;
    EXPECT_EQ(file_text(first), "damaged once");
    EXPECT_EQ(file_text(second), "damaged twice");
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "the damaged name is free for a new file";
    EXPECT_EQ(set_aside(scratch + "/no-such-file"), "");
}

// The new file's bytes are on the disk before it replaces the old one, and
// the folder's new name for it after: a power cut at any moment leaves one
// whole file.
TEST_F(PlayerFilesTest, AWriteSyncsTheNewFileThenItsFolder)
{
    const std::string path = scratch + "/settings";
    std::string problem;
    forget_syncs();
    ASSERT_TRUE(write_file_safely(path, "synced\n", problem)) << problem;
    const std::vector<std::string> synced = synced_paths();
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(synced[0].rfind(path + ".new-", 0), 0u) << synced[0];
    EXPECT_EQ(synced[1], scratch);
}

TEST_F(PlayerFilesTest, AFullDiskLeavesTheOldFileWholeAndNoNewOne)
{
    const std::string path = scratch + "/best-runs";
    write(path, "old table\n");
    std::string problem;
    fill_disk_after(path + ".new-", 4);
    EXPECT_FALSE(write_file_safely(path, "a new table longer than four bytes\n", problem));
    EXPECT_EQ(problem, "cannot write " + path + ": the disk is full");
    EXPECT_EQ(file_text(path), "old table\n");
    EXPECT_EQ(folder_listing(scratch), "best-runs\n");
}

// A settings file kept with the player's other dotfiles and linked into the
// configuration folder stays a link, and the file it leads to is written.
TEST_F(PlayerFilesTest, AWriteFollowsALinkToThePlayersOwnFile)
{
    const std::string dotfiles = scratch + "/dotfiles";
    const std::string path = scratch + "/settings";
    mkdir(dotfiles.c_str(), 0700);
    write(dotfiles + "/settings", "old\n");
    ASSERT_EQ(symlink("dotfiles/settings", path.c_str()), 0);
    std::string problem;
    ASSERT_TRUE(write_file_safely(path, "new\n", problem)) << problem;
    struct stat status = {};
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link was replaced by a file";
    EXPECT_EQ(file_text(dotfiles + "/settings"), "new\n");
    EXPECT_EQ(folder_listing(dotfiles), "settings\n");
    EXPECT_EQ(folder_listing(scratch), "dotfiles\nsettings\n");

    const std::string dangling = scratch + "/dangling";
    ASSERT_EQ(symlink("dotfiles/gone", dangling.c_str()), 0);
    EXPECT_FALSE(write_file_safely(dangling, "x\n", problem));
    EXPECT_NE(problem.find(dangling + " is a link that leads to no file"), std::string::npos) << problem;
    EXPECT_EQ(folder_listing(dotfiles), "settings\n") << "nothing made where the link points";
}

// Where the file system refuses hard links, the damaged file is copied aside
// whole before its name is freed; beside a link's target for a link, the
// link left for the write that follows. With no copy possible, it stays.
TEST_F(PlayerFilesTest, SetAsideCopiesWhereHardLinksAreRefused)
{
    for (int error : {EPERM, EXDEV, ENOTSUP}) {
        SCOPED_TRACE(error);
        refuse_hard_links(error);
        const std::string path = scratch + "/settings";
        write(path, "damaged\n");
        const std::string aside = set_aside(path);
        ASSERT_FALSE(aside.empty()) << std::strerror(errno);
        EXPECT_EQ(file_text(aside), "damaged\n");
        EXPECT_NE(access(path.c_str(), F_OK), 0);
        unlink(aside.c_str());
    }

    const std::string dotfiles = scratch + "/dotfiles";
    const std::string linked = scratch + "/linked";
    mkdir(dotfiles.c_str(), 0700);
    write(dotfiles + "/settings", "damaged and linked\n");
    ASSERT_EQ(symlink((dotfiles + "/settings").c_str(), linked.c_str()), 0);
    const std::string aside = set_aside(linked);
    EXPECT_EQ(aside.rfind(dotfiles + "/settings.damaged-", 0), 0u) << aside;
    EXPECT_EQ(file_text(aside), "damaged and linked\n");
    EXPECT_EQ(file_text(linked), "damaged and linked\n") << "the link and its file are left for the write";

    const std::string fifo = scratch + "/fifo";
    mkfifo(fifo.c_str(), 0600);
    EXPECT_EQ(set_aside(fifo), "") << "neither linked nor copied";
    struct stat status = {};
    EXPECT_EQ(stat(fifo.c_str(), &status), 0) << "and left where it was";
}

// What a write cut short left is cleared at the next start, unless it may be
// another copy's write in progress.
TEST_F(PlayerFilesTest, UnfinishedWritesAreClearedOnceAMinuteOld)
{
    const std::string path = scratch + "/settings";
    write(path, "whole\n");
    const char* names[] = {"settings.new-Ab12Cd", "settings.new-young1", "settings.new-toolong",
                           "other.new-Ab12Cd", "settings.damaged-20260101-000000"};
    for (const char* name : names)
        write(scratch + "/" + name, "part");
    const timeval two_minutes_ago[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    for (const char* name : {"settings.new-Ab12Cd", "settings.new-toolong", "other.new-Ab12Cd",
                             "settings.damaged-20260101-000000"})
        utimes((scratch + "/" + name).c_str(), two_minutes_ago);
    clear_unfinished_writes(path);
    EXPECT_EQ(folder_listing(scratch),
              "other.new-Ab12Cd\nsettings\nsettings.damaged-20260101-000000\nsettings.new-toolong\n"
              "settings.new-young1\n");
}

}  // namespace
