// Tests of the command line read in this process: what it refuses, in one line, and what it takes, in either form.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/controls.h"
#include "scripts/recording.h"
#include "session/command_line.h"
#include "support/files.h"
#include "support/scratch_home.h"

namespace {

struct CommandLineRun {
    int code;
    std::string out;
    std::string errors;
};

// `words` after the program's name, every FOLDER in them the scratch folder.
CommandLineRun read_words(const std::vector<std::string>& words, const std::string& folder, ProgramOptions& options)
{
    std::vector<std::string> kept{"duskdigger"};
    for (std::string word : words) {
        for (size_t at = word.find("FOLDER"); at != std::string::npos; at = word.find("FOLDER"))
            word.replace(at, 6, folder);
        kept.push_back(word);
    }
    std::vector<char*> argv;
    for (std::string& word : kept)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    std::ostringstream errors;
    std::streambuf* const was_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const was_errors = std::cerr.rdbuf(errors.rdbuf());
    const int code = read_command_line(static_cast<int>(kept.size()), argv.data(), options);
    std::cout.rdbuf(was_out);
    std::cerr.rdbuf(was_errors);
    return {code, out.str(), errors.str()};
}

class CommandLineWords : public testing::Test {
protected:
    void SetUp() override
    {
        // --best reads the player's table: never the real one.
        setenv("HOME", scratch.path().c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        std::ofstream(scratch.path() + "/two_games.txt") << "wait 1\ngame\nwait 60\n";
        std::ofstream(scratch.path() + "/kept.txt") << "a good run\n";
        ASSERT_EQ(symlink((scratch.path() + "/nowhere").c_str(), (scratch.path() + "/dangling").c_str()), 0);
    }
    void TearDown() override { finish_recording(); }

    CommandLineRun run(const std::vector<std::string>& words) { return read_words(words, scratch.path(), options); }

    ScratchHome scratch{"command-line"};
    ProgramOptions options;
};

// Each refused the same way: exit code 2 and this one line, after "duskdigger: ".
struct Refusal {
    std::vector<std::string> words;
    const char* message;  // FOLDER is the scratch folder
};
const Refusal REFUSALS[] = {
    // Numbers are digits and nothing else.
    {{"--scale", "+2"}, "--scale needs a whole scale from 1 to 16, not '+2'"},
    {{"--scale", " 2"}, "--scale needs a whole scale from 1 to 16, not ' 2'"},
    {{"--scale=2 "}, "--scale needs a whole scale from 1 to 16, not '2 '"},
    {{"--scale", "99999999999999999999"}, "--scale needs a whole scale from 1 to 16, not '99999999999999999999'"},
    {{"--watch", "FOLDER/two_games.txt", "--game", "+2"}, "--game needs a game number from 1, not '+2'"},
    {{"--watch", "FOLDER/two_games.txt", "--at", "-0:05"}, "--at needs a time in seconds or as MM:SS, not '-0:05'"},
    {{"--watch", "FOLDER/two_games.txt", "--at", "0:-5"}, "--at needs a time in seconds or as MM:SS, not '0:-5'"},
    {{"--watch", "FOLDER/two_games.txt", "--at", " 1"}, "--at needs a time in seconds or as MM:SS, not ' 1'"},
    // Each option once, and nothing else on the line.
    {{"--scale", "2", "--scale=3"}, "--scale is given twice"},
    {{"--record", "FOLDER/a.txt", "--record", "FOLDER/b.txt"}, "--record is given twice"},
    {{"-h", "--help"}, "--help is given twice"},
    {{"--window", "--window"}, "--fullscreen and --window choose one, once"},
    {{"--window", "stray"}, "unexpected argument 'stray' (see --help)"},
    {{"--", "--window"}, "unexpected argument '--window' (see --help)"},
    // The whole line is read before any answer is given.
    {{"--best", "--bogus"}, "unknown option '--bogus' (see --help)"},
    {{"--version", "extra"}, "unexpected argument 'extra' (see --help)"},
    {{"--help", "--scale", "2"}, "--help goes alone"},
    {{"-V", "--best"}, "--best goes alone"},
    // Options as getopt reads them.
    {{"--help=yes"}, "--help takes no value"},
    {{"--w"}, "'--w' could be --window or --watch (see --help)"},
    {{"-x"}, "unknown option '-x' (see --help)"},
    {{"--record"}, "--record needs a value"},
    {{"--record="}, "--record needs a value"},
    {{"--record", ""}, "--record needs a value"},
    // A recording is of games played, never of a showing.
    {{"--watch", "FOLDER/two_games.txt", "--record", "FOLDER/new.txt"}, "--record and --watch do not go together"},
    // What a recording's name finds in its folder.
    {{"--record", "FOLDER/dangling"}, "cannot record into FOLDER/dangling: it is a symbolic link to nothing"},
    {{"--record", "FOLDER/kept.txt"}, "cannot record into FOLDER/kept.txt: the file exists already"},
    {{"--record", "FOLDER/"}, "cannot record into FOLDER/: it is a folder"},
    // Names and values reach the terminal escaped.
    {{"--bo\x1b[2Jgus"}, "unknown option '--bo\\e[2Jgus' (see --help)"},
    {{"stray\nline"}, "unexpected argument 'stray\\nline' (see --help)"},
    {{"--scale", "\x1b]0;title\x07"}, "--scale needs a whole scale from 1 to 16, not '\\e]0;title\\x07'"},
    {{"--record", "FOLDER/no\rsuch/run.txt"}, "cannot record into FOLDER/no\\rsuch/run.txt: No such file or directory"},
};

TEST_F(CommandLineWords, EveryRefusalIsOneLineAndCodeTwo)
{
    for (const Refusal& refusal : REFUSALS) {
        options = ProgramOptions();
        const CommandLineRun refused = run(refusal.words);
        std::string expected = std::string("duskdigger: ") + refusal.message + "\n";
        for (size_t at = expected.find("FOLDER"); at != std::string::npos; at = expected.find("FOLDER"))
            expected.replace(at, 6, scratch.path());
        EXPECT_EQ(refused.code, 2) << expected;
        EXPECT_EQ(refused.errors, expected);
        EXPECT_EQ(refused.out, "") << expected;
    }
    EXPECT_EQ(folder_listing(scratch.path()), "dangling\nkept.txt\ntwo_games.txt\n");
}

// Values after the option or after =, and -- before nothing.
TEST_F(CommandLineWords, ValuesAreTakenInEitherForm)
{
    EXPECT_EQ(run({"--scale=16", "--window", "--"}).code, -1);
    EXPECT_EQ(options.scale, 16);
    EXPECT_TRUE(options.window);

    options = ProgramOptions();
    const CommandLineRun watched = run({"--watch=FOLDER/two_games.txt", "--game", "2", "--at=0:01"});
    EXPECT_EQ(watched.code, -1) << watched.errors;
    EXPECT_TRUE(options.watching);
    EXPECT_EQ(options.first_shown_game, 2);
    EXPECT_EQ(options.at_pass, 60);

    options = ProgramOptions();
    const CommandLineRun recorded = run({"--fullscreen", "--record=FOLDER/new.txt"});
    EXPECT_EQ(recorded.code, -1) << recorded.errors;
    EXPECT_EQ(options.record_path, scratch.path() + "/new.txt");
    EXPECT_TRUE(options.full_screen);
}

TEST_F(CommandLineWords, ShortFormsAnswerAsTheLongOnes)
{
    for (const auto& [short_form, long_form] : {std::pair{"-h", "--help"}, std::pair{"-V", "--version"}}) {
        const CommandLineRun short_run = run({short_form});
        const CommandLineRun long_run = run({long_form});
        EXPECT_EQ(short_run.code, 0) << short_form;
        EXPECT_EQ(long_run.code, 0) << long_form;
        EXPECT_EQ(short_run.out, long_run.out);
        EXPECT_NE(short_run.out, "");
    }
}

// The help's list of the keys no player can bind is the list of the keys the
// controls refuse to bind, no more and no fewer.
TEST_F(CommandLineWords, TheHelpNamesEveryKeyThatCannotBeBound)
{
    const std::string help = run({"--help"}).out;
    const std::string before = "where any key but ", after = " can be bound again";
    const size_t start = help.find(before);
    ASSERT_NE(start, std::string::npos) << help;
    const size_t end = help.find(after, start);
    ASSERT_NE(end, std::string::npos) << help;
    std::string list = help.substr(start + before.size(), end - start - before.size());
    for (size_t at = list.find(" and "); at != std::string::npos; at = list.find(" and "))
        list.replace(at, 5, ", ");
    std::set<std::string> listed;
    std::istringstream items(list);
    for (std::string item; std::getline(items, item, ',');)
        listed.insert(item.substr(item.find_first_not_of(' ')));

    std::set<std::string> refused;
    for (int k = GAME_KEY_NONE + 1; k < GAME_KEY_COUNT; ++k) {
        if (key_bindable(k))
            continue;
        const FixedKey* const fixed = std::find_if(fixed_keys, fixed_keys + FIXED_KEY_COUNT,
                                                   [&](const FixedKey& key) { return key.key == k; });
        ASSERT_NE(fixed, fixed_keys + FIXED_KEY_COUNT) << key_name(k) << " is refused but has no word";
        refused.insert(fixed->word);
    }
    EXPECT_EQ(listed, refused) << list;
    EXPECT_EQ(refused.size(), 5u) << "ESC, ENTER, F11, - and =";
}

TEST(Recording, ANameWithNothingInItIsRefused)
{
    std::string problem;
    EXPECT_FALSE(recording_possible("", problem));
    EXPECT_EQ(problem, "cannot record into a file without a name");
    finish_recording();
}

// The tests' working folder, gone back to however a test that leaves it ends.
struct DataFolderAgain {
    char path[PATH_MAX] = "";
    DataFolderAgain() { EXPECT_TRUE(getcwd(path, sizeof path)); }
    ~DataFolderAgain() { EXPECT_EQ(chdir(path), 0); }
};

// A working folder whose path is longer than a path may be: the recording is
// named relative to it on the command line, made once the program has moved
// into its data folder, and lands where it was named all the same.
TEST(Recording, ARelativeNameMeansTheWorkingFolderHoweverLongItsPath)
{
    constexpr size_t DEEP_PATH = 4535;
    const ScratchHome scratch("deep");
    const DataFolderAgain data_folder;
    ASSERT_EQ(chdir(scratch.path().c_str()), 0);
    std::vector<std::string> steps;
    size_t length = scratch.path().size();
    while (length < DEEP_PATH) {
        const std::string step(std::min<size_t>(200, DEEP_PATH - length - 1), 'd');
        ASSERT_EQ(mkdir(step.c_str(), 0700), 0);
        ASSERT_EQ(chdir(step.c_str()), 0);
        steps.push_back(step);
        length += 1 + step.size();
    }
    ASSERT_EQ(length, DEEP_PATH);
    ProgramOptions options;
    const CommandLineRun recorded = read_words({"--record", "deeprec.txt"}, "", options);
    ASSERT_EQ(recorded.code, -1) << recorded.errors;
    ASSERT_EQ(chdir(data_folder.path), 0);
    std::string problem;
    EXPECT_TRUE(start_recording(options.record_path.c_str(), problem)) << problem;
    finish_recording();
    EXPECT_NE(access("deeprec.txt", F_OK), 0) << "the recording landed in the data folder";
    unlink("deeprec.txt");
    int folder = open(scratch.path().c_str(), O_PATH | O_DIRECTORY);
    for (const std::string& step : steps) {
        const int deeper = openat(folder, step.c_str(), O_PATH | O_DIRECTORY);
        close(folder);
        folder = deeper;
    }
    struct stat made;
    EXPECT_EQ(fstatat(folder, "deeprec.txt", &made, 0), 0) << "no recording in the deep working folder";
    EXPECT_TRUE(S_ISREG(made.st_mode));
    close(folder);
}

}  // namespace
