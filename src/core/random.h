// Random numbers: every random decision of the game draws from game_rand.
#pragma once

// The standard library's rand(), never seeded, so every run draws the same
// sequence; unless a test has scripted the next draws.
int game_rand();

// Makes the next `count` draws return `values` in order (then rand() again).
// The values are copied. For tests that need a given random outcome.
void script_rand(const int* values, int count);
// Number of draws made since the program started; tests use it to count draws.
long long rand_draws();

// Forgets scripted draws; the sequence of rand() and the count of draws go on.
void reset_random();
