// Finding the game's data wherever the program is started: the places looked in, in order, and the first that holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "session/data_folder.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

struct PlacesCase {
    const char* what;
    const char* data_variable;  // $DUSKDIGGER_DATA; null: unset
    const char* working_directory;
    const char* program;
    const char* xdg_data_dirs;  // null: unset
    std::vector<std::string> places;
};

const PlacesCase places_cases[] = {
    {"a build started by its path", nullptr, "/home/p", "/home/p/dd/build-release/duskdigger", nullptr,
     {"/home/p", "/home/p/dd/build-release", "/home/p/dd/build-release/run", "/usr/local/share/duskdigger",
      "/usr/share/duskdigger"}},
    {"the variable first, an empty XDG_DATA_DIRS as unset", "/srv/dd", "/tmp", "/opt/dd/duskdigger", "",
     {"/srv/dd", "/tmp", "/opt/dd", "/opt/dd/run", "/usr/local/share/duskdigger", "/usr/share/duskdigger"}},
    {"installed: the data folder beside the program's", "", "/home/p", "/usr/lib/games/duskdigger/duskdigger",
     "/a:relative::/b",
     {"/home/p", "/usr/lib/games/duskdigger", "/usr/lib/games/duskdigger/run", "/usr/share/games/duskdigger",
      "/a/duskdigger", "/b/duskdigger"}},
    {"each place once, the program's own file unknown", nullptr, "/usr/share/duskdigger", "", "/usr/share",
     {"/usr/share/duskdigger"}},
    {"play.sh's run folder: the program beside its data", nullptr, "/home/p/dd/build-release/run",
     "/home/p/dd/build-release/run/duskdigger", "/x",
     {"/home/p/dd/build-release/run", "/home/p/dd/build-release/run/run", "/x/duskdigger"}},
};

TEST(DataFolder, ThePlacesLookedInComeInTheirOrderEachOnce)
{
    for (const PlacesCase& c : places_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(data_folder_places(c.data_variable, c.working_directory, c.program, c.xdg_data_dirs), c.places);
    }
}

// Only the title's picture marks the data: a folder with every other file
// is passed over, and one whose title picture is damaged is taken.
TEST(DataFolder, TheFirstPlaceHoldingTheTitlesPictureIsTaken)
{
    const std::string root = make_temp_dir();
    const std::string without = root + "/without", damaged = root + "/damaged", whole = root + "/whole";
    run_shell("mkdir -p '" + without + "' '" + damaged + "' '" + whole + "'");
    std::ofstream(without + "/tiles.bmp") << "BM";
    std::ofstream(damaged + "/intro.bmp");
    std::ofstream(whole + "/intro.bmp") << "BM";
    EXPECT_EQ(first_data_folder({root + "/gone", without, damaged, whole}), damaged);
    EXPECT_EQ(first_data_folder({without, whole}), whole);
    EXPECT_EQ(first_data_folder({root + "/gone", without}), "");
    run_shell("rm -rf '" + root + "'");
}

}  // namespace
