// Hero walking and digging input: LEFT, RIGHT and DOWN by day.
#include "hero/walk.h"

#include "core/game_state.h"
#include "core/input.h"
#include "hero/hero_position.h"
#include "world/dig.h"
#include "world/tile_map.h"

namespace {

constexpr double SPEED_INCREMENT = 0.02;  // added every walking pass, in double precision
constexpr float TOP_SPEED = 3.0f;
constexpr int32_t TOP_STEP = 3;
constexpr float RESTING_SPEED = 1.0f;
constexpr int32_t LEFT_SCREEN_LIMIT = 0;
constexpr int32_t RIGHT_SCREEN_LIMIT = SCREEN_WIDTH - HERO_SIZE;  // 768

// The side probes stand 8 pixels inside his frame, at three heights.
constexpr int32_t LEFT_PROBE_X = 8;
constexpr int32_t RIGHT_PROBE_X = 24;
constexpr int32_t PROBE_HEIGHTS[] = {8, 16, 24};

// DOWN lines him up with the column boundary nearest to his frame's left edge.
constexpr int32_t HALF_HERO = HERO_SIZE / 2;

// Whether solid ground stands in any of the three probes at `probe_x` across
// his frame. Above the map there is only air.
bool side_blocked(int32_t probe_x)
{
    const int32_t x = hero_world_x() + probe_x;
    for (int32_t height : PROBE_HEIGHTS)
        if (is_solid(tile_at(x, hero_world_y() + height, CODE_EMPTY)))
            return true;
    return false;
}

// Speeds up by one increment and gives this pass's whole-pixel step. The sum
// is rounded to a float on every pass, which is what makes the ramp last
// exactly 50 passes at each of the first two steps.
int32_t next_step(float& speed)
{
    speed = static_cast<float>(static_cast<double>(speed) + SPEED_INCREMENT);
    if (speed > TOP_SPEED) {
        speed = TOP_SPEED;
        return TOP_STEP;
    }
    return static_cast<int32_t>(speed);
}

void handle_left_key()
{
    if (!key_down(INPUT_LEFT)) {
        game.walk_speed_left = RESTING_SPEED;
        return;
    }
    // At the left edge of the screen LEFT always pushes as against a wall.
    bool blocked = true;
    if (game.hero_x <= LEFT_SCREEN_LIMIT)
        game.hero_x = LEFT_SCREEN_LIMIT;
    else
        blocked = side_blocked(LEFT_PROBE_X);
    if (!blocked) {
        game.hero_x -= next_step(game.walk_speed_left);
        game.hero_pose = POSE_LEFT;
    } else {
        game.walk_speed_left = RESTING_SPEED;
        dig_left(hero_world_x(), hero_world_y());
        game.hero_pose = POSE_DIG_LEFT;
    }
    game.hero_anim_counter += 1;
}

void handle_right_key()
{
    if (!key_down(INPUT_RIGHT)) {
        game.walk_speed_right = RESTING_SPEED;
        return;
    }
    // At the right edge of the screen RIGHT only clamps; he may still walk on.
    if (game.hero_x >= RIGHT_SCREEN_LIMIT)
        game.hero_x = RIGHT_SCREEN_LIMIT;
    if (!side_blocked(RIGHT_PROBE_X)) {
        game.hero_x += next_step(game.walk_speed_right);
        game.hero_pose = POSE_RIGHT;
    } else {
        game.walk_speed_right = RESTING_SPEED;
        dig_right(hero_world_x(), hero_world_y());
        game.hero_pose = POSE_DIG_RIGHT;
    }
    game.hero_anim_counter += 1;
}

// dig_down sets the dig-down pose itself on a stroke by day.
void handle_down_key()
{
    if (!key_down(INPUT_DOWN))
        return;
    const int32_t x = hero_world_x();
    if (dig_down(x, hero_world_y()))
        game.hero_x += (x + HALF_HERO) / TILE_SIZE * TILE_SIZE - x;
    game.hero_anim_counter += 1;
}

}  // namespace

void handle_walk_keys()
{
    handle_left_key();
    handle_right_key();
    handle_down_key();
}
