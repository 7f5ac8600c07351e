// The ghost: the best run's digger drawn as a pale outline where he stood at the same pass of his game.
#pragma once

#include <cstdint>

// Where the best run's hero stood after one pass of his game, and the
// pictures he showed (render/hero_draw.h's numbers, legs a tile below).
struct GhostPass {
    int32_t world_x;
    int32_t world_y;
    int16_t body;
    int16_t legs;
};

// The table's bound: an hour of the best run's passes, paused ones too
// (2.6 MB, made once with the program): past it, the ghost is gone.
constexpr int MOST_GHOST_PASSES = 60 * 60 * 60;
extern GhostPass ghost_passes[MOST_GHOST_PASSES];
extern int ghost_pass_count;  // the passes the table holds, from the best run's first

// The outline of each of the hero's pictures, made once from them (before
// any game is shown; again only after the pictures are loaded again).
void make_ghost_outlines();

// The ghost goes with the player's game pass for pass: `pass` passes of it
// have run (from 0 at its start); with `shown` false he is not drawn.
void show_ghost(bool shown);
void set_ghost_pass(int pass);
// His pass now, when the table holds it and the ghost is shown: true with it in `at`.
bool ghost_now(GhostPass& at);

// The split at dawn: `words` (copied, up to MOST_SPLIT_LETTERS of them)
// under the day banner for SPLIT_PASSES passes from the ghost's pass now,
// in the warm yellow when the player is ahead of the best run, else the pale.
constexpr int SPLIT_PASSES = 120;  // two seconds
constexpr int MOST_SPLIT_LETTERS = 47;
void show_split(const char* words, bool ahead);

// In front of the scenery, behind the living: his outline at his world
// position, through the camera of the player's game, and the split while it
// lasts. Nothing unless shown.
void draw_ghost();

// The player's choice (the options' GHOST row, the settings' ghost line):
// the best run's ghost beside each game (true at program start) or none.
bool ghost_chosen();
void choose_ghost(bool chosen);

// The ghost chosen, no table, no split and no ghost shown, as at program start (the outlines, once made, stay).
void reset_ghost();
