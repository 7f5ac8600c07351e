// Images: loading the pictures, cutting the sprite sheets and mirroring the walking figures.
#include "media/images.h"

#include <atomic>
#include <string>

#include "media/blank_rows.h"
#include "media/bmp_reader.h"
#include "media/lettering.h"
#include "media/refused_file.h"
#include "media/sprite_runs.h"

// Fills the global picture pointers that the rest of the game draws from. Files go through
// load_picture, which puts a transparent bitmap in place of one it cannot get; sheets are then cut
// into frames, mirrored for some banks, and destroyed, as the frames are copies. The work is split
// into a title half and a play half, which fill separate pointers and share only the loading
// counter. Within the play half the order matters: run descriptions of the old pictures go first,
// and those of the new ones are made last.
BITMAP* tile_images[TILE_IMAGE_COUNT];
BITMAP* icon_images[ICON_IMAGE_COUNT];
BITMAP* hero_images[HERO_IMAGE_COUNT];
BITMAP* hero_images_mirrored[HERO_IMAGE_COUNT];
BITMAP* zombie_images[ZOMBIE_IMAGE_COUNT];
BITMAP* zombie_images_mirrored[ZOMBIE_IMAGE_COUNT];
BITMAP* crater_images[CRATER_IMAGE_COUNT];
BITMAP* tall_zombie_images[TALL_ZOMBIE_IMAGE_COUNT];
BITMAP* tall_zombie_images_mirrored[TALL_ZOMBIE_IMAGE_COUNT];
BITMAP* blast_images[BLAST_IMAGE_COUNT];

BITMAP* cloud1_image;
BITMAP* cloud2_image;
BITMAP* cloud3_image;
BITMAP* star1_image;
BITMAP* star2_image;
BITMAP* star3_image;
BITMAP* late_warning_banner;
BITMAP* morning_banner;
BITMAP* getting_late_banner;
BITMAP* paused_banner;
BITMAP* mountain_image;
// Derived from mountain_image, so it has to be classified again whenever that picture is replaced.
BlockMask mountain_blocks;
BITMAP* title_image;
BITMAP* title_keys_image;
BITMAP* story_image;
BITMAP* success_image;
BITMAP* score_panel_image;
BITMAP* sun_image;
BITMAP* moon_image;
BITMAP* story_on_image;
BITMAP* story_off_image;
BITMAP* title_scroll_image;
BITMAP* version_image;
BITMAP* sound_off_image;
BITMAP* viewer_bar_image;
BITMAP* paused_canvas;
BITMAP* viewer_bar_canvas;
BITMAP* lettering_image;
BITMAP* best_runs_image;
BITMAP* options_image;
BITMAP* controls_image;
BITMAP* summary_image;

BITMAP* level_layer;
BITMAP* backdrop_layer;
BITMAP* back_buffer;
BITMAP* scenery_copy;
BITMAP* hud_canvas;
BITMAP* hud_strip;
BITMAP* inventory_panel;

