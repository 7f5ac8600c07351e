// Camera: the view follows the hero lazily, never past the ends of the world.
#include "hero/camera.h"

#include "core/game_state.h"
#include "world/tile_map.h"

namespace {

// Fractions of the view: inside the inner box the camera rests, between it and
// the outer margins it scrolls a pixel a pass, beyond them three.
constexpr double INNER_LOW = 0.42;
constexpr double INNER_HIGH = 0.58;
constexpr double OUTER_LOW = 0.1;
constexpr double OUTER_HIGH = 0.9;

constexpr int32_t HALF_HERO = HERO_SIZE / 2;

// One pass of the four tests, left, right, up, down, each on the hero's centre
// as the one before left it. Every pixel the camera moves, the hero moves back
// on the screen, so he stays where he is in the world. The thresholds are
// compared in double precision: 0.58 * 800 lies just below 464.
void scroll_pass(double low, double high)
{
    const int32_t view_width = SCREEN_WIDTH;
    const int32_t view_height = SCREEN_HEIGHT;
    const int32_t last_camera_x = WORLD_WIDTH - view_width;
    const int32_t last_camera_y = WORLD_HEIGHT - view_height;

    if (game.hero_x + HALF_HERO < low * view_width && game.camera_x > 0) {
        game.camera_x -= 1;
        game.hero_x += 1;
    }
    if (game.hero_x + HALF_HERO > high * view_width && game.camera_x < last_camera_x) {
        game.camera_x += 1;
        game.hero_x -= 1;
    }
    if (game.hero_y + HALF_HERO < low * view_height && game.camera_y > 0) {
        game.camera_y -= 1;
        game.hero_y += 1;
    }
    if (game.hero_y + HALF_HERO > high * view_height && game.camera_y < last_camera_y) {
        game.camera_y += 1;
        game.hero_y -= 1;
    }
}

}  // namespace

void update_camera()
{
    scroll_pass(INNER_LOW, INNER_HIGH);
    scroll_pass(OUTER_LOW, OUTER_HIGH);
    scroll_pass(OUTER_LOW, OUTER_HIGH);
}
