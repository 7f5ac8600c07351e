// Voices: samples sounding on the library's mixer or, headless, on simulated voices.
#pragma once

struct SAMPLE;

// Starts `sample` once; returns its voice, or -1 when none is free.
int start_voice(const SAMPLE* sample, int volume, int pan, int frequency);
// Stops every voice playing `sample`.
void stop_voices_of(const SAMPLE* sample);
// Whether voice number `voice` (0 or more) still has a sample on it.
bool voice_in_use(int voice);

// Pause: every voice that is playing stops where it is, and goes on from
// there when released. Headless, the simulated voices stand still.
void hold_all_voices();
void release_all_voices();
// A pause that ends without going on (its game ended): the held voices are
// let go for good, so nothing of that game sounds again.
void drop_held_voices();

// The mixer's output: silent (for mute) or at full level; headless, nothing to do.
void silence_output(bool silent);

// Headless, a started sample holds its voice for as many 60 Hz ticks as it
// lasts. Moved on by the virtual clock.
void advance_virtual_voices();

// Every simulated voice free and nothing held, as at program start.
void reset_voices();
