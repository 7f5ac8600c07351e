// Story and success screens: full-screen pictures that wait for a key.
#pragma once

#include <cstdint>

struct Sound;

// Every screen starts with the music stopped, its own piece playing from the
// beginning and no key waiting. A key held as it starts is no press on it
// (a held key repeats none), and a held ESC reads as up until let go.
void enter_screen(const Sound& music);

// Every screen ends with the music stopped, and the key buffer is emptied
// after a moment of rest (the frame loop's), so the key that left does not act again.
void leave_screen();
constexpr int32_t SCREEN_CLOSING_REST_TICKS = 1;

void run_story_screen();

// Refuses keys for its first five seconds.
void run_success_screen();