namespace {

// Raised at the start of a half, before its pointers change, so a new count does not mean the
// pictures are ready. A full load_images adds two.
std::atomic<uint32_t> loads{0};

constexpr int TILE = 32;
// Column 96 of the tile sheet (96 * 32 = 3072). The 128 tiles run to x 4096, so tiles 96 to 127
// and icons 0 to 31 are cut from the same pixels.
constexpr int ICON_STRIP_X = 3072;
constexpr int CRATER_STRIP_X = 4096;
constexpr int WORLD_PIXELS_WIDE = 8192;
constexpr int WORLD_PIXELS_HIGH = 1024;

BITMAP* create_transparent(int width, int height)
{
    BITMAP* bitmap = create_bitmap(width, height);
    // A new bitmap's pixels are undefined until cleared. MASK_COLOUR is worked out for the current
    // colour depth, so that must be set before any loading.
    clear_to_color(bitmap, MASK_COLOUR);
    return bitmap;
}

// A world layer starts with every row blank, none of its memory touched: the
// world's build gives the rows it draws into their own.
BITMAP* create_world_layer()
{
    BITMAP* layer = create_bitmap(WORLD_PIXELS_WIDE, WORLD_PIXELS_HIGH);
    blank_every_row(layer);
    return layer;
}

// A missing or refused picture is replaced by a transparent one of the
// size the game draws from it; a refused one is named on the terminal.
BITMAP* load_picture(const char* file, int fallback_width, int fallback_height)
{
    std::string refusal;
    BITMAP* picture = read_bmp(file, refusal);
    // A picture that was read keeps its own size; the fallback size is not enforced on it.
    if (picture != nullptr)
        return picture;
    report_refused(file, refusal, "a transparent picture stands in");
    return create_transparent(fallback_width, fallback_height);
}

// Frames start transparent, so a sheet smaller than its cut positions leaves
// MASK_COLOUR where it has no pixels.
BITMAP* cut_frame(BITMAP* sheet, int x, int width, int height)
{
    BITMAP* frame = create_transparent(width, height);
    // blit clips to the sheet's edges. From a hero sheet 1000 pixels wide, frame 31 starts at x
    // 992 and gets 8 columns; the other 24 stay transparent.
    blit(sheet, frame, x, 0, 0, 0, width, height);
    return frame;
}

// A half turn combined with a vertical flip is a left-right mirror that lands
// exactly over the copy.
BITMAP* mirror_frame(BITMAP* frame)
{
    BITMAP* copy = create_transparent(frame->w, frame->h);
    // Allegro's full circle is 256, so 128 is the half turn. It takes (x, y) to (w-1-x, h-1-y),
    // and the flip brings y back. Masked pixels are skipped, which is why the copy has to start
    // transparent.
    rotate_sprite_v_flip(copy, frame, 0, 0, itofix(128));
    return copy;
}

// Frame k starts at first_x + k * width on the sheet's top line: icon 2 at 3072 + 2 * 32 = 3136.
// The sheet stays the caller's to destroy.
void cut_bank(BITMAP* sheet, BITMAP** bank, int count, int first_x, int width, int height)
{
    for (int k = 0; k < count; ++k)
        bank[k] = cut_frame(sheet, first_x + k * width, width, height);
}

void cut_mirrored_bank(BITMAP* sheet, BITMAP** bank, BITMAP** mirrored, int count, int width, int height)
{
    for (int k = 0; k < count; ++k) {
        bank[k] = cut_frame(sheet, k * width, width, height);
        mirrored[k] = mirror_frame(bank[k]);
    }
}

// Calls work(picture) for every picture a frame copies masked: their opaque
// runs are described once they are loaded and cut, as none is drawn on
// afterwards, and forgotten before another loading replaces them.
void for_each_play_sprite(void (*work)(BITMAP* picture))
{
    const struct {
        BITMAP** pictures;
        int count;
    } banks[] = {
        {hero_images, HERO_IMAGE_COUNT},          {hero_images_mirrored, HERO_IMAGE_COUNT},
        {zombie_images, ZOMBIE_IMAGE_COUNT},      {zombie_images_mirrored, ZOMBIE_IMAGE_COUNT},
        {tall_zombie_images, TALL_ZOMBIE_IMAGE_COUNT}, {tall_zombie_images_mirrored, TALL_ZOMBIE_IMAGE_COUNT},
        {blast_images, BLAST_IMAGE_COUNT},        {icon_images, ICON_IMAGE_COUNT},
    };
    for (const auto& bank : banks)
        for (int k = 0; k < bank.count; ++k)
            work(bank.pictures[k]);
    // Built afresh on each call because it holds the pointers' values; a static list would keep
    // those of the first call. The banks above hold the arrays' addresses instead.
    BITMAP* const singles[] = {cloud1_image,   cloud2_image,        cloud3_image,        star1_image,
                               star2_image,    star3_image,         late_warning_banner, morning_banner,
                               getting_late_banner, paused_banner,  mountain_image,      score_panel_image,
                               sun_image,      moon_image};
    for (BITMAP* picture : singles)
        work(picture);
}

}  // namespace

void load_title_images()
{
    loads.fetch_add(1);
    back_buffer = create_bitmap(800, 600);
    // Sized from back_buffer, which must therefore exist first.
    scenery_copy = create_bitmap(back_buffer->w, back_buffer->h);
    title_image = load_picture("intro.bmp", 800, 600);
    title_keys_image = load_picture("intro_keys.bmp", 256, 145);
    story_on_image = load_picture("on.bmp", TILE, TILE);
    story_off_image = load_picture("off.bmp", TILE, TILE);
    title_scroll_image = load_picture("introscrolly.bmp", 1600, TILE);
    version_image = load_picture("version.bmp", TILE, TILE);
    sound_off_image = load_picture("soundoff.bmp", TILE, TILE);
    // 65 cells of 24 pixels make 1560. With the transparent fallback each cell measures blank, so
    // text keeps its spacing but shows nothing.
    lettering_image = load_picture("lettering.bmp", 1560, 130);
    // Reads the pixels of lettering_image, so it has to follow its loading.
    measure_lettering();
}

