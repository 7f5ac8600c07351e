// Hostile pictures and sounds: files made to overrun a careless reader (tests/hostile, made by
// make_hostile.py) and every form the game does not read, each refused with its stand-in and one line.
#include <allegro.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "media/bmp_reader.h"
#include "media/images.h"
#include "media/ogg_reader.h"
#include "media/sounds.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "support/files.h"

namespace {

const std::string hostile_dir = std::string(DATA_DIR) + "/../tests/hostile";

// A game file given a hostile file's bytes, an empty file ("") or a folder ("/").
struct Case {
    const char* hostile;
    const char* game_file;
    const char* reason;  // a part of the line the game writes
};

void place(const std::string& folder, const Case& c)
{
    const std::string target = folder + "/" + c.game_file;
    const std::string hostile = c.hostile;
    if (hostile == "/") {
        ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
        return;
    }
    std::ofstream out(target, std::ios::binary);
    if (!hostile.empty())
        out << std::ifstream(hostile_dir + "/" + hostile, std::ios::binary).rdbuf();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every case has one line of its own, naming its game file and why, and there are no others.
void expect_one_line_each(const std::string& errors, const std::vector<Case>& cases)
{
    const std::vector<std::string> lines = lines_of(errors);
    EXPECT_EQ(lines.size(), cases.size()) << errors;
    for (const Case& c : cases) {
        const std::string start = std::string("duskdigger: ") + c.game_file + " is refused (";
        int found = 0;
        for (const std::string& line : lines)
            found += line.rfind(start, 0) == 0 && line.find(c.reason) != std::string::npos;
        EXPECT_EQ(found, 1) << c.hostile << " as " << c.game_file << " should say " << c.reason << ":\n" << errors;
    }
}

// In a folder holding only the cases' files, the others missing, from data/ again after.
class HostileFolder : public GameTest {
protected:
    std::string folder;
    char here[4096] = {};

    void enter(const std::vector<Case>& cases)
    {
        folder = make_temp_dir();
        for (const Case& c : cases)
            place(folder, c);
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }

    void TearDown() override
    {
        ASSERT_EQ(chdir(here), 0);
        run_shell("rm -rf '" + folder + "'");
    }
};

bool all_transparent(BITMAP* picture)
{
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            if (getpixel(picture, x, y) != MASK_COLOUR)
                return false;
    return true;
}

TEST_F(HostileFolder, EveryPictureNotOfTheGamesFormIsRefusedWithOneLineAndTheStandIn)
{
    const std::vector<Case> cases = {
        {"tall.bmp", "intro.bmp", "top row first"},
        {"rle8_overrun.bmp", "tiles.bmp", "RLE8 compressed"},
        {"rle4_overrun.bmp", "hero.bmp", "RLE4 compressed"},
        {"eight_bit.bmp", "zombie.bmp", "8 bits a pixel"},
        {"one_bit.bmp", "explosion.bmp", "1 bits a pixel"},
        {"sixteen_bit.bmp", "cloud1.bmp", "16 bits a pixel"},
        {"thirty_two_bit.bmp", "cloud2.bmp", "32 bits a pixel"},
        {"bit_fields.bmp", "cloud3.bmp", "bit fields"},
        {"top_down.bmp", "star1.bmp", "top row first"},
        {"os2_header.bmp", "star2.bmp", "header of 12 bytes"},
        {"v5_header.bmp", "star3.bmp", "header of 124 bytes"},
        {"pixels_elsewhere.bmp", "qelt.bmp", "pixels at byte 70"},
        {"no_width.bmp", "morning.bmp", "0 x 2 pixels"},
        {"too_wide.bmp", "gettinglate.bmp", "16385 x 1 pixels"},
        {"cut_short.bmp", "paused.bmp", "cut short: 154 bytes of the 246"},
        {"not_a_bmp.bmp", "mountain_bg.bmp", "not a BMP picture"},
        {"", "sun.bmp", "too short for a BMP picture"},
        {"/", "moon.bmp", "not a file"},
    };
    enter(cases);
    testing::internal::CaptureStderr();
    load_images();
    expect_one_line_each(testing::internal::GetCapturedStderr(), cases);
    for (BITMAP* picture : {title_image, tile_images[5], hero_images[3], zombie_images[9], blast_images[2],
                            cloud1_image, cloud2_image, cloud3_image, star1_image, star2_image, star3_image,
                            late_warning_banner, morning_banner, getting_late_banner, paused_banner, mountain_image,
                            sun_image, moon_image})
        EXPECT_TRUE(all_transparent(picture));
    EXPECT_EQ(title_image->w, 800);
    EXPECT_EQ(mountain_image->w, 1539);
    ASSERT_EQ(chdir(here), 0);
    load_images();
    build_world_layers();
}

// The sound files made to overrun a decoder that trusts their headers. The
// last two promise a length that their pages do not hold, which only the
// decoding finds: the silence read from the headers alone takes them.
const std::vector<Case> sound_cases = {
    {"negative_length.ogg", "click.ogg", "a length of 0 frames"},
    {"many_channels.ogg", "introspeech.ogg", "255 channels, not 1 or 2"},
    {"rate_zero.ogg", "dig.ogg", "not an Ogg Vorbis sound"},
    {"rate_huge.ogg", "drop.ogg", "a rate of 4294967295 frames a second"},
    {"chained.ogg", "yawn.ogg", "2 streams chained"},
    {"", "pickup.ogg", "not an Ogg Vorbis sound"},
    {"/", "mario.ogg", "not a file"},
    {"spliced.ogg", "intromuzak.ogg", "damaged after 772 frames"},
    {"shorter_than_held.ogg", "herodead.ogg", "more frames than the 100 its length says"},
};
constexpr size_t HEADER_CASES = 7;

TEST_F(HostileFolder, EverySoundNotOfTheGamesFormIsRefusedWithOneLineAndNeverPlayed)
{
    SAMPLE* before[SOUND_COUNT];  // whatever this process loaded, put back after
    for (int s = 0; s < SOUND_COUNT; ++s)
        before[s] = sound_catalogue[s]->sample.exchange(nullptr);
    enter(sound_cases);
    for (const bool silent : {false, true}) {
        testing::internal::CaptureStderr();
        if (silent)
            load_silent_sounds();
        else
            load_sounds();
        const size_t count = silent ? HEADER_CASES : sound_cases.size();
        const std::vector<Case> refused(sound_cases.begin(), sound_cases.begin() + count);
        expect_one_line_each(testing::internal::GetCapturedStderr(), refused);
        for (const Case& c : refused)
            for (const Sound* sound : sound_catalogue)
                if (sound->file == std::string(c.game_file)) {
                    EXPECT_EQ(sound->sample, nullptr) << c.game_file;
                }
        for (Sound* sound : sound_catalogue)
            destroy_sample(sound->sample.exchange(nullptr));
    }
    for (int s = 0; s < SOUND_COUNT; ++s)
        sound_catalogue[s]->sample = before[s];
}

// A last page claiming a length far beyond its packets' is not believed:
// the sound is as long as its pages hold, decoded and read from the headers alike.
TEST(HostileSoundFiles, ALengthBeyondThePagesIsNotBelieved)
{
    start_headless_once();
    for (const char* name : {"endless.ogg", "longer_than_held.ogg"}) {
        const std::string file = hostile_dir + "/" + name;
        std::string refusal;
        SAMPLE* decoded = read_ogg(file.c_str(), refusal);
        ASSERT_NE(decoded, nullptr) << name << ": " << refusal;
        SAMPLE* silence = read_ogg_silence(file.c_str(), refusal);
        ASSERT_NE(silence, nullptr) << name << ": " << refusal;
        EXPECT_EQ(decoded->len, silence->len) << name;
        EXPECT_LT(decoded->len, 20000u) << name;
        destroy_sample(decoded);
        destroy_sample(silence);
    }
}

}  // namespace
