// Tests of image loading: sheets cut into banks, the mirrored copies, and missing or broken files.
#include <allegro.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "media/bmp_reader.h"
#include "media/images.h"
#include "media/sprite_runs.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "support/same_pixels.h"
#include "support/files.h"

namespace {

// The red part, k + 1 for the 160 tiles of the sheet, already differs from tile to tile, so a tile
// cut from the wrong place shows. Tile 136 gives red 137 and green 952 % 200 + 1 = 153.
int colour_of_tile(int k)
{
    return makecol(k % 200 + 1, (k * 7) % 200 + 1, 40);
}

// A folder of small sheets made here: every tile of "tiles.bmp" its own
// colour, an asymmetric hero frame 0, crater pixels in "zombie.bmp".
class SheetTest : public GameTest {
protected:
    // Holds the made sheets and serves as the working folder during a test; TearDown deletes it.
    std::string folder;
    // The working folder found at the start, to which TearDown returns.
    char previous[4096] = {};

    // The sheets must be on disk and the working folder changed before load_images, which then
    // finds these files in place of the game's own.
    void SetUp() override
    {
        GameTest::SetUp();
        folder = make_temp_dir();
        // 160 tiles of 32 pixels make the 5120; the icons reach up to tile 159, so the sheet runs
        // on past tile 127.
        BITMAP* tiles = create_bitmap(5120, 32);
        for (int k = 0; k < 160; ++k)
            rectfill(tiles, k * 32, 0, k * 32 + 31, 31, colour_of_tile(k));
        save_bmp((folder + "/tiles.bmp").c_str(), tiles, nullptr);
        destroy_bitmap(tiles);

        BITMAP* hero = create_bitmap(1024, 32);
        // A new bitmap's pixels are undefined, so the ground is cleared to the mask colour before
        // the two marks are drawn.
        clear_to_color(hero, MASK_COLOUR);
        rectfill(hero, 31, 0, 31, 31, makecol(10, 200, 10));  // rightmost column of frame 0
        rectfill(hero, 0, 0, 3, 3, makecol(200, 10, 10));     // top-left corner of frame 0
        save_bmp((folder + "/hero.bmp").c_str(), hero, nullptr);
        destroy_bitmap(hero);

        // Grey up to x 4095, then 256 pixels of another colour, so a frame cut from the wrong side
        // of x 4096 is told by its colour.
        BITMAP* zombie = create_bitmap(4352, 32);
        clear_to_color(zombie, makecol(90, 90, 90));
        rectfill(zombie, 4096, 0, 4351, 31, makecol(30, 60, 90));
        save_bmp((folder + "/zombie.bmp").c_str(), zombie, nullptr);
        destroy_bitmap(zombie);

        // Taken before the chdir below, or TearDown would have no folder to go back to.
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(folder.c_str()), 0);
        load_images();
    }

    // The pictures are globals that later tests share, so they are loaded again from the former
    // folder, and the world layers are built again after them. The temporary folder goes last,
    // once the process has left it.
    void TearDown() override
    {
        ASSERT_EQ(chdir(previous), 0);
        load_images();
        build_world_layers();
        run_shell("rm -rf '" + folder + "'");
    }
};

// Compares exact pixel values and stops at the first that differs.
bool filled_with(BITMAP* bitmap, int colour)
{
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x)
            if (getpixel(bitmap, x, y) != colour)
                return false;
    return true;
}

TEST_F(SheetTest, TileZeroIsTransparentAndTheOthersKeepTheSheet)
{
    // The sheet has colour_of_tile(0), that is 1, 1, 40, at tile 0, so the transparency must come
    // from the loading and not from the file.
    EXPECT_TRUE(filled_with(tile_images[0], MASK_COLOUR));
    EXPECT_TRUE(filled_with(tile_images[1], colour_of_tile(1)));
    EXPECT_TRUE(filled_with(tile_images[127], colour_of_tile(127)));
}

TEST_F(SheetTest, TheIconStripStartsAtTheTileOfCode96)
{
    // Icon k is tile 96 + k: icon 1 is tile 97, and icon 40 is tile 136.
    EXPECT_TRUE(same_pixels(icon_images[1], tile_images[97]));
    EXPECT_TRUE(same_pixels(icon_images[0], tile_images[96]));
    EXPECT_TRUE(filled_with(icon_images[40], colour_of_tile(136)));  // beyond the last tile
    // The last icon is the last frame of a 5120-pixel sheet.
    EXPECT_TRUE(filled_with(icon_images[63], colour_of_tile(159)));
}

