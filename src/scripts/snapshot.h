// Snapshots: the rules' whole state at one moment of a script's run, kept aside and given back.
#pragma once

#include "core/game_state.h"
#include "platform/voices.h"
#include "render/world_layers.h"
#include "scripts/script.h"

// The rules' record copied whole; the pictures are not kept: the world
// layers are drawn again from their log, and the renderer paints its next
// frame whole.
struct Snapshot {
    ScriptPlace place;        // where the run stood in its script
    int game_pass;            // passes of the watched game run, from 0 at its start
    Rules rules;              // every value of the rules
    SavedWorldLayers layers;  // how far the level layer's drawings had gone
    VirtualVoices voices;     // the simulated voices, which the rules' voice numbers name
};

void take_snapshot(Snapshot& snapshot, const ScriptPlace& place, int game_pass);
// Whether the snapshot can be given back: the world layers' log reaches it.
bool snapshot_restorable(const Snapshot& snapshot);
// The rules as they were; the next pass is the one that followed it.
void restore_snapshot(const Snapshot& snapshot, ScriptPlace& place);
