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

// The layers first: drawing them again moves the map and the random numbers,
// which come back after; a paused game shows its paused picture again.
void restore_snapshot(const Snapshot& snapshot, ScriptPlace& place)
{
    restore_world_layers(snapshot.layers);
    place = snapshot.place;
    static_cast<Rules&>(game) = snapshot.rules;
    redraw_paused_frame();
    headless_voices.simulated = snapshot.voices;
}