TEST_F(SheetTest, AMirroredFrameIsFlippedLeftToRightWithItsTransparency)
{
    BITMAP* frame = hero_images[0];
    BITMAP* mirrored = hero_images_mirrored[0];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(getpixel(mirrored, x, y), getpixel(frame, 31 - x, y)) << x << "," << y;
    // The loop would also pass on two blank frames, so the marks are looked up by place: column 31
    // of the frame lands at 31 - 31 = 0, and the corner at column 0 lands at 31.
    EXPECT_EQ(getpixel(mirrored, 0, 10), makecol(10, 200, 10));
    EXPECT_EQ(getpixel(mirrored, 31, 0), makecol(200, 10, 10));
    EXPECT_EQ(getpixel(mirrored, 15, 15), MASK_COLOUR);
}

TEST_F(SheetTest, CratersComeFromTheZombieSheetBeyondX4096)
{
    for (BITMAP* crater : crater_images)
        EXPECT_TRUE(filled_with(crater, makecol(30, 60, 90)));
    // The last of the first 64 zombie frames must still be grey, untouched by the crater colour.
    EXPECT_TRUE(filled_with(zombie_images[63], makecol(90, 90, 90)));
}

TEST_F(SheetTest, MissingFilesBecomeTransparentPicturesOfTheSizesTheGameDraws)
{
    // No explosion, parachute or banner file in this folder.
    EXPECT_TRUE(filled_with(blast_images[0], MASK_COLOUR));
    // The mirrored copies are checked too, since they have to exist even when their source file
    // does not.
    EXPECT_TRUE(filled_with(tall_zombie_images_mirrored[7], MASK_COLOUR));
    struct Size {
        BITMAP* picture;
        int w, h;
    };
    const Size sizes[] = {{morning_banner, 400, 300}, {late_warning_banner, 400, 300}, {getting_late_banner, 400, 300},
                          {title_image, 800, 600},    {story_image, 800, 600},         {success_image, 800, 600},
                          {title_keys_image, 256, 145}, {mountain_image, 1539, 600},   {sun_image, 32, 32}};
    for (const Size& size : sizes) {
        EXPECT_EQ(size.picture->w, size.w);
        EXPECT_EQ(size.picture->h, size.h);
        // One pixel at the middle stands for the whole picture; for 256 x 145 it is 128, 72.
        EXPECT_EQ(getpixel(size.picture, size.w / 2, size.h / 2), MASK_COLOUR);
    }
}

// The sizes of the banks' frames, and the sprites that a frame copies masked
// described by their runs as their pixels stand.
TEST_F(GameTest, BankFramesHaveTheirSizesAndTheSpritesTheirRuns)
{
    // One bank of equal frames; `described` says whether its frames should have up-to-date runs.
    struct Bank {
        BITMAP** frames;
        int count, w, h;
        bool described;
    };
    const Bank banks[] = {
        {tile_images, TILE_IMAGE_COUNT, 32, 32, false},
        {icon_images, ICON_IMAGE_COUNT, 32, 32, true},
        {hero_images, HERO_IMAGE_COUNT, 32, 32, true},
        {hero_images_mirrored, HERO_IMAGE_COUNT, 32, 32, true},
        {zombie_images, ZOMBIE_IMAGE_COUNT, 32, 32, true},
        {zombie_images_mirrored, ZOMBIE_IMAGE_COUNT, 32, 32, true},
        {crater_images, CRATER_IMAGE_COUNT, 32, 32, false},
        {tall_zombie_images, TALL_ZOMBIE_IMAGE_COUNT, 64, 128, true},
        {tall_zombie_images_mirrored, TALL_ZOMBIE_IMAGE_COUNT, 64, 128, true},
        {blast_images, BLAST_IMAGE_COUNT, 64, 64, true},
    };
    for (const Bank& bank : banks)
        for (int k = 0; k < bank.count; ++k) {
            // An assertion that ends the test, because the next lines read through the pointer.
            ASSERT_NE(bank.frames[k], nullptr);
            EXPECT_EQ(bank.frames[k]->w, bank.w);
            EXPECT_EQ(bank.frames[k]->h, bank.h);
            // Checked both ways: the tile and crater banks must have no up-to-date runs, just as
            // the others must have them.
            EXPECT_EQ(runs_up_to_date(bank.frames[k]), bank.described) << k;
        }
    for (BITMAP* picture : {cloud1_image, cloud2_image, cloud3_image, star1_image, star2_image, star3_image,
                            late_warning_banner, morning_banner, getting_late_banner, paused_banner, mountain_image,
                            score_panel_image, sun_image, moon_image})
        EXPECT_TRUE(runs_up_to_date(picture));
    EXPECT_EQ(level_layer->w, 8192);
    EXPECT_EQ(backdrop_layer->h, 1024);
    EXPECT_EQ(back_buffer->w, 800);
    EXPECT_EQ(hud_strip->h, 16);
}

