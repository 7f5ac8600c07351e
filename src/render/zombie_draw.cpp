// Zombie drawing: every zombie in the view, with the parachute and the jetpack figure.
#include "render/zombie_draw.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "render/drawing.h"
#include "zombies/zombie.h"

namespace {

constexpr int32_t STEPS_PER_WALK_FRAME = 8;
constexpr int32_t WALK_FRAMES = 2;
constexpr int32_t CLIMB_FRAME = 2;
constexpr int32_t PARACHUTE_RISE = 76;          // the parachute reaches this far above the zombie
constexpr int32_t PARACHUTE_SHIFT_RIGHT = 18;   // and starts this far left of it, facing right
constexpr int32_t PARACHUTE_SHIFT_LEFT = 14;    // or facing left
constexpr int32_t FLAME_FIRST_FRAME = 9;        // the hero bank's three flame frames under a jetpack
constexpr int32_t FLAME_FRAMES = 3;
constexpr int32_t FLAME_PIXELS_PER_FRAME = 4;   // the flame flickers as the zombie rises

void draw_sized(BITMAP* picture, const BITMAP* size_of, int32_t x, int32_t y)
{
    draw_masked(picture, back_buffer, 0, 0, x, y, size_of->w, size_of->h);
}

// Only the top-left corner decides: a zombie just left of or above the view
// is not drawn at all, one on its right or bottom edge is drawn and clipped.
bool in_view(const Zombie& zombie)
{
    return zombie.x >= game.camera_x && zombie.x <= game.camera_x + SCREEN_WIDTH && zombie.y >= game.camera_y &&
           zombie.y <= game.camera_y + SCREEN_HEIGHT;
}

void draw_parachute(const Zombie& zombie, int32_t screen_x, int32_t screen_y)
{
    const int32_t top = screen_y - PARACHUTE_RISE;
    if (zombie.facing == FACING_RIGHT)
        draw_sized(tall_zombie_images_mirrored[zombie.overlay_frame], tall_zombie_images_mirrored[0],
                   screen_x - PARACHUTE_SHIFT_RIGHT, top);
    else if (zombie.facing == FACING_LEFT)
        draw_sized(tall_zombie_images[zombie.overlay_frame], tall_zombie_images[0], screen_x - PARACHUTE_SHIFT_LEFT,
                   top);
}

void draw_jetpack(const Zombie& zombie, int32_t screen_x, int32_t screen_y)
{
    const int32_t flame = FLAME_FIRST_FRAME + (screen_y / FLAME_PIXELS_PER_FRAME) % FLAME_FRAMES;
    if (zombie.facing == FACING_RIGHT) {
        draw_sized(zombie_images_mirrored[zombie.first_frame + CLIMB_FRAME], zombie_images[zombie.first_frame],
                   screen_x, screen_y);
        draw_sized(hero_images_mirrored[flame], hero_images[0], screen_x, screen_y + ZOMBIE_SIZE);
    } else if (zombie.facing == FACING_LEFT) {
        draw_sized(zombie_images[zombie.first_frame + CLIMB_FRAME], zombie_images[zombie.first_frame], screen_x,
                   screen_y);
        draw_sized(hero_images[flame], hero_images[0], screen_x, screen_y + ZOMBIE_SIZE);
    }
}

}  // namespace

void draw_zombies()
{
    if (game.is_night != FLAG_SET)
        return;
    for (int i = 0; i < game.zombie_count && i < MAX_ZOMBIES; ++i) {
        const Zombie& zombie = zombies[i];
        if (zombie.alive == FLAG_CLEAR || !in_view(zombie))
            continue;
        const int32_t screen_x = zombie.x - game.camera_x;
        const int32_t screen_y = zombie.y - game.camera_y;
        const int32_t walk_frame = (zombie.anim_counter / STEPS_PER_WALK_FRAME) % WALK_FRAMES;
        BITMAP* const* bank = zombie.facing == FACING_RIGHT ? zombie_images_mirrored : zombie_images;
        BITMAP* const* frames = bank + zombie.first_frame;
        draw_sized(frames[walk_frame], frames[0], screen_x, screen_y);
        draw_zombie_extras(i, screen_x, screen_y);
    }
}

void draw_zombie_extras(int index, int32_t screen_x, int32_t screen_y)
{
    const Zombie& zombie = zombies[index];
    if (zombie.type == TYPE_PARACHUTIST)
        draw_parachute(zombie, screen_x, screen_y);
    else if (zombie.type == TYPE_JETPACK && zombie.action == ACT_CLIMB)
        draw_jetpack(zombie, screen_x, screen_y);
}
