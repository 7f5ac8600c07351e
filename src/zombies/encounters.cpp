// Zombie encounters: bombs and chillies, the night's growls, and catching the hero.
#include "zombies/encounters.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "core/random.h"
#include "hero/hero_position.h"
#include "world/blasts.h"
#include "world/tile_map.h"
#include "world/world_build.h"
#include "zombies/zombie.h"

namespace {

constexpr int32_t CHILLI_EATEN_MASK = 7;  // a zombie eats the chilli when rand() & this is 0
constexpr int32_t GROWL_ODDS = 100;       // a growl starts on one pass in this many
constexpr int32_t SILENT = -1;

// The first of the two growls of each type; the other is the next one.
const int32_t first_growl_of_type[ZOMBIE_TYPES] = {
    0,       // type 0: growls 0 and 1
    2,       // type 1
    4,       // type 2
    SILENT,  // the parachutist
    6,       // type 4
    10,      // type 5
    SILENT,  // the landed parachutist
    8,       // type 7
    SILENT,  // type 8
    SILENT,  // type 9
};

// The zombie's bottom-centre pixel: the cell it stands in.
int32_t item_probe_x(const Zombie& zombie)
{
    return zombie.x + ZOMBIE_SIZE / 2;
}

int32_t item_probe_y(const Zombie& zombie)
{
    return zombie.y + ZOMBIE_SIZE - 1;
}

// Mostly the zombie recoils and turns back at once; one time in eight it eats the chilli.
void meet_chilli(Zombie& zombie, int32_t cell)
{
    if ((game_rand() & CHILLI_EATEN_MASK) == 0) {
        change_cell(cell, CODE_EMPTY, false);
        note_sound(RULE_SOUND_CHILLI_YUM, PAN_CENTRE);
        return;
    }
    note_sound(RULE_SOUND_CHILLI, PAN_CENTRE);
    if (zombie.facing == FACING_RIGHT) {
        zombie.facing = FACING_LEFT;
        zombie.action = ACT_LEFT;
        zombie.x -= zombie.speed;
    } else {
        zombie.facing = FACING_RIGHT;
        zombie.action = ACT_RIGHT;
        zombie.x += zombie.speed;
    }
}

// The first record that already names this cell (running, or left over from
// an earlier game) keeps the bomb from going off again; otherwise the first
// free record takes the blast. With every record running, nothing happens.
void meet_bomb(Zombie& zombie, int32_t cell)
{
    for (Blast& blast : blasts) {
        if (blast.cell == cell)
            return;
        if (blast.active != FLAG_CLEAR)
            continue;
        blast.active = FLAG_SET;
        blast.x = (zombie.x / TILE_SIZE) * TILE_SIZE;
        blast.y = ((zombie.y - TILE_SIZE) / TILE_SIZE) * TILE_SIZE;
        blast.cell = cell;
        blast.frame = 0;
        note_sound(RULE_SOUND_EXPLOSION, PAN_CENTRE);
        zombie.alive = FLAG_CLEAR;
        game.kills += 1;
        return;
    }
}

}  // namespace

void zombie_meets_item(int i)
{
    Zombie& zombie = zombies[i];
    const int32_t x = item_probe_x(zombie);
    const int32_t y = item_probe_y(zombie);
    // Beyond the map there is no item to meet.
    const int32_t code = tile_at(x, y, CODE_EMPTY);
    if (code == CODE_CHILLI)
        meet_chilli(zombie, cell_index(x, y));
    else if (code == CODE_BOMB)
        meet_bomb(zombie, cell_index(x, y));
}

void zombie_growl()
{
    if (game_rand() % GROWL_ODDS != 0)
        return;
    const int32_t wave = game.zombie_count < MAX_ZOMBIES ? game.zombie_count : MAX_ZOMBIES;
    if (wave < 1)
        return;
    // Destroyed zombies still growl now and then: the night is full of them.
    const int32_t type = zombies[game_rand() % wave].type;
    if (type < 0 || type >= ZOMBIE_TYPES || first_growl_of_type[type] == SILENT)
        return;
    note_sound(static_cast<RuleSound>(RULE_SOUND_FIRST_GROWL + first_growl_of_type[type] + (game_rand() & 1)), PAN_CENTRE);
}

void check_hero_caught()
{
    if (game.hero_pose == POSE_DEAD)
        return;
    const int32_t hero_x = hero_world_x();
    const int32_t hero_y = hero_world_y();
    constexpr int32_t reach = ZOMBIE_SIZE / 2;
    for (int i = 0; i < game.zombie_count && i < MAX_ZOMBIES; ++i) {
        const Zombie& zombie = zombies[i];
        if (zombie.alive == FLAG_CLEAR)
            continue;
        const int32_t across = hero_x - zombie.x;
        const int32_t down = hero_y - zombie.y;
        if (across >= -reach && across < reach && down >= -reach && down < reach) {
            game.hero_pose = POSE_DEAD;
            note_music_stopped();
            note_sound(RULE_SOUND_HERO_DEAD, PAN_CENTRE);
            note_presses_taken();
            return;
        }
    }
}
