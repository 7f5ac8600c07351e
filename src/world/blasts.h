// Blasts: the explosion of a bomb, its scream, and the hole and crater it leaves.
#pragma once

#include <cstdint>

struct Blast {
    int32_t x;       // world x of the explosion picture's top-left corner, a multiple of 32
    int32_t y;       // world y of the same corner, a multiple of 32
    int32_t frame;   // picture shown, 0..7 of blast_images
    int32_t active;  // flag: -1 while running, 0 when the record is free
    int32_t cell;    // the bomb's cell in tile_map; 0 again when the blast ends
};

constexpr int MAX_BLASTS = 128;
extern Blast blasts[MAX_BLASTS];

// Shared by every running blast: one advance per four visits.
extern int32_t blast_pacing_counter;

// Once a pass, after the picture is composed (a blast is seen before it
// moves on, its crater from the next picture): the running blasts advance,
// scream and end.
void advance_blasts();

// Frees every record, leaving its other fields: a new game's start.
void deactivate_blasts();

// Every record and the pacing zeroed, as at program start.
void reset_blasts();

// Every record and the pacing kept aside and given back (a viewer's jump).
struct SavedBlasts {
    Blast blasts[MAX_BLASTS];      // as `blasts`
    int32_t blast_pacing_counter;  // as the shared counter
};
void save_blasts(SavedBlasts& saved);
void restore_blasts(const SavedBlasts& saved);
