// Recording a session: every pass's keys, written as a replay script while the games are played.
#pragma once

#include <string>

// Creates the file for the recording; an existing file is never touched.
// False, with what went wrong in `problem`, when it cannot be created.
bool start_recording(const char* path, std::string& problem);
bool recording();

// One pass of play, its keys then added to the recording (a focus loss counts as P).
// True while the game goes on.
bool play_recorded_pass();
// Starts a game, written down with the line "game" before every game of the
// session but the first.
void start_recorded_game();
// Once a game is over, or when the program leaves in the middle of one: the
// last keys and a "# end" comment with the pass count and the state reached,
// the cause "quit" for a game that was still running.
void record_game_end();
// The program ends: the game in progress ends as "quit", everything is
// written out and the file closed. Safe to call more than once.
void finish_recording();
