// Scenery: the sky, the mountains and the world layers behind everything a frame draws.
#include "render/scenery.h"

#include <allegro.h>
#include <array>
#include <cmath>

#include "core/game_state.h"
#include "media/images.h"
#include "media/row_copy.h"
#include "render/damage.h"
#include "render/kept_scenery.h"
#include "render/world_layers.h"
#include "sky/day_clock.h"

namespace {

constexpr int SKY_BANDS = 8;
constexpr int BAND_BRIGHTEST_GREY = 128;  // red and green of the top band at dawn
constexpr int BAND_GREY_STEP = 8;         // each lower band is this much lighter
constexpr int CLOCK_PER_GREY = 64;        // the bands darken by one per this many clock units
constexpr int BAND_BLUE = 255;            // blue of every band at dawn
constexpr int CLOCK_PER_BLUE = 40;        // the blue fades by one per this many clock units

constexpr int32_t FIRST_STARS_AFTER = 6095;  // four stars come out above this clock value
constexpr int32_t LATE_STARS_AFTER = 6501;   // and three more above this one

// Sun and moon ride up and down one arc at a fixed x.
constexpr int SKY_BODY_X = 128;
constexpr double SKY_BODY_BASE_Y = 256.0;  // top edge at the start of the day or night
constexpr double SKY_BODY_RISE = 192.0;    // highest point above the base
constexpr double SKY_BODY_ARC = 3.14 * 1.4;  // radians swept over a whole day or night

constexpr int MOUNTAIN_PARALLAX = 10;  // the mountains move at a tenth of the camera's speed

struct SkySprite {
    BITMAP** image;  // where the picture lives
    int x, y;        // top-left corner on the sky
};

const SkySprite first_stars[] = {
    {&star1_image, 256, 64}, {&star1_image, 480, 256}, {&star2_image, 390, 96}, {&star3_image, 780, 32},
};
const SkySprite late_stars[] = {
    {&star1_image, 113, 187}, {&star1_image, 280, 356}, {&star2_image, 242, 137},
};
const SkySprite clouds_behind[] = {
    {&cloud1_image, 128, 100}, {&cloud2_image, 512, 128},
};
const SkySprite clouds_in_front[] = {
    {&cloud3_image, 700, 48}, {&cloud2_image, 320, 96},
};

template <int N>
void draw_sprites(const SkySprite (&sprites)[N])
{
    for (const SkySprite& sprite : sprites)
        draw_sprite_rows(back_buffer, *sprite.image, sprite.x, sprite.y);
}

// Darkest at nightfall; the night's falling clock brightens them again.
void paint_bands()
{
    const int width = SCREEN_WIDTH;
    const int height = SCREEN_HEIGHT;
    const int32_t clock = game.day_clock;
    const int blue = BAND_BLUE - clock / CLOCK_PER_BLUE;
    for (int band = 0; band < SKY_BANDS; ++band) {
        const int grey = BAND_BRIGHTEST_GREY + BAND_GREY_STEP * band - clock / CLOCK_PER_GREY;
        fill_rows(back_buffer, 0, height * band / SKY_BANDS, width, height * (band + 1) / SKY_BANDS,
                  makecol(grey, grey, blue));
    }
}

void paint_stars()
{
    if (game.day_clock > FIRST_STARS_AFTER)
        draw_sprites(first_stars);
    if (game.day_clock > LATE_STARS_AFTER)
        draw_sprites(late_stars);
}

BITMAP* sky_body()
{
    return game.is_night != FLAG_CLEAR ? moon_image : sun_image;
}

// The sun crosses the day and the moon the night on the same arc.
int sky_body_top()
{
    const int32_t progress = game.is_night != FLAG_CLEAR ? NIGHTFALL_CLOCK - game.day_clock : game.day_clock;
    const double angle = progress * SKY_BODY_ARC / NIGHTFALL_CLOCK;
    return static_cast<int>(SKY_BODY_BASE_Y - SKY_BODY_RISE * std::sin(angle));
}

// The sun's or moon's top edge in the scenery being painted, found once a
// frame by paint_sky: every opening painted draws it at the same height.
int painted_body_top = 0;

void paint_sun_or_moon()
{
    draw_sprite_rows(back_buffer, sky_body(), SKY_BODY_X, painted_body_top);
}

// Back to front, what the mountains can hide: bands, stars, sun or moon, far
// clouds, clipped to the rectangle.
void paint_behind_mountains(int x, int y, int width, int height)
{
    set_clip_rect(back_buffer, x, y, x + width - 1, y + height - 1);
    paint_bands();
    paint_stars();
    paint_sun_or_moon();
    draw_sprites(clouds_behind);
}

// Calls paint(x, y, width, height) for each part of the screen rectangle (x,
// y, width, height) through which the sky can show at the camera as it
// stands: every block that neither layer hides, in runs along each block row.
// What lies outside them the layers cover.
void for_each_sky_opening(int x, int y, int width, int height, void (*paint)(int x, int y, int width, int height))
{
    const BlockMask* const layers[] = {&level_blocks, &backdrop_blocks};
    for_each_unhidden_run(layers, 2, -game.camera_x, -game.camera_y, x, y, width, height, paint);
}

// A rectangle that nothing in front of the sky covers: what lies behind the
// mountains where their solid blocks leave it open, then the mountains and
// the near clouds over the whole of it.
void paint_sky_opening(int x, int y, int width, int height)
{
    const int mountains_left = -(game.camera_x / MOUNTAIN_PARALLAX);
    const BlockMask* const mountains[] = {&mountain_blocks};
    for_each_unhidden_run(mountains, 1, mountains_left, 0, x, y, width, height, paint_behind_mountains);
    set_clip_rect(back_buffer, x, y, x + width - 1, y + height - 1);
    masked_blit_blocks(mountain_blocks, back_buffer, -mountains_left + x, y, x, y, width, height);
    draw_sprites(clouds_in_front);
}

// The whole scenery of the screen rectangle (x, y, width, height).
void paint_scenery_rect(int x, int y, int width, int height)
{
    for_each_sky_opening(x, y, width, height, paint_sky_opening);
    set_clip_rect(back_buffer, x, y, x + width - 1, y + height - 1);
    draw_world_layers(x, y, width, height);
}

// A rectangle drawn over since the scenery was painted gets it back: from
// the kept copy where it holds it, painted again (and kept) where not.
void repair_scenery_rect(int x, int y, int width, int height)
{
    set_clip_rect(back_buffer, x, y, x + width - 1, y + height - 1);
    note_changed(back_buffer, x, y, width, height);  // however it is painted
    if (scenery_kept(x, y, width, height)) {
        restore_scenery(back_buffer, x, y, width, height);
        return;
    }
    paint_scenery_rect(x, y, width, height);
    keep_scenery(back_buffer, x, y, width, height);
}

// What back_buffer's scenery shows besides the sun or moon's height. While a
// frame's is the one painted last, back_buffer still holds it except where
// the frame was drawn over since.
struct SceneryKey {
    int left, top, right, bottom;  // the clipping rectangle painted within
    int32_t camera_x, camera_y;
    int32_t grey_step, blue_step;  // the bands' colours follow these
    bool first_stars, late_stars;
    bool night;                    // the moon rather than the sun
    uint32_t layers_changes;
    uint32_t images_loaded;        // the pictures themselves, and back_buffer
};

SceneryKey painted_key = {};

// Every field of the key, for comparing.
std::array<int64_t, 13> scenery_fields(const SceneryKey& key)
{
    return {key.left,        key.top,         key.right,       key.bottom,     key.camera_x,
            key.camera_y,    key.grey_step,   key.blue_step,   key.first_stars, key.late_stars,
            key.night,       key.layers_changes, key.images_loaded};
}

bool same_scenery(const SceneryKey& a, const SceneryKey& b)
{
    return scenery_fields(a) == scenery_fields(b);
}

}  // namespace

