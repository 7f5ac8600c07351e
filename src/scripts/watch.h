// Watching a recording: a script shown in the window like a video, paused, stepped, sped up and slowed, jumped about.
#pragma once

#include <iosfwd>
#include <string>

#include "scripts/script.h"

// The showing of `script` as screens/viewer_screen.h's watch_script runs
// it: set up, then one tick of it at a time (false once it is over: the
// viewer left, the script ran out, the time asked lies past its game's end,
// or the window could not be had), then its exit code.
void start_watching(const Script& script, const char* name, int first_shown_game, int at_pass,
                    std::ostream& end_lines, bool (*open_window_first)());
bool watch_tick();
int finish_watching();

// Why a time `asked` (as given: "--at 1:01") cannot be shown: past the end
// of game `game_number` of `path`, which lasts `game_passes`. "--at 1:01 is
// past the end of game 1 of minute.txt, which lasts 1:00"
std::string past_end_refusal(const std::string& asked, int game_number, const std::string& path, long long game_passes);

// The viewer at the first game, not paused, no key held: as at program start.
void reset_watch();
