// Recording a session: every pass's keys, written as a replay script while the games are played.
#pragma once

#include <string>

// Every key of a pass but F1 can be held in a script, and is recorded: a
// script drives the game, not the display.
bool script_holds_key(int which);

// Whether a recording could be made at `path`: a name, nothing there yet (not
// even a symbolic link), and a folder we may write in. False, with what is
// wrong in `problem`. Nothing is created: the command line asks before any
// window opens. The working folder is held open from here on, until
// finish_recording, because the program moves into its data folder before it
// creates the recording: a relative path keeps meaning the folder the player
// named it in, however long that folder's own path is.
bool recording_possible(const char* path, std::string& problem);

// Creates the file for the recording, once the window is open; an existing
// file is never touched. A relative `path` means the working folder held by
// recording_possible, or else the current one. False, with what went wrong in
// `problem`. A second file, started before the first game too, gets the same
// lines. The file is locked (flock) until it is finished, which tells other
// copies it is live.
bool start_recording(const char* path, std::string& problem);
bool recording();

// While one stands, the passes played and the games started and ended are
// not recorded: a game run through only to be known (what the title says of
// a game left unfinished, the ghost's run of the best run) is no game of the session.
class RecordingHeld {
public:
    RecordingHeld();
    ~RecordingHeld();
    RecordingHeld(const RecordingHeld&) = delete;
    RecordingHeld& operator=(const RecordingHeld&) = delete;
};

// Whether the recording into `path` stopped before the session's end (its
// disk was full): the games after the stop are not in it.
bool recording_cut_short(const std::string& path);

// The number, from 1, of the game being recorded; 0 before the first.
int recorded_game_number();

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
// written out, made durable and the file closed, and the working folder held
// by recording_possible let go. Safe to call more than once.
void finish_recording();

// The line that closes a game in a recording, with its newline:
// "# end frame F cause C world_x X world_y Y day_number D kills K", from the
// state as the game left it; F counts the passes since the recording began.
constexpr int GAME_END_LINE_SIZE = 160;
void write_game_end_line(char* line, int size, long long frame, const char* cause);