// Every picture the game ships is read by the game itself into the picture
// the library's loader makes of it, at every colour depth the game may run
// at, with the colour conversion on (the game's) and off (kept at 24 bits).
TEST_F(GameTest, ShippedPicturesReadAsTheLibraryReadsThemAtEveryDepth)
{
    const char* const names[] = {"intro.bmp", "tiles.bmp", "hero.bmp", "zombie.bmp", "mountain_bg.bmp", "score.bmp",
                                 "lettering.bmp", "bestruns.bmp", "morning.bmp", "star1.bmp", "on.bmp"};
    // Kept so that the last line can put it back, since depth and conversion are settings of the
    // whole library.
    const int conversion = get_color_conversion();
    for (int depth : {32, 24, 16, 15})
        for (int converted : {conversion, static_cast<int>(COLORCONV_NONE)}) {
            set_color_depth(depth);
            set_color_conversion(converted);
            for (const char* name : names) {
                std::string refusal;
                BITMAP* read = read_bmp(name, refusal);
                BITMAP* library = load_bitmap(name, nullptr);
                ASSERT_NE(library, nullptr) << name;
                ASSERT_NE(read, nullptr) << name << ": " << refusal;
                // Compared with the library's picture and not with `depth`, because with
                // conversion off a 24-bit file stays at 24 bits whatever the depth set.
                EXPECT_EQ(bitmap_color_depth(read), bitmap_color_depth(library)) << name << " at " << depth;
                EXPECT_TRUE(same_pixels(read, library)) << name << " at " << depth;
                destroy_bitmap(read);
                destroy_bitmap(library);
            }
        }
    // Colours made by makecol depend on the current depth, so later tests need 32 bits again.
    set_color_depth(32);
    set_color_conversion(conversion);
}

// The whole game, run by the replay driver, in a folder without its files and
// in one whose tile sheet is cut off in the middle.
TEST(BrokenData, TheGamePlaysWithNoDataAndWithATruncatedTileSheet)
{
    // The frames add up to 60 + 30 + 40 + 20 + 10 + 200 = 360, the number of lines expected below;
    // the `set` lines take no frame.
    const std::string script = "hold 60 RIGHT\nhold 30 UP\nhold 40 DOWN\nhold 20 SPACE\nwait 10\nset day_clock 8100\n"
                               "set day_number 30\nwait 200\n";
    const std::string empty = make_temp_dir();
    const ReplayRun in_empty = run_replay(script, "--zombies", empty);
    EXPECT_EQ(in_empty.exit_code, 0) << in_empty.errors;
    EXPECT_EQ(in_empty.lines.size(), 360u);

    const std::string truncated = make_temp_dir();
    {
        // This test has no fixture, so the library is started here before a bitmap is made.
        start_headless_once();
        BITMAP* tiles = create_bitmap(5120, 32);
        clear_to_color(tiles, makecol(100, 150, 50));
        save_bmp((truncated + "/tiles.bmp").c_str(), tiles, nullptr);
        destroy_bitmap(tiles);
        // The 54 bytes of headers stay whole and still promise 32 rows. At 5120 x 3 = 15360 bytes
        // a row, 20000 bytes hold one full row and part of a second.
        ASSERT_EQ(truncate((truncated + "/tiles.bmp").c_str(), 20000), 0);
    }
    const ReplayRun in_truncated = run_replay(script, "--zombies", truncated);
    EXPECT_EQ(in_truncated.exit_code, 0) << in_truncated.errors;
    EXPECT_EQ(in_truncated.lines.size(), 360u);
    run_shell("rm -rf '" + empty + "' '" + truncated + "'");
}

}  // namespace
