// Hostile data files: every file the game reads, missing, empty, cut short,
// not a picture or a sound at all, or (pictures) far smaller than the game
// draws from it. The game must start, play through a day and a night with a
// full wave and draw every frame, through the replay driver.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "media/images.h"
#include "media/sounds.h"
#include "screens/start_up.h"
#include "session/program_reset.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "world/tile_map.h"
#include "support/files.h"

namespace {

const char* const picture_files[] = {
    "tiles.bmp",      "hero.bmp",      "zombie.bmp",      "zombieextra.bmp", "explosion.bmp",     "cloud1.bmp",
    "cloud2.bmp",     "cloud3.bmp",    "star1.bmp",       "star2.bmp",       "star3.bmp",         "qelt.bmp",
    "morning.bmp",    "gettinglate.bmp", "mountain_bg.bmp", "intro.bmp",      "intro_keys.bmp",    "introtext.bmp",
    "successworld1.bmp", "score.bmp",  "sun.bmp",         "moon.bmp",        "on.bmp",            "off.bmp",
    "introscrolly.bmp", "version.bmp", "paused.bmp", "soundoff.bmp", "lettering.bmp", "summary.bmp",
    "bestruns.bmp",   "options.bmp",   "controls.bmp",
};

std::vector<std::string> data_files()
{
    std::vector<std::string> files(std::begin(picture_files), std::end(picture_files));
    for (const Sound* sound : sound_catalogue)
        files.push_back(sound->file);
    return files;
}

// Morning with its banner, a walk, the dig, the menu, the late banners, then
// a night of 128 zombies that brings growls, blasts and the hero's end.
const char* const script =
    "hold 40 RIGHT\nhold 20 DOWN\nhold 20 SPACE\nhold 8 RIGHT\nhold 8 SPACE\nhold 10 UP\n"
    "set day_clock 6600\nwait 3\nset day_clock 7800\nwait 3\n"
    "set day_number 30\nset day_clock 8120\nwait 240\n";
constexpr size_t SCRIPT_FRAMES = 40 + 20 + 20 + 8 + 8 + 10 + 3 + 3 + 240;

enum Damage { MISSING, EMPTY, CUT_SHORT, NOT_A_FILE_OF_ITS_KIND, TINY_PICTURE };
const char* const damage_names[] = {"missing", "empty", "cut short", "not a picture or sound", "tiny picture"};

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder holding every data file (as links to the real ones) but `broken`,
// which is damaged as asked.
std::string folder_with(const std::string& broken, Damage damage)
{
    const std::string folder = make_temp_dir();
    for (const std::string& file : data_files()) {
        if (file != broken) {
            EXPECT_EQ(symlink((std::string(DATA_DIR) + "/" + file).c_str(), (folder + "/" + file).c_str()), 0);
        }
    }
    const std::string target = folder + "/" + broken;
    const std::string original = read_bytes(std::string(DATA_DIR) + "/" + broken);
    std::ofstream out(target, std::ios::binary);
    switch (damage) {
    case MISSING: out.close(); std::remove(target.c_str()); break;
    case EMPTY: break;
    case CUT_SHORT: out << original.substr(0, original.size() / 2); break;
    case NOT_A_FILE_OF_ITS_KIND:
        for (int line = 0; line < 200; ++line)
            out << "This is not what the game expected here.\n";
        break;
    case TINY_PICTURE: {
        out.close();
        start_headless_once();
        BITMAP* tiny = create_bitmap(7, 5);
        clear_to_color(tiny, makecol(90, 30, 160));
        EXPECT_EQ(save_bmp(target.c_str(), tiny, nullptr), 0);
        destroy_bitmap(tiny);
        break;
    }
    }
    return folder;
}

class HostileData : public ::testing::TestWithParam<std::string> {};

TEST_P(HostileData, TheGameStartsPlaysAndDrawsWithTheFileDamaged)
{
    const std::string& file = GetParam();
    const bool picture = file.size() > 4 && file.compare(file.size() - 4, 4, ".bmp") == 0;
    for (Damage damage : {MISSING, EMPTY, CUT_SHORT, NOT_A_FILE_OF_ITS_KIND, TINY_PICTURE}) {
        if (damage == TINY_PICTURE && !picture)
            continue;
        const std::string folder = folder_with(file, damage);
        const std::string dump = folder + "/last.bmp";
        const ReplayRun run = run_replay(std::string(script) + "dump " + dump + "\n", "--zombies --every 10", folder);
        EXPECT_EQ(run.exit_code, 0) << file << " " << damage_names[damage] << ": " << run.errors;
        ASSERT_FALSE(run.lines.empty()) << file << " " << damage_names[damage];
        // Every frame ran: the script's end, or the hero caught in the night and the game over.
        const std::string& last = run.lines.back();
        const bool over = last.find("\"game_over\"") != std::string::npos;
        EXPECT_TRUE(over || run.lines.size() == SCRIPT_FRAMES / 10) << file << " " << damage_names[damage];
        struct stat dumped {};
        EXPECT_TRUE(over || stat(dump.c_str(), &dumped) == 0) << file << " " << damage_names[damage];
        run_shell("rm -rf '" + folder + "'");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, HostileData, ::testing::ValuesIn(data_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// What a start-up leaves: every picture's size and pixels, the world layers
// with the map they were drawn from, and each sound's length.
std::string loaded_program()
{
    std::ostringstream out;
    const auto add = [&out](BITMAP* picture) {
        out << picture->w << "x" << picture->h << ":";
        for (int y = 0; y < picture->h; ++y)
            out << std::hash<std::string_view>()(
                std::string_view(reinterpret_cast<const char*>(picture->line[y]), picture->w * 4u));
        out << "\n";
    };
    for (BITMAP* picture : {title_image, title_keys_image, title_scroll_image, story_on_image, story_off_image,
                            version_image, story_image, success_image, mountain_image, sun_image, moon_image,
                            morning_banner, score_panel_image, level_layer, backdrop_layer})
        add(picture);
    for (BITMAP* picture : tile_images)
        add(picture);
    for (BITMAP* picture : zombie_images_mirrored)
        add(picture);
    for (int32_t code : tile_map)
        out << code << ",";
    for (const Sound* sound : sound_catalogue)
        out << sound->file << "=" << (sound->sample ? static_cast<long>(sound->sample.load()->len) : -1L) << "\n";
    return out.str();
}

// The title's files first and the rest on another thread load the same
// program as everything at once, with files of either half damaged.
TEST(StartInTheBackground, LoadsWhatLoadingAtOnceLoads)
{
    start_headless_once();
    const struct {
        const char* file;
        Damage damage;
    } cases[] = {
        {"version.bmp", CUT_SHORT},           {"intro.bmp", MISSING},      {"tiles.bmp", NOT_A_FILE_OF_ITS_KIND},
        {"introspeech.ogg", EMPTY},           {"muzak.ogg", CUT_SHORT},    {"intromuzak.ogg", MISSING},
    };
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    SavedRandom start;  // the world's chance as a program's start finds it
    save_random(start);
    for (const auto& c : cases) {
        const std::string folder = folder_with(c.file, c.damage);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        reset_program();
        restore_random(start);
        start_loading();
        finish_loading();
        const std::string in_the_background = loaded_program();
        reset_program();
        restore_random(start);
        load_everything();
        EXPECT_EQ(loaded_program(), in_the_background) << c.file << " " << damage_names[c.damage];
        ASSERT_EQ(chdir(here), 0);
        run_shell("rm -rf '" + folder + "'");
    }
}

}  // namespace
