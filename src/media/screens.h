// Story and success screens: full-screen pictures that wait for a key.
#pragma once

void run_story_screen();

// Refuses keys for its first five seconds.
void run_success_screen();