void (*paint_scenery)() = paint_sky;

void draw_world_layers(int x, int y, int width, int height)
{
    masked_blit_blocks(backdrop_blocks, back_buffer, game.camera_x + x, game.camera_y + y, x, y, width, height,
                       &level_blocks);
    masked_blit_blocks(level_blocks, back_buffer, game.camera_x + x, game.camera_y + y, x, y, width, height);
}

// Each pixel inside back_buffer's clipping rectangle is painted by the sky
// or by the layers' solid blocks, and only where the layers are mixed or
// empty by both. A frame whose scenery is the last one's gives back only the
// cells drawn over since, and paints those the sun or moon left or entered.
void paint_sky()
{
    const int left = back_buffer->cl;
    const int top = back_buffer->ct;
    const int right = back_buffer->cr;
    const int bottom = back_buffer->cb;
    const int32_t clock = game.day_clock;
    const SceneryKey key = {left,
                            top,
                            right,
                            bottom,
                            game.camera_x,
                            game.camera_y,
                            clock / CLOCK_PER_GREY,
                            clock / CLOCK_PER_BLUE,
                            clock > FIRST_STARS_AFTER,
                            clock > LATE_STARS_AFTER,
                            game.is_night != FLAG_CLEAR,
                            world_layers_changes(),
                            images_loaded()};
    const int last_body_top = painted_body_top;
    painted_body_top = sky_body_top();
    const bool same = damage_watched(back_buffer) && same_scenery(key, painted_key);
    if (same) {
        if (painted_body_top != last_body_top) {
            const int width = sky_body()->w;
            const int height = sky_body()->h;
            note_drawn(back_buffer, SKY_BODY_X, last_body_top, width, height);
            note_drawn(back_buffer, SKY_BODY_X, painted_body_top, width, height);
            drop_kept_scenery(SKY_BODY_X, last_body_top, width, height);
            drop_kept_scenery(SKY_BODY_X, painted_body_top, width, height);
        }
        for_each_damaged_rect(left, top, right - left, bottom - top, repair_scenery_rect);
    } else {
        forget_damage();  // every cell changes
        for_each_uncovered_rect(left, top, right - left, bottom - top, paint_scenery_rect);
        start_kept_scenery(left, top, right, bottom);
    }
    painted_key = key;
    set_clip_rect(back_buffer, left, top, right - 1, bottom - 1);
    watch_damage(back_buffer);
}
