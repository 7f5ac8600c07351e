// Blasts: the explosion of a bomb, its scream, and the hole and crater it leaves.
#include "world/blasts.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "core/random.h"
#include "world/tile_map.h"
#include "world/world_build.h"

Blast (&blasts)[MAX_BLASTS] = game.blasts;
int32_t& blast_pacing_counter = game.blast_pacing_counter;

namespace {

constexpr int32_t VISITS_PER_ADVANCE = 4;   // shared by all running blasts
constexpr int32_t SCREAM_FRAME = 6;         // the scream comes with this picture; the blast ends after it
constexpr int32_t CRATER_CHANCE_MASK = 3;   // one blast in four leaves a crater
constexpr int32_t CRATER_DROP = 1;          // craters sit a pixel low, over the top of the cell below

// The bomb leaves the world, sometimes with a crater in its place.
void end_blast(Blast& blast)
{
    change_cell(blast.cell, CODE_EMPTY, false);
    if ((game_rand() & CRATER_CHANCE_MASK) == 0)
        note_crater(game_rand() % CRATER_KINDS, cell_left(blast.cell), cell_top(blast.cell) + CRATER_DROP);
    blast.active = FLAG_CLEAR;
    blast.cell = 0;
}

}

void advance_blasts()
{
    for (Blast& blast : blasts) {
        if (blast.active == FLAG_CLEAR)
            continue;
        if (++blast_pacing_counter != VISITS_PER_ADVANCE)
            continue;
        blast_pacing_counter = 0;
        ++blast.frame;
        if (blast.frame == SCREAM_FRAME)
            note_sound(RULE_SOUND_SCREAM, PAN_CENTRE);
        if (blast.frame > SCREAM_FRAME)
            end_blast(blast);
    }
}

void deactivate_blasts()
{
    for (Blast& blast : blasts)
        blast.active = FLAG_CLEAR;
}

void reset_blasts()
{
    for (Blast& blast : blasts)
        blast = Blast{};
    blast_pacing_counter = 0;
}
