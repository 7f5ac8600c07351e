// Story and success screens: full-screen pictures that wait for a key.
#pragma once

struct Sound;

// Every screen starts with the music stopped, its own piece playing from the
// beginning and no key waiting.
void enter_screen(const Sound& music);

void run_story_screen();

// Refuses keys for its first five seconds.
void run_success_screen();
