// Random numbers: every random decision of the game draws from game_rand.
#pragma once

#include <cstdint>

// The sequence of the C library's rand() never seeded (its additive
// feedback generator started from seed 1), made here so that its whole state
// can be kept and given back; unless a test has scripted the next draws.
int game_rand();

// Makes the next `count` draws return `values` in order (then the sequence again).
// The values are copied. For tests that need a given random outcome.
void script_rand(const int* values, int count);
// Number of draws made since the program started or reset_random; tests use it to count draws.
long long rand_draws();

// Forgets scripted draws and puts the sequence and the count of draws back
// at their start, as at program start.
void reset_random();

// The sequence's place, held in the rules' record (game.random), so a
// snapshot keeps it; a test may keep it aside and give it back too: the
// draws after a restore are those that followed the save.
constexpr int RANDOM_TABLE_SIZE = 31;
struct SavedRandom {
    uint32_t table[RANDOM_TABLE_SIZE];  // the generator's lagged values
    int front;                          // index of the value added to
    int rear;                           // index of the value added
    long long draws;                    // draws made so far
    bool started;                       // false until the first draw seeds the table
};
void save_random(SavedRandom& saved);
void restore_random(const SavedRandom& saved);
