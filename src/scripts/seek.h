// Seeking in a watched game: the game run through once without pictures, snapshots kept on the way, and jumps to any of its passes.
#pragma once

#include <iosfwd>

#include "scripts/script.h"

// A snapshot every five seconds of the game at first; when they fill up,
// every other one goes and the spacing doubles.
constexpr int SNAPSHOT_SPACING = 300;
constexpr int MOST_SNAPSHOTS = 256;
// The longest game the viewer shows, paused passes and all (over seventy
// hours): a recording holding a longer one is refused as it is read, and a
// survey stops there. The passes whose rules ran are told for each of them.
constexpr int MOST_SURVEYED_PASSES = 1 << 24;
// The nights a game's survey tells apart; later ones are not told.
constexpr int MOST_NIGHT_BANDS = 4096;

// A night of the surveyed game: its passes, counted from 1.
struct NightBand {
    int first;  // the first pass that ends at night
    int last;   // the last such pass
};

// Room for the snapshots, the survey's tables and the pause's note, made
// before any showing so that none is made during it.
void prepare_seeking();

// At a game's start, before its first pass: runs the game to its end with
// `hooks` and no pictures, keeping snapshots, its nights, its paused
// stretches (scripts/recorded_pauses.h) and the passes whose rules ran,
// then puts the rules back at its start. Returns the last step: STEP_FAILED
// for a script that cannot go on (a game longer than MOST_SURVEYED_PASSES
// among them, with a line on `errors`), STEP_STOPPED when the program is
// asked to quit, which it looks at every few thousand passes, as seek_pass
// does.
ScriptStep survey_game(const Script& script, const char* name, const ScriptRunHooks& hooks, ScriptPlace& place,
                       std::ostream& errors);

// The surveyed game's passes: its last ended it, or the script ended there.
int surveyed_passes();
int night_band_count();
NightBand night_band(int index);

// Puts the surveyed game at the picture composed after its pass `target`
// (1..surveyed_passes()), from `game_pass`, the passes it has run: from the
// nearest snapshot before it, or on from here when that is nearer, the passes
// run without pictures up to the last whose rules ran. `game_pass` becomes
// the passes run; the last step is returned.
ScriptStep seek_pass(int target, const Script& script, const char* name, const ScriptRunHooks& hooks,
                     ScriptPlace& place, int& game_pass, std::ostream& errors);

// Runs the surveyed game on from `game_pass` to its pass `target`, composing
// no picture: the one composed last stays (the rest of a recorded pause the
// viewer skips). Looks for a quit as seek_pass does; `game_pass` becomes the
// passes run and the last step is returned.
ScriptStep run_unseen_to(int target, const Script& script, const char* name, const ScriptRunHooks& hooks,
                         ScriptPlace& place, int& game_pass, std::ostream& errors);
