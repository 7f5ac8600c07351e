// The viewer's screen: a recording shown like a video, one tick of the showing a frame of the frame loop.
#pragma once

#include <iosfwd>

#include "scripts/script.h"

// Shows `script` from the start of its game `first_shown_game`, the earlier
// games run unseen and unheard; with `at_pass` above 0, that game opens
// paused at the picture composed after its pass `at_pass`, the progress bar
// shown. The viewer's keys, fixed and never the game's: SPACE (or P, or the
// window losing the focus) pauses and plays; `,` and `.` step a pass back
// and on while paused; UP and DOWN double and halve the speed (1/4x to 16x,
// heard only at 1x); LEFT and RIGHT jump ten seconds back and on; HOME goes
// back to the game's first pass; ESC held stops watching. The game's own
// keys of full screen, framerate and sound work as in a game, and nothing
// the watched game changes is kept in the settings file; the framerate
// text counts the pictures shown each second, not the passes run. A pause
// of the recorded game longer than a second of its passes shows for that
// second, with a note of its length under the PAUSED banner, and the showing
// goes on where the game resumed. Each shown game's "# end ..." line, as a
// recording holds it, goes to `end_lines` once, as the showing reaches it. The earlier games and the survey of the first
// game shown run before `open_window_first` (when given) opens the window:
// a showing that cannot be made is refused with no window ever shown, and a
// window that cannot be had ends it with quit_exit_code(). Returns the exit
// code: 0 when the script or the viewer ends it, 2 with a line on standard
// error when `at_pass` is past the end of its game.
int watch_script(const Script& script, const char* name, int first_shown_game, int at_pass, std::ostream& end_lines,
                 bool (*open_window_first)() = nullptr);
