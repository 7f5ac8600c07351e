// Scripts of recorded input: the one parser and the one runner shared by the replay driver and --watch.
//
// One command per line; blank lines and lines starting with # are ignored:
//   wait N                 N passes with no key down
//   hold N KEY...          N passes with the keys down (LEFT RIGHT UP DOWN SPACE ESC F2 P M)
//                          and the pad's buttons (PAD_LEFT PAD_RIGHT PAD_UP PAD_DOWN PAD_A
//                          PAD_B PAD_X PAD_Y PAD_START PAD_BACK)
//   stick N X Y [KEY...]   N passes with the pad's left stick at X, Y (each -128..127,
//                          negative left and up), and the keys and buttons down
//   set FIELD VALUE        set a GameState field before the next pass, within its range
//   tile COLUMN ROW CODE   set a cell of the map and redraw it
//   slot INDEX ITEM        set an inventory slot
//   dump FILE              save back_buffer, as the last pass composed it, as a BMP
//   game                   once the running game has ended, start the next one
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/input.h"
#include "play/play.h"

enum ScriptCommandKind { SCRIPT_PASSES, SCRIPT_SET, SCRIPT_TILE, SCRIPT_SLOT, SCRIPT_DUMP, SCRIPT_GAME };

// The cell a `tile` sets, and what it puts there.
struct ScriptTile {
    int column = 0, row = 0, code = 0;
};

// The inventory slot a `slot` sets, and the item it puts there.
struct ScriptSlot {
    int index = 0, item = 0;
};

struct ScriptCommand {
    ScriptCommandKind kind;
    int line = 0;                           // line number in the script, for messages
    int passes = 0;                         // SCRIPT_PASSES: how many
    HeldInput held;                         // SCRIPT_PASSES: the keys and the pad held in each
    const GameStateField* field = nullptr;  // SCRIPT_SET
    double value = 0;                       // SCRIPT_SET
    ScriptTile tile;                        // SCRIPT_TILE
    ScriptSlot slot;                        // SCRIPT_SLOT
    std::string file;                       // SCRIPT_DUMP
};

struct Script {
    std::vector<ScriptCommand> commands;
    int games = 1;  // the first game and one more for each `game`
};

// A whole number from `low` to `high`, written in full: the script's and the
// command lines' one way to read one.
bool parse_whole_number(const std::string& word, long low, long high, int& out);

// What a script may hold. A replay script for developers may set fields,
// tiles and slots and dump pictures; a recording, shared between players
// and watched, is data: only the passes' keys and the games' starts.
enum ScriptUse { SCRIPT_REPLAY, SCRIPT_RECORDING };

// Reads one line of a script into `script`: a command, or nothing for a
// blank line or a comment. Returns an empty string when the line is good, or
// what is wrong with it (any of the line's own text in it made printable).
std::string parse_script_line(const std::string& line, Script& script, int line_number, ScriptUse use);

// Reads the whole script, line by line. A bad line: "NAME:LINE: what is wrong" on `errors`, false.
bool parse_script(std::istream& in, const char* name, Script& script, std::ostream& errors, ScriptUse use);

// Exit code of a script whose `game` comes while a game is still running.
constexpr int SCRIPT_GAME_STILL_RUNNING = 3;
// Exit code of a script run to its end with a `dump` that could not be written.
constexpr int SCRIPT_DUMP_FAILED = 4;

// How a runner shows the passes. Every hook may be null.
struct ScriptRunHooks {
    // Before each pass; false stops the run (a viewer who has seen enough).
    bool (*before_pass)() = nullptr;
    // After each pass, numbered from 1 across every game of the script.
    void (*after_pass)(int pass) = nullptr;
    // A game has ended in this pass.
    void (*game_over)(int pass, GameEndCause cause) = nullptr;
    // When game number N (from 1) starts, the game before it having ended.
    void (*game_started)(int game_number) = nullptr;
    // Start a new game after each end rather than stopping there; for the soak.
    bool restart_after_game_over = false;
    // False runs the rules alone, composing only the pictures a `dump` may
    // save: the pass before it, and the last before a pause may begin.
    bool compose_every_pass = true;
    // With compose_every_pass false, false composes not even those: no
    // picture at all (a game run beside another, where no `dump` runs).
    bool compose_kept_pictures = true;
};

// Where a run stands in its script, between two passes: all a runner keeps,
// so that a viewer can keep it aside and go on from there later.
struct ScriptPlace {
    size_t command = 0;     // the command running, or the next to run
    int passes_done = 0;    // of that command, when it is a run of passes
    int passes_run = 0;     // passes run so far, across every game
    int game_number = 1;    // the game running, from 1
    bool game_ended = false;  // that game has ended; passes wait for the next `game`
    bool dump_failed = false;  // a `dump` could not be written (its message given); the run went on
};

// What one step of a run did.
enum ScriptStep {
    STEP_PASS,         // one pass ran
    STEP_GAME_STARTED, // a `game` started the next game, whose first pass is the next step's
    STEP_SCRIPT_DONE,  // the script ended, or its last game did
    STEP_STOPPED,      // before_pass stopped the run
    STEP_FAILED        // a `game` while a game still runs, with a message on `errors`
};

// Runs the commands from `place` up to and through the next pass, or up to
// the start of the next game, as run_script would run them.
ScriptStep run_script_pass(const Script& script, const char* name, const ScriptRunHooks& hooks, ScriptPlace& place,
                           std::ostream& errors);

// Runs the script from a game already started: each pass takes its keys and
// pad from the script, and neither the keyboard nor the pad steers. A game that ends stops the run
// unless a `game` command comes later in the script; what lies between is
// skipped. Returns 0, or SCRIPT_GAME_STILL_RUNNING with a message on `errors`,
// or SCRIPT_DUMP_FAILED after a run with a `dump` that could not be written.
int run_script(const Script& script, const char* name, const ScriptRunHooks& hooks, std::ostream& errors);
