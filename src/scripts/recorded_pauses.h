// Recorded pauses: the stretches in which a watched game stood paused, noted by its survey, and the note shown while one is skipped.
#pragma once

// The stretches a game's survey notes; a game paused more often than this
// shows its later pauses as they were played.
constexpr int MOST_RECORDED_PAUSES = 4096;

// A stretch of the surveyed game: the passes after each of which it stood
// paused, counted from 1.
struct RecordedPause {
    int first;
    int last;
};

// The survey's notes: none at a game's start, then each pass after which the
// game stands paused, in the order they run.
void forget_recorded_pauses();
void note_paused_pass(int pass);

// The stretch noted around `pass`, found without reading ahead in the
// script; false when none is noted there.
bool recorded_pause_at(int pass, RecordedPause& stretch);

// The note's own picture, made before any showing.
void prepare_pause_note();

// Puts the note of a pause `passes` long over the paused frame shown, under
// its banner: "THE PLAYER PAUSED FOR 0:30". Allocates nothing.
void present_pause_note(int passes);
