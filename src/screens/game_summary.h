// The game's summary: how far the game went, kept pass by pass, entered in the best-runs table and shown as the game ends.
#pragma once

#include <cstdint>

#include "kept/best_runs.h"

// As a game starts, from where the hero stands.
void start_game_summary();
// After each pass of a game played (not watched): the farthest point and the game's length.
void note_pass_played();

// Thousandths of the way to the cabin where the hero stands now, counted
// as the run's distance is.
int way_gone_now();

// Where the game stands as the summary counts it: the hero's world x as it
// started, and its passes so far (a continued game's too).
int32_t game_start_x();
long long game_passes();

// The game that just ended, as the table keeps it: its recording is the
// session's, at the game's number in it.
Run finished_run();

// Over the game's last picture: how it ended, the day, the zombies, a bar of
// the way to the cabin with the share, and its place when it entered the
// table (0 for none). Stays SUMMARY_LEAST_TICKS, then until a key or a pad
// button, or SUMMARY_MOST_TICKS in all. A request to quit ends it at once.
// True when ENTER or the pad's A left it: the player plays again at once.
bool show_game_summary(const Run& run, int place);

// No game under way, as at program start.
void reset_game_summary();

constexpr int32_t SUMMARY_LEAST_TICKS = 120;  // two seconds
constexpr int32_t SUMMARY_MOST_TICKS = 600;   // ten seconds
