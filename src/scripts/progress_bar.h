// The progress bar: where in the watched game the showing is, drawn over the presented picture, never into the game's.
#pragma once

// The bar's rows: the bottom of the 800x600 picture.
constexpr int PROGRESS_BAR_HEIGHT = 48;
constexpr int PROGRESS_BAR_TOP = 600 - PROGRESS_BAR_HEIGHT;
// The line of the game's passes, in the bar's own rows: each pass takes its
// share of the width, in order, the day's colour or the night's.
constexpr int PROGRESS_TRACK_X = 64;
constexpr int PROGRESS_TRACK_Y = 20;
constexpr int PROGRESS_TRACK_WIDTH = 544;
constexpr int PROGRESS_TRACK_HEIGHT = 8;

// A game surveyed (scripts/seek.h): its line of days and nights is drawn
// once into the bar's own picture, made the first time, before any showing.
void start_progress_bar();

// A viewer key: the bar shows for two seconds from now.
void reveal_progress_bar();

// Whether the bar shows now: paused, or within two seconds of a key.
bool progress_bar_shown(bool paused);

// Puts the bar over the picture shown: the game's passes as a line with its
// nights, the place of `game_pass` on it, the time (MM:SS of the game) and
// the speed, `speed_steps` doublings from 1x (negative slower), or paused.
void present_progress_bar(int game_pass, int speed_steps, bool paused);
