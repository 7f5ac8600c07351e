// Seeking in a watched game: the game run through once without pictures, snapshots kept on the way, and jumps to any of its passes.
#include "scripts/seek.h"

#include <ostream>
#include <vector>

#include "core/game_state.h"
#include "core/printable.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "scripts/recorded_pauses.h"
#include "scripts/snapshot.h"

namespace {

std::vector<Snapshot> snapshots;    // MOST_SNAPSHOTS made at once; the first snapshot_count in use
int snapshot_count = 0;
int spacing = SNAPSHOT_SPACING;     // passes between two snapshots
int game_length = 0;                // the surveyed game's passes
std::vector<unsigned char> ran;     // bit per pass from 1: the pass ran the rules (no pause stood them still)
NightBand nights[MOST_NIGHT_BANDS];
int night_count = 0;

// How often the long runs without pictures look for a request to quit:
// a few milliseconds of passes at most.
constexpr int PASSES_BETWEEN_QUIT_LOOKS = 4096;

// A run ended between two passes with `step`: the script steers no more.
ScriptStep stop_run(ScriptStep step)
{
    drive_input_from(nullptr);
    return step;
}

bool told(int pass)
{
    return pass >= 0 && pass < MOST_SURVEYED_PASSES;
}

void note_ran(int pass, bool rules_ran)
{
    if (!told(pass))
        return;
    const unsigned char bit = static_cast<unsigned char>(1u << (pass % 8));
    if (rules_ran)
        ran[pass / 8] |= bit;
    else
        ran[pass / 8] &= static_cast<unsigned char>(~bit);
}

bool rules_ran(int pass)
{
    return !told(pass) || (ran[pass / 8] >> (pass % 8) & 1) != 0;
}

void note_night(int pass)
{
    if (game.is_night != FLAG_SET)
        return;
    if (night_count > 0 && nights[night_count - 1].last == pass - 1)
        nights[night_count - 1].last = pass;
    else if (night_count < MOST_NIGHT_BANDS)
        nights[night_count++] = {pass, pass};
}

// The snapshots are full: every other one goes, the spacing doubles.
void thin_snapshots()
{
    for (int s = 1; 2 * s < snapshot_count; ++s)
        snapshots[s] = snapshots[2 * s];
    snapshot_count = (snapshot_count + 1) / 2;
    spacing *= 2;
}

void keep_snapshot(const ScriptPlace& place, int game_pass)
{
    if (game_pass % spacing != 0)
        return;
    if (snapshot_count == MOST_SNAPSHOTS)
        thin_snapshots();
    if (game_pass % spacing == 0)  // the doubled spacing may pass this one by
        take_snapshot(snapshots[snapshot_count++], place, game_pass);
}

// The snapshot to start from for a picture composed at pass `compose_from`:
// the last one before it that can be given back.
const Snapshot& snapshot_before(int compose_from)
{
    int s = 0;
    for (int t = 1; t < snapshot_count && snapshots[t].game_pass < compose_from; ++t)
        if (snapshot_restorable(snapshots[t]))
            s = t;
    return snapshots[s];
}

// The game run on from `game_pass` to `target`, pictures composed from the
// pass `compose_from` on.
ScriptStep run_on(int target, int compose_from, const Script& script, const char* name, const ScriptRunHooks& hooks,
                  ScriptPlace& place, int& game_pass, std::ostream& errors)
{
    ScriptStep step = STEP_PASS;
    while (game_pass < target && !place.game_ended) {
        if (game_pass % PASSES_BETWEEN_QUIT_LOOKS == 0 && quit_requested()) {
            step = stop_run(STEP_STOPPED);
            break;
        }
        const PassPictures pictures(game_pass + 1 >= compose_from);
        step = run_script_pass(script, name, hooks, place, errors);
        if (step != STEP_PASS)
            break;
        game_pass += 1;
    }
    return step;
}

}  // namespace

void prepare_seeking()
{
    snapshots.resize(MOST_SNAPSHOTS);
    ran.assign(MOST_SURVEYED_PASSES / 8, 0);
    prepare_pause_note();
}

ScriptStep survey_game(const Script& script, const char* name, const ScriptRunHooks& hooks, ScriptPlace& place,
                       std::ostream& errors)
{
    snapshot_count = 0;
    spacing = SNAPSHOT_SPACING;
    night_count = 0;
    forget_recorded_pauses();
    take_snapshot(snapshots[snapshot_count++], place, 0);
    int game_pass = 0;
    ScriptStep step = STEP_PASS;
    while (!place.game_ended) {
        if (game_pass % PASSES_BETWEEN_QUIT_LOOKS == 0 && quit_requested()) {
            step = stop_run(STEP_STOPPED);
            break;
        }
        if (game_pass == MOST_SURVEYED_PASSES) {
            errors << printable(name) << ": game " << place.game_number << " runs past " << MOST_SURVEYED_PASSES
                   << " passes, the most a game can be watched\n";
            step = stop_run(STEP_FAILED);
            break;
        }
        const bool paused_before = game_paused();
        const PassPictures unseen(false);
        step = run_script_pass(script, name, hooks, place, errors);
        if (step != STEP_PASS)
            break;
        game_pass += 1;
        note_ran(game_pass, !paused_before && !game_paused());
        note_night(game_pass);
        if (game_paused())
            note_paused_pass(game_pass);
        if (!place.game_ended)
            keep_snapshot(place, game_pass);
    }
    game_length = game_pass;
    restore_snapshot(snapshots[0], place);
    return step == STEP_FAILED || step == STEP_STOPPED ? step : STEP_PASS;
}

int surveyed_passes()
{
    return game_length;
}

int night_band_count()
{
    return night_count;
}

NightBand night_band(int index)
{
    return nights[index];
}

ScriptStep seek_pass(int target, const Script& script, const char* name, const ScriptRunHooks& hooks,
                     ScriptPlace& place, int& game_pass, std::ostream& errors)
{
    target = target < 1 ? 1 : target > game_length ? game_length : target;
    int compose_from = target;
    while (compose_from > 1 && !rules_ran(compose_from))
        compose_from -= 1;
    const Snapshot& from = snapshot_before(compose_from);
    if (game_pass >= compose_from || game_pass < from.game_pass) {
        restore_snapshot(from, place);
        game_pass = from.game_pass;
    }
    return run_on(target, compose_from, script, name, hooks, place, game_pass, errors);
}

ScriptStep run_unseen_to(int target, const Script& script, const char* name, const ScriptRunHooks& hooks,
                         ScriptPlace& place, int& game_pass, std::ostream& errors)
{
    return run_on(target, MOST_SURVEYED_PASSES + 1, script, name, hooks, place, game_pass, errors);
}
