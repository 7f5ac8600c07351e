// Snapshots: the rules' whole state at one moment of a script's run, kept aside and given back.
#include "scripts/snapshot.h"

#include "play/pause.h"

void take_snapshot(Snapshot& snapshot, const ScriptPlace& place, int game_pass)
{
    snapshot.place = place;
    snapshot.game_pass = game_pass;
    snapshot.rules = game;
    save_world_layers(snapshot.layers);
    snapshot.voices = headless_voices.simulated;
}

bool snapshot_restorable(const Snapshot& snapshot)
{
    return world_layers_restorable(snapshot.layers);
}

// The rules' record, then the layers drawn again from the build's map and
// their log; a paused game shows its paused picture again.
void restore_snapshot(const Snapshot& snapshot, ScriptPlace& place)
{
    place = snapshot.place;
    static_cast<Rules&>(game) = snapshot.rules;
    restore_world_layers(snapshot.layers);
    redraw_paused_frame();
    headless_voices.simulated = snapshot.voices;
}