void load_play_images()
{
    loads.fetch_add(1);  // the scenery's pictures are made anew
    // Must come before any pointer below is overwritten, since the old bitmaps are reached through
    // them. On the first loading the pointers are still null.
    for_each_play_sprite(forget_runs);
    // The fallback width reaches the end of the icons: 3072 + 64 * 32 = 5120.
    BITMAP* tiles = load_picture("tiles.bmp", 5120, TILE);
    cut_bank(tiles, tile_images, TILE_IMAGE_COUNT, 0, TILE, TILE);
    // Clears whatever the sheet holds at code 0. rectfill's corners are inclusive, so w and h lie
    // one past the edge and are clipped.
    rectfill(tile_images[0], 0, 0, tile_images[0]->w, tile_images[0]->h, MASK_COLOUR);
    cut_bank(tiles, icon_images, ICON_IMAGE_COUNT, ICON_STRIP_X, TILE, TILE);
    destroy_bitmap(tiles);

    BITMAP* hero = load_picture("hero.bmp", 1024, TILE);
    cut_mirrored_bank(hero, hero_images, hero_images_mirrored, HERO_IMAGE_COUNT, TILE, TILE);
    destroy_bitmap(hero);

    // Again up to the last frame used: 4096 + 8 * 32 = 4352.
    BITMAP* zombie = load_picture("zombie.bmp", 4352, TILE);
    cut_mirrored_bank(zombie, zombie_images, zombie_images_mirrored, ZOMBIE_IMAGE_COUNT, TILE, TILE);
    cut_bank(zombie, crater_images, CRATER_IMAGE_COUNT, CRATER_STRIP_X, TILE, TILE);
    destroy_bitmap(zombie);

    BITMAP* extra = load_picture("zombieextra.bmp", 512, 128);
    cut_mirrored_bank(extra, tall_zombie_images, tall_zombie_images_mirrored, TALL_ZOMBIE_IMAGE_COUNT, 64, 128);
    destroy_bitmap(extra);

    BITMAP* explosion = load_picture("explosion.bmp", 512, 64);
    cut_bank(explosion, blast_images, BLAST_IMAGE_COUNT, 0, 64, 64);
    destroy_bitmap(explosion);

    cloud1_image = load_picture("cloud1.bmp", TILE, TILE);
    cloud2_image = load_picture("cloud2.bmp", TILE, TILE);
    cloud3_image = load_picture("cloud3.bmp", TILE, TILE);
    star1_image = load_picture("star1.bmp", TILE, TILE);
    star2_image = load_picture("star2.bmp", TILE, TILE);
    star3_image = load_picture("star3.bmp", TILE, TILE);
    late_warning_banner = load_picture("qelt.bmp", 400, 300);
    morning_banner = load_picture("morning.bmp", 400, 300);
    getting_late_banner = load_picture("gettinglate.bmp", 400, 300);
    paused_banner = load_picture("paused.bmp", 400, 600);
    paused_canvas = create_bitmap(400, 300);

    level_layer = create_world_layer();

    mountain_image = load_picture("mountain_bg.bmp", 1539, 600);
    classify_blocks(mountain_blocks, mountain_image);

    backdrop_layer = create_world_layer();

    story_image = load_picture("introtext.bmp", 800, 600);
    success_image = load_picture("successworld1.bmp", 800, 600);

    // These work bitmaps are not cleared here, so their pixels are undefined until something
    // paints them.
    hud_canvas = create_bitmap(800, 64);
    hud_strip = create_bitmap(800, 16);
    inventory_panel = create_bitmap(INVENTORY_PANEL_WIDTH, INVENTORY_PANEL_HEIGHT);

    score_panel_image = load_picture("score.bmp", TILE, TILE);
    sun_image = load_picture("sun.bmp", TILE, TILE);
    moon_image = load_picture("moon.bmp", TILE, TILE);
    // Fallback heights take in the parts kept below the visible picture: here a 232-line panel and
    // two 20-line bars make 272.
    summary_image = load_picture("summary.bmp", 480, 272);
    best_runs_image = load_picture("bestruns.bmp", 800, 632);
    options_image = load_picture("options.bmp", 800, 670);
    controls_image = load_picture("controls.bmp", 800, 664);
    viewer_bar_image = load_picture("viewer.bmp", 800, 64);
    viewer_bar_canvas = create_bitmap(800, 48);
    // Last, once every listed pointer holds its new picture; a picture changed after this would no
    // longer match its description.
    for_each_play_sprite(describe_runs);
}

uint32_t images_loaded()
{
    return loads.load();
}

void load_images()
{
    load_title_images();
    load_play_images();
}
