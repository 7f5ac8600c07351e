// Checks every picture and sound file in data/: present, readable by the
// game's loaders (Allegro's load_bitmap and logg_load), big enough for the
// frames the game cuts from it, clean transparency, and audible sound.
//
// Runs with data/ as the working directory. Uses plain Allegro calls only,
// started without a display, so it does not depend on the game's code.
#include <allegro.h>
#include <logg.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// Starts Allegro once for the whole test binary and loads pictures at 32
// bits per pixel; the previous colour depth is restored after each test so
// other tests in the same binary are not affected.
class DataFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!system_driver) {
            ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
        }
    }
    void SetUp() override {
        saved_depth_ = get_color_depth();
        set_color_depth(32);
    }
    void TearDown() override { set_color_depth(saved_depth_); }

    using BitmapPtr = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;
    static BitmapPtr load(const std::string& file) { return BitmapPtr(load_bitmap(file.c_str(), nullptr), destroy_bitmap); }

private:
    int saved_depth_ = 8;
};

Rgb pixel(BITMAP* b, int x, int y) {
    int depth = bitmap_color_depth(b), c = getpixel(b, x, y);
    return {getr_depth(depth, c), getg_depth(depth, c), getb_depth(depth, c)};
}

bool is_mask(const Rgb& p) { return p.r == 255 && p.g == 0 && p.b == 255; }
// A pink fringe that masked drawing would not skip.
bool is_near_mask(const Rgb& p) { return !is_mask(p) && p.r > 200 && p.b > 200 && p.g < 60; }

// Counts mask-coloured pixels in a region.
int mask_pixels(BITMAP* b, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) count += is_mask(pixel(b, x, y));
    return count;
}

// ---- Pictures -------------------------------------------------------------

enum class Look {
    SPRITE,      // drawn masked: has transparent and visible pixels
    SCREEN,      // copied plainly over the whole display: no mask colour at all
    BANNER,      // top-left 400 by 300 laid over the game: mostly transparent
    MOUNTAINS,   // transparent sky above, solid at the bottom
};

struct ImageCase {
    const char* file;
    int min_width, min_height;
    Look look;
};

const ImageCase IMAGES[] = {
    {"tiles.bmp", 5120, 32, Look::SPRITE},        {"hero.bmp", 1024, 32, Look::SPRITE},
    {"zombie.bmp", 4352, 32, Look::SPRITE},       {"zombieextra.bmp", 512, 128, Look::SPRITE},
    {"explosion.bmp", 512, 64, Look::SPRITE},     {"cloud1.bmp", 16, 8, Look::SPRITE},
    {"cloud2.bmp", 16, 8, Look::SPRITE},          {"cloud3.bmp", 16, 8, Look::SPRITE},
    {"star1.bmp", 3, 3, Look::SPRITE},            {"star2.bmp", 3, 3, Look::SPRITE},
    {"star3.bmp", 3, 3, Look::SPRITE},            {"qelt.bmp", 400, 300, Look::BANNER},
    {"morning.bmp", 400, 300, Look::BANNER},      {"gettinglate.bmp", 400, 300, Look::BANNER},
    {"paused.bmp", 400, 600, Look::BANNER},
    {"mountain_bg.bmp", 1539, 600, Look::MOUNTAINS}, {"intro.bmp", 800, 600, Look::SCREEN},
    {"intro_keys.bmp", 256, 145, Look::SPRITE},   {"introtext.bmp", 800, 600, Look::SCREEN},
    {"successworld1.bmp", 800, 600, Look::SCREEN}, {"score.bmp", 780, 50, Look::SPRITE},
    {"sun.bmp", 16, 16, Look::SPRITE},            {"moon.bmp", 16, 16, Look::SPRITE},
    {"on.bmp", 8, 8, Look::SPRITE},               {"off.bmp", 8, 8, Look::SPRITE},
    {"introscrolly.bmp", 802, 16, Look::SPRITE},  {"version.bmp", 8, 8, Look::SPRITE},
    {"soundoff.bmp", 8, 8, Look::SPRITE},
    {"lettering.bmp", 1560, 130, Look::SPRITE},    {"summary.bmp", 480, 272, Look::SPRITE},
    {"bestruns.bmp", 800, 632, Look::SPRITE},     {"options.bmp", 800, 670, Look::SPRITE},
    {"controls.bmp", 800, 664, Look::SPRITE},     {"viewer.bmp", 800, 64, Look::SPRITE},
};

