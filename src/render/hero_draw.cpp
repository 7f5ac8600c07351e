// Hero drawing: the picture of his pose at his screen position.
#include "render/hero_draw.h"

#include <allegro.h>

#include "core/game_state.h"
#include "hero/hero_animation.h"
#include "media/images.h"
#include "render/drawing.h"

namespace {

// Frames of hero.bmp; the unmirrored bank faces left, the mirrored one right.
constexpr int32_t WALK_FRAME = 0;        // 0..2, a cycle of three
constexpr int32_t DIG_SIDE_FRAME = 4;    // 4..5, a cycle of two
constexpr int32_t DIG_DOWN_FRAME = 6;    // 6..7, a cycle of two, never mirrored
constexpr int32_t JUMP_TOP_FRAME = 8;    // his body while a jump rises
constexpr int32_t JUMP_LEGS_FRAME = 9;   // 9..11, a tile lower, by his height

constexpr int32_t ANIM_PACE = 6;         // anim counter steps per walking or digging frame
constexpr int32_t JUMP_LEGS_PACE = 4;    // pixels of height per leg frame

void draw_picture(BITMAP* picture, int32_t y)
{
    draw_masked(picture, back_buffer, 0, 0, game.hero_x, y, hero_images[0]->w, hero_images[0]->h);
}

// While a jump rises: his body at his position and his legs a tile lower,
// changing every 4 pixels of height. The remainder is kept in 0..2 above the
// top of the screen too, where his height is negative.
void draw_jump(BITMAP* const bank[])
{
    const int32_t leg = (game.hero_y / JUMP_LEGS_PACE % 3 + 3) % 3;
    draw_picture(bank[JUMP_TOP_FRAME], game.hero_y);
    draw_picture(bank[JUMP_LEGS_FRAME + leg], game.hero_y + HERO_SIZE);
}

// How each awake pose is drawn. The leftward poses use the unmirrored bank,
// the rightward ones the mirrored bank; digging down shows the unmirrored
// frames on the ground but jumps as facing right.
struct PosePictures {
    int32_t pose;             // hero_pose
    BITMAP** ground_bank;     // bank of the pictures on the ground
    int32_t first_frame;      // first frame of the cycle on the ground
    int32_t cycle;            // frames in that cycle, paced by hero_anim_counter
    BITMAP** jump_bank;       // bank of the two pictures while a jump rises
};

const PosePictures POSE_PICTURES[] = {
    {POSE_RIGHT, hero_images_mirrored, WALK_FRAME, 3, hero_images_mirrored},
    {POSE_LEFT, hero_images, WALK_FRAME, 3, hero_images},
    {POSE_DIG_DOWN, hero_images, DIG_DOWN_FRAME, 2, hero_images_mirrored},
    {POSE_DIG_RIGHT, hero_images_mirrored, DIG_SIDE_FRAME, 2, hero_images_mirrored},
    {POSE_DIG_LEFT, hero_images, DIG_SIDE_FRAME, 2, hero_images},
};

void draw_awake(const PosePictures& look)
{
    if (game.hero_jumping != FLAG_CLEAR) {
        draw_jump(look.jump_bank);
        return;
    }
    const int32_t frame = look.first_frame + game.hero_anim_counter / ANIM_PACE % look.cycle;
    draw_picture(look.ground_bank[frame], game.hero_y);
}

}  // namespace

// Asleep or dead he shows the picture his animation chose for the pass.
void draw_hero()
{
    if (game.hero_pose == POSE_ASLEEP || game.hero_pose == POSE_DEAD) {
        draw_picture(hero_images[hero_still_frame], game.hero_y);
        return;
    }
    for (const PosePictures& look : POSE_PICTURES)
        if (look.pose == game.hero_pose)
            draw_awake(look);
}
