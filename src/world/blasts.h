// Blasts: the explosion of a bomb, its scream, and the hole and crater it leaves.
#pragma once

#include <cstdint>

#include "core/game_state.h"

extern Blast (&blasts)[MAX_BLASTS];  // in the rules' record

// Shared by every running blast: one advance per four visits.
extern int32_t& blast_pacing_counter;

// Once a pass, after the picture is composed (a blast is seen before it
// moves on, its crater from the next picture): the running blasts advance,
// scream and end.
void advance_blasts();

// Frees every record, leaving its other fields: a new game's start.
void deactivate_blasts();

// Every record and the pacing zeroed, as at program start.
void reset_blasts();
