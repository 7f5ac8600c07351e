// Zombie movement: falling, walking, turning, climbing and digging, once per night pass.
#include "zombies/zombie_move.h"

#include "core/game_state.h"
#include "core/random.h"
#include "hero/hero_position.h"
#include "world/dig.h"
#include "world/tile_map.h"
#include "zombies/encounters.h"
#include "zombies/zombie.h"

namespace {

// Probe offsets from a zombie's top-left corner: a quarter, a half and three
// quarters of its width, the row of its lowest pixels and the row below.
constexpr int32_t PROBE_NEAR = ZOMBIE_SIZE / 4;
constexpr int32_t PROBE_CENTRE = ZOMBIE_SIZE / 2;
constexpr int32_t PROBE_FAR = ZOMBIE_SIZE * 3 / 4;
constexpr int32_t PROBE_FEET = ZOMBIE_SIZE - 1;
constexpr int32_t PROBE_BELOW = ZOMBIE_SIZE;

// Beyond the map's edges the world is as good as a wall.
constexpr int32_t OUTSIDE_IS_WALL = 1;

constexpr int32_t FALL_COUNT_LIMIT = 80;
constexpr int32_t FALL_COUNT_PER_PIXEL = 10;  // pixels per pass = fall_count / this
constexpr int32_t PARACHUTE_FALL_COUNT = 10;  // a parachutist sinks 1 pixel per pass
constexpr int32_t LANDING_PACE = 4;           // a landed parachutist advances on every 4th count
constexpr int32_t LAST_OVERLAY_FRAME = 5;
constexpr int32_t ABOUT_TURN_ODDS = 10000;
constexpr int32_t TURN_TO_HERO_MASK = 1023;
constexpr int32_t WALL_MISS_MASK = 63;        // a wall goes unnoticed when rand() & this is 0
constexpr int32_t CLIMB_START_MASK = 127;     // a jetpack zombie takes off when rand() & this is 0
constexpr int32_t DRIFT_MASK = 7;
constexpr int32_t DIG_MASK = 7;
constexpr int32_t PARACHUTE_DIG_DEPTH = 4;    // a parachutist digs from a little lower down
constexpr int32_t DIG_DOWN_REACH = ZOMBIE_SIZE - 1;  // a digger works straight above the hero

bool solid_at(int32_t x, int32_t y)
{
    return is_solid(tile_at(x, y, OUTSIDE_IS_WALL));
}

bool wall_ahead_right(const Zombie& zombie)
{
    return solid_at(zombie.x + PROBE_FAR, zombie.y + PROBE_FEET) || zombie.x > WORLD_WIDTH - 1;
}

bool wall_ahead_left(const Zombie& zombie)
{
    return solid_at(zombie.x + PROBE_NEAR, zombie.y + PROBE_FEET) || zombie.x <= 0;
}

bool wall_ahead(const Zombie& zombie)
{
    return zombie.facing == FACING_RIGHT ? wall_ahead_right(zombie) : wall_ahead_left(zombie);
}

// There is room above to climb into.
bool head_free(const Zombie& zombie)
{
    return !solid_at(zombie.x + PROBE_CENTRE, zombie.y) && zombie.y > 0;
}

// Step 1: a zombie held on a wall or standing on something does not fall.
int32_t support(int i)
{
    Zombie& zombie = zombies[i];
    if (zombie.action == ACT_CLIMB || !zombie_unsupported(i)) {
        zombie.fall_count = 0;
        return ACT_NONE;
    }
    if (zombie.type == TYPE_PARACHUTIST)
        zombie.fall_count = PARACHUTE_FALL_COUNT;
    else if (zombie.fall_count < FALL_COUNT_LIMIT)
        zombie.fall_count += 1;
    return ACT_FALL;
}

// Step 2: a parachutist on the ground folds its parachute a pass at a time,
// paced by one counter shared by all of them, then walks on as a type 6.
void fold_parachute(int i)
{
    Zombie& zombie = zombies[i];
    if (zombie.type != TYPE_PARACHUTIST || zombie_unsupported(i))
        return;
    game.landing_counter += 1;
    if (game.landing_counter % LANDING_PACE != 0)
        return;
    if (zombie.overlay_frame < LAST_OVERLAY_FRAME) {
        zombie.overlay_frame += 1;
        return;
    }
    zombie.type = TYPE_LANDED;
    zombie.first_frame = zombie_types[TYPE_LANDED].first_frame;
}

// Steps 3 and 4: now and then a zombie turns round, or turns to face the hero.
void turn(Zombie& zombie)
{
    if (game_rand() % ABOUT_TURN_ODDS == 0)
        zombie.facing = zombie.facing == FACING_RIGHT ? FACING_LEFT : FACING_RIGHT;
    const int32_t hero_x = hero_world_x();
    if (zombie.x < hero_x && zombie.facing == FACING_LEFT) {
        if ((game_rand() & TURN_TO_HERO_MASK) == 0)
            zombie.facing = FACING_RIGHT;
    } else if (zombie.x > hero_x && zombie.facing == FACING_RIGHT) {
        if ((game_rand() & TURN_TO_HERO_MASK) == 0)
            zombie.facing = FACING_LEFT;
    }
}

// Step 5: a zombie facing a wall climbs it while its head has room. One that
// was falling looks again only after its first step.
int32_t probe_wall(const Zombie& zombie, int32_t stored_action, int32_t act)
{
    if (stored_action == ACT_FALL)
        return act;
    if (zombie.type != TYPE_CLIMBER && (game_rand() & WALL_MISS_MASK) == 0)
        return act;
    if (wall_ahead(zombie) && head_free(zombie))
        return ACT_CLIMB;
    return act;
}

// Step 6: a jetpack zombie rises to a frame height above the hero's top,
// drifting sideways now and then, and may take off from anywhere below that.
int32_t fly_jetpack(Zombie& zombie, int32_t stored_action, int32_t act)
{
    if (zombie.type != TYPE_JETPACK)
        return act;
    const bool below_target = zombie.y > hero_world_y() - ZOMBIE_SIZE;
    if (stored_action == ACT_CLIMB && below_target && head_free(zombie)) {
        if ((game_rand() & DRIFT_MASK) == 0 && !wall_ahead(zombie))
            zombie.x += zombie.facing == FACING_RIGHT ? 1 : -1;
        return ACT_CLIMB;
    }
    if (stored_action != ACT_FALL && below_target && (game_rand() & CLIMB_START_MASK) == 0 && head_free(zombie))
        return ACT_CLIMB;
    return act;
}

// A blocked zombie may dig at what stops it, and turns round.
int32_t walk_left(Zombie& zombie)
{
    if (!wall_ahead_left(zombie)) {
        if (game_rand() % zombie.step_divisor != 0)
            return ACT_NONE;
        zombie.anim_counter += 1;
        return ACT_LEFT;
    }
    if ((game_rand() & DIG_MASK) == 0)
        dig_left(zombie.x, zombie.y);
    zombie.facing = FACING_RIGHT;
    return ACT_NONE;
}

// Step 7: a step at the type's pace; blocked on the right, the zombie turns
// and tries the left at once.
int32_t walk(Zombie& zombie)
{
    if (zombie.facing != FACING_RIGHT)
        return walk_left(zombie);
    if (!wall_ahead_right(zombie)) {
        if (game_rand() % zombie.step_divisor != 0)
            return ACT_NONE;
        zombie.anim_counter += 1;
        return ACT_RIGHT;
    }
    if ((game_rand() & DIG_MASK) == 0)
        dig_right(zombie.x, zombie.y);
    zombie.facing = FACING_LEFT;
    return walk_left(zombie);
}

// Step 8: diggers and parachutists dig down onto the hero beneath them.
void dig_towards_hero(const Zombie& zombie)
{
    const int32_t hero_y = hero_world_y();
    if (zombie.type == TYPE_DIGGER && zombie.y < hero_y) {
        const int32_t across = zombie.x - hero_world_x();
        if (across >= -DIG_DOWN_REACH && across <= DIG_DOWN_REACH && (game_rand() & DIG_MASK) == 0)
            dig_down(zombie.x, zombie.y);
    }
    if (zombie.type == TYPE_PARACHUTIST && zombie.y < hero_y)
        dig_down(zombie.x, zombie.y + PARACHUTE_DIG_DEPTH);
}

// Down a pixel at a time, faster the longer the fall, stopping on the first
// pixel that finds ground.
void fall(int i)
{
    Zombie& zombie = zombies[i];
    const int32_t pixels = zombie.fall_count / FALL_COUNT_PER_PIXEL;
    for (int32_t p = 0; p < pixels && zombie_unsupported(i); ++p)
        zombie.y += 1;
}

// Step 9: the pass's action moves the zombie and becomes its stored action;
// a pass of doing nothing keeps the stored one.
void carry_out(int i, int32_t act)
{
    Zombie& zombie = zombies[i];
    switch (act) {
    case ACT_RIGHT: zombie.x += zombie.speed; break;
    case ACT_LEFT: zombie.x -= zombie.speed; break;
    case ACT_CLIMB: zombie.y -= 1; break;
    case ACT_FALL: fall(i); break;
    default: return;
    }
    zombie.action = act;
}

void move_zombie(int i)
{
    Zombie& zombie = zombies[i];
    const int32_t stored_action = zombie.action;
    int32_t act = support(i);
    fold_parachute(i);
    turn(zombie);
    act = probe_wall(zombie, stored_action, act);
    act = fly_jetpack(zombie, stored_action, act);
    if (act != ACT_FALL && act != ACT_CLIMB)
        act = walk(zombie);
    dig_towards_hero(zombie);
    carry_out(i, act);
}

}  // namespace

bool zombie_unsupported(int i)
{
    const Zombie& zombie = zombies[i];
    const int32_t below = zombie.y + PROBE_BELOW;
    if (below >= WORLD_HEIGHT)
        return false;
    return !solid_at(zombie.x + PROBE_CENTRE, below) && !solid_at(zombie.x + PROBE_NEAR, below) &&
           !solid_at(zombie.x + PROBE_FAR, below);
}

void update_zombies()
{
    if (game.is_night != FLAG_SET)
        return;
    for (int i = 0; i < game.zombie_count && i < MAX_ZOMBIES; ++i) {
        if (zombies[i].alive == FLAG_CLEAR)
            continue;
        move_zombie(i);
        zombie_meets_item(i);
    }
    zombie_growl();
    check_hero_caught();
}
