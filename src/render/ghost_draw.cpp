// The ghost: the best run's digger drawn as a pale outline where he stood at the same pass of his game.
#include "render/ghost_draw.h"

#include <allegro.h>

#include <cstdio>

#include "core/game_state.h"
#include "media/images.h"
#include "render/drawing.h"
#include "render/hero_draw.h"

GhostPass ghost_passes[MOST_GHOST_PASSES];
int ghost_pass_count = 0;

namespace {

constexpr int OUTLINES = 2 * HERO_IMAGE_COUNT;  // every hero_picture number
BITMAP* outlines[OUTLINES] = {};
bool shown = false;
bool chosen = true;
int pass_now = 0;
char split_words[MOST_SPLIT_LETTERS + 1] = "";
bool split_ahead = false;
int split_until = 0;  // the ghost's pass after the split's last

// Under the morning banner's picture (banners.cpp's place, its drawn part
// ending 393 pixels down), across the middle of the screen.
constexpr int SPLIT_CENTRE_X = SCREEN_WIDTH / 2;
constexpr int SPLIT_Y = 398;

// The palette's bone white: pale against the sky, the grass and the earth,
// and unlike any colour the living digger wears whole.
constexpr int OUTLINE_RED = 238, OUTLINE_GREEN = 236, OUTLINE_BLUE = 224;

bool opaque(BITMAP* picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < picture->w && y < picture->h && getpixel(picture, x, y) != MASK_COLOUR;
}

// The picture's own pixels that touch the clear around it (or its edge), in
// the outline colour; every other pixel clear: no fill.
void draw_outline(BITMAP* picture, BITMAP* outline)
{
    clear_to_color(outline, MASK_COLOUR);
    const int colour = makecol(OUTLINE_RED, OUTLINE_GREEN, OUTLINE_BLUE);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x)
            if (opaque(picture, x, y)
                && (!opaque(picture, x - 1, y) || !opaque(picture, x + 1, y) || !opaque(picture, x, y - 1)
                    || !opaque(picture, x, y + 1)))
                putpixel(outline, x, y, colour);
}

void draw_part(int16_t picture, int x, int y)
{
    if (picture < 0 || picture >= OUTLINES || !outlines[picture])
        return;
    draw_masked(outlines[picture], back_buffer, 0, 0, x, y, HERO_SIZE, HERO_SIZE);
}

}  // namespace

void make_ghost_outlines()
{
    for (int p = 0; p < OUTLINES; ++p) {
        BITMAP* picture = hero_picture(p);
        if (!outlines[p])
            outlines[p] = create_bitmap(HERO_SIZE, HERO_SIZE);
        if (picture && outlines[p])
            draw_outline(picture, outlines[p]);
    }
}

void show_ghost(bool show)
{
    shown = show;
}

void set_ghost_pass(int pass)
{
    pass_now = pass;
}

bool ghost_now(GhostPass& at)
{
    if (!shown || pass_now < 1 || pass_now > ghost_pass_count)
        return false;
    at = ghost_passes[pass_now - 1];
    return true;
}

void show_split(const char* words, bool ahead)
{
    std::snprintf(split_words, sizeof split_words, "%s", words);
    split_ahead = ahead;
    split_until = pass_now + SPLIT_PASSES;
}

void draw_ghost()
{
    if (shown && pass_now < split_until)
        draw_words_centred(back_buffer, SPLIT_CENTRE_X, SPLIT_Y, split_words,
                           split_ahead ? KEY_LETTERING : BODY_LETTERING);
    GhostPass at;
    if (!ghost_now(at))
        return;
    const int x = at.world_x - game.camera_x;
    const int y = at.world_y - game.camera_y;
    draw_part(at.body, x, y);
    draw_part(at.legs, x, y + HERO_SIZE);
}

bool ghost_chosen()
{
    return chosen;
}

void choose_ghost(bool choose)
{
    chosen = choose;
}

void reset_ghost()
{
    chosen = true;
    ghost_pass_count = 0;
    shown = false;
    pass_now = 0;
    split_words[0] = '\0';
    split_ahead = false;
    split_until = 0;
}