TEST_F(DataFiles, EveryPictureLoadsWithItsSizeAndCleanTransparency) {
    for (const ImageCase& c : IMAGES) {
        SCOPED_TRACE(c.file);
        BitmapPtr b = load(c.file);
        ASSERT_NE(b, nullptr) << "missing or unreadable";
        EXPECT_GE(b->w, c.min_width);
        EXPECT_GE(b->h, c.min_height);
        int near_mask = 0;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) near_mask += is_near_mask(pixel(b.get(), x, y));
        EXPECT_EQ(near_mask, 0) << "pixels close to magenta but not exactly 255,0,255";

        const int all = b->w * b->h, masked = mask_pixels(b.get(), 0, 0, b->w, b->h);
        switch (c.look) {
        case Look::SPRITE:
            EXPECT_GT(masked, 0) << "no transparent pixels";
            EXPECT_LT(masked, all) << "nothing visible";
            break;
        case Look::SCREEN:
            EXPECT_EQ(b->w, 800);
            EXPECT_EQ(b->h, 600);
            EXPECT_EQ(masked, 0) << "a screen copied plainly would show magenta";
            break;
        case Look::BANNER: {
            int shown = mask_pixels(b.get(), 0, 0, 400, 300);
            EXPECT_GT(shown, 400 * 300 / 2) << "a banner should let the game show through";
            EXPECT_LT(shown, 400 * 300 - 5000) << "a banner needs big lettering";
            break;
        }
        case Look::MOUNTAINS:
            EXPECT_EQ(mask_pixels(b.get(), 0, 0, b->w, 1), b->w) << "the sky above the ridges must be transparent";
            EXPECT_EQ(mask_pixels(b.get(), 0, b->h - 1, b->w, 1), 0) << "the foot of the mountains must be solid";
            break;
        }
    }
}

TEST_F(DataFiles, TitleBandRepeatsSoItsJumpBackIsSeamless) {
    // The band is drawn 800 wide from a source x that goes back to 0 once it
    // reaches width - 800, so the last 800 columns must repeat the first.
    BitmapPtr b = load("introscrolly.bmp");
    ASSERT_NE(b, nullptr);
    const int period = b->w - 800;
    EXPECT_EQ(period % 2, 0) << "the band moves 2 pixels per frame";
    int differing = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < 800; ++x) {
            Rgb a = pixel(b.get(), x, y), c = pixel(b.get(), x + period, y);
            differing += a.r != c.r || a.g != c.g || a.b != c.b;
        }
    EXPECT_EQ(differing, 0);
}

// The morning banner shows over the sky as the sun rises: a sun of its own
// would make two. Its lettering starts below the strip where one would sit.
TEST_F(DataFiles, TheMorningBannerHasNoSunOfItsOwn) {
    BitmapPtr b = load("morning.bmp");
    ASSERT_NE(b, nullptr);
    int first_opaque_row = b->h;
    for (int y = 0; y < b->h && first_opaque_row == b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            const Rgb p = pixel(b.get(), x, y);
            if (p.r != 255 || p.g != 0 || p.b != 255) {
                first_opaque_row = y;
                break;
            }
        }
    EXPECT_GE(first_opaque_row, 48) << "something is drawn above the lettering";
    EXPECT_LT(first_opaque_row, 100) << "the lettering is missing";
}

// ---- Sprite frames ----------------------------------------------------------

struct FrameCase {
    const char* file;
    int first_x, width, height;
    std::vector<int> frames_in_use;
};

