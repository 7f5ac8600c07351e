// Hero drawing: the picture of his pose at his screen position.
#include "render/hero_draw.h"

#include <allegro.h>

#include "core/game_state.h"
#include "hero/hero_animation.h"
#include "media/images.h"
#include "render/drawing.h"

namespace {

constexpr int32_t UNMIRRORED = 0;
constexpr int32_t MIRRORED = HERO_IMAGE_COUNT;

// Frames of hero.bmp; the unmirrored bank faces left, the mirrored one right.
constexpr int32_t WALK_FRAME = 0;        // 0..2, a cycle of three
constexpr int32_t DIG_SIDE_FRAME = 4;    // 4..5, a cycle of two
constexpr int32_t DIG_DOWN_FRAME = 6;    // 6..7, a cycle of two, never mirrored
constexpr int32_t JUMP_TOP_FRAME = 8;    // his body while a jump rises
constexpr int32_t JUMP_LEGS_FRAME = 9;   // 9..11, a tile lower, by his height

constexpr int32_t ANIM_PACE = 6;         // anim counter steps per walking or digging frame
constexpr int32_t JUMP_LEGS_PACE = 4;    // pixels of height per leg frame

// While a jump rises: his body at his position and his legs a tile lower,
// changing every 4 pixels of height. The remainder is kept in 0..2 above the
// top of the screen too, where his height is negative.
HeroLook jump_look(int32_t bank)
{
    const int32_t leg = (game.hero_y / JUMP_LEGS_PACE % 3 + 3) % 3;
    return {bank + JUMP_TOP_FRAME, bank + JUMP_LEGS_FRAME + leg};
}

// How each awake pose is drawn. The leftward poses use the unmirrored bank,
// the rightward ones the mirrored bank; digging down shows the unmirrored
// frames on the ground but jumps as facing right.
struct PosePictures {
    int32_t pose;             // hero_pose
    int32_t ground_bank;      // bank of the pictures on the ground
    int32_t first_frame;      // first frame of the cycle on the ground
    int32_t cycle;            // frames in that cycle, paced by hero_anim_counter
    int32_t jump_bank;        // bank of the two pictures while a jump rises
};

const PosePictures POSE_PICTURES[] = {
    {POSE_RIGHT, MIRRORED, WALK_FRAME, 3, MIRRORED},
    {POSE_LEFT, UNMIRRORED, WALK_FRAME, 3, UNMIRRORED},
    {POSE_DIG_DOWN, UNMIRRORED, DIG_DOWN_FRAME, 2, MIRRORED},
    {POSE_DIG_RIGHT, MIRRORED, DIG_SIDE_FRAME, 2, MIRRORED},
    {POSE_DIG_LEFT, UNMIRRORED, DIG_SIDE_FRAME, 2, UNMIRRORED},
};

HeroLook awake_look(const PosePictures& look)
{
    if (game.hero_jumping != FLAG_CLEAR)
        return jump_look(look.jump_bank);
    return {look.ground_bank + look.first_frame + game.hero_anim_counter / ANIM_PACE % look.cycle, NO_PICTURE};
}

void draw_picture(int32_t picture, int32_t y)
{
    draw_masked(hero_picture(picture), back_buffer, 0, 0, game.hero_x, y, HERO_SIZE, HERO_SIZE);
}

}  // namespace

BITMAP* hero_picture(int32_t picture)
{
    return picture >= MIRRORED ? hero_images_mirrored[picture - MIRRORED] : hero_images[picture];
}

// Asleep or dead he shows the picture his animation chose for the pass.
HeroLook hero_look()
{
    if (game.hero_pose == POSE_ASLEEP || game.hero_pose == POSE_DEAD)
        return {UNMIRRORED + hero_still_frame, NO_PICTURE};
    for (const PosePictures& look : POSE_PICTURES)
        if (look.pose == game.hero_pose)
            return awake_look(look);
    return {NO_PICTURE, NO_PICTURE};
}

void draw_hero()
{
    const HeroLook look = hero_look();
    if (look.body != NO_PICTURE)
        draw_picture(look.body, game.hero_y);
    if (look.legs != NO_PICTURE)
        draw_picture(look.legs, game.hero_y + HERO_SIZE);
}
