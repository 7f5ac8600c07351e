// Watching a recording: a script shown in the window at 60 passes a second, with its sound.
#pragma once

#include <iosfwd>

#include "scripts/script.h"

// Shows `script` from the start of its game `first_shown_game`, the earlier
// games run unseen and unheard. The viewer's keyboard does not steer: ESC held
// stops watching, P or losing the focus pauses the showing, F1, F2 and M work
// as in a game. Each shown game's "# end ..." line, as a recording holds it,
// goes to `end_lines`. Returns the exit code: 0 when the script or the viewer
// ends it.
int watch_script(const Script& script, const char* name, int first_shown_game, std::ostream& end_lines);

// The viewer at the first game, not paused, no key held: as at program start.
void reset_watch();