std::vector<int> span(int from, int to, std::vector<int> skip = {}) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k)
        if (std::find(skip.begin(), skip.end(), k) == skip.end()) out.push_back(k);
    return out;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(DataFiles, EveryFrameTheGameDrawsHasAPicture) {
    const std::vector<int> tiles_in_use = joined(
        joined(joined(span(1, 6), span(10, 13)), joined(span(15, 22), {25, 26})),
        joined(joined(span(48, 51), span(57, 60)), joined(span(61, 92, {68}), {97, 98})));
    const FrameCase cases[] = {
        {"tiles.bmp", 0, 32, 32, tiles_in_use},
        {"tiles.bmp", 3072, 32, 32, {0, 1, 2, 16}},  // empty slot, bomb, chilli, cursor
        {"hero.bmp", 0, 32, 32, span(0, 25)},
        {"zombie.bmp", 0, 32, 32, joined(span(0, 29), span(32, 61))},
        {"zombie.bmp", 4096, 32, 32, span(0, 7)},     // craters
        {"zombieextra.bmp", 0, 64, 128, span(0, 5)},  // parachute open, then collapsing
        {"explosion.bmp", 0, 64, 64, span(0, 6)},
    };
    for (const FrameCase& c : cases) {
        BitmapPtr b = load(c.file);
        ASSERT_NE(b, nullptr) << c.file;
        for (int k : c.frames_in_use) {
            SCOPED_TRACE(std::string(c.file) + " frame " + std::to_string(k) + " from x " + std::to_string(c.first_x));
            EXPECT_LT(mask_pixels(b.get(), c.first_x + k * c.width, 0, c.width, c.height), c.width * c.height);
        }
    }
}

TEST_F(DataFiles, DigStagesOpenTheCellMoreAndMore) {
    BitmapPtr b = load("tiles.bmp");
    ASSERT_NE(b, nullptr);
    struct Digging {
        int whole_tile, first_stage;
    };
    for (const Digging d : {Digging{5, 15}, Digging{2, 19}}) {  // earth, then grass
        SCOPED_TRACE(d.first_stage);
        int before = mask_pixels(b.get(), d.whole_tile * 32, 0, 32, 32);
        for (int stage = d.first_stage; stage < d.first_stage + 4; ++stage) {
            int open = mask_pixels(b.get(), stage * 32, 0, 32, 32);
            EXPECT_GT(open, before) << "stage " << stage;
            before = open;
        }
    }
}

// ---- Sounds ---------------------------------------------------------------

struct SoundCase {
    std::string file;
    bool music;
};

std::vector<SoundCase> sound_cases() {
    std::vector<SoundCase> cases = {{"muzak.ogg", true},        {"nighttimemuzak.ogg", true},
                                    {"intromuzak.ogg", true},   {"successworld1muzak.ogg", true},
                                    {"introspeech.ogg", false}, {"yawn.ogg", false},
                                    {"explosion.ogg", false},   {"herodead.ogg", false},
                                    {"click.ogg", false},       {"dig.ogg", false},
                                    {"drop.ogg", false},        {"jumpbig.ogg", false},
                                    {"pickup.ogg", false},      {"zombiescream.ogg", false},
                                    {"zombiechilli.ogg", false}, {"zombiechilliyum.ogg", false},
                                    {"mario.ogg", false}};
    for (int n = 0; n < 12; ++n) cases.push_back({"zombiesound" + std::to_string(n) + ".ogg", false});
    return cases;
}

TEST_F(DataFiles, EverySoundDecodesAndIsClearlyAudible) {
    const std::vector<SoundCase> cases = sound_cases();
    ASSERT_EQ(cases.size(), 29u);
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<SAMPLE, decltype(&destroy_sample)> s(logg_load(c.file.c_str()), destroy_sample);
        ASSERT_NE(s, nullptr) << "missing or undecodable";
        ASSERT_EQ(s->bits, 16);
        const unsigned short* data = static_cast<const unsigned short*>(s->data);
        const long values = static_cast<long>(s->len) * (s->stereo ? 2 : 1);
        int peak = 0;
        for (long i = 0; i < values; ++i) peak = std::max(peak, std::abs(static_cast<int>(data[i]) - 0x8000));
        // Normalised to about -1 dBFS (29200): far above silence, below clipping.
        EXPECT_GT(peak, 16000) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        const double seconds = static_cast<double>(s->len) / s->freq;
        if (c.music) {
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 60.0);
        } else {
            EXPECT_LE(seconds, 6.0) << "effects and voices are short";
        }
    }
}

}  // namespace
