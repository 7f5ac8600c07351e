// Snapshots: the rules' whole state at one moment of a script's run, kept aside and given back.
#pragma once

#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "hero/hero_animation.h"
#include "hero/inventory.h"
#include "platform/voices.h"
#include "play/play.h"
#include "scripts/script.h"
#include "world/blasts.h"
#include "world/dig.h"
#include "world/tile_map.h"
#include "world/world_layers.h"
#include "zombies/zombie.h"

// Each module keeps its own part; the pictures are not kept: the world
// layers are drawn again from their log, and the renderer paints its next
// frame whole.
struct Snapshot {
    ScriptPlace place;                // where the run stood in its script
    int game_pass;                    // passes of the watched game run, from 0 at its start
    SavedGameState game;              // the record of every scalar
    SavedRandom random;               // the random numbers' place
    SavedTileMap map;                 // the tile map
    SavedWorldLayers layers;          // how far the level layer's drawings had gone
    SavedBlasts blasts;               // the blasts' records
    SavedDig dig;                     // the dig cadence
    SavedZombies zombies;             // the night's wave
    SavedInventory inventory;         // the slots and the menu's blink
    SavedHeroAnimation hero;          // his sleep and still frame
    SavedPlay play;                   // the death count and the end's cause
    bool paused;                      // the game's own pause
    SavedInput input;                 // the last pass's keys
    SavedVoices voices;               // the simulated voices, which the rules' voice numbers name
};

void take_snapshot(Snapshot& snapshot, const ScriptPlace& place, int game_pass);
// Whether the snapshot can be given back: the world layers' log reaches it.
bool snapshot_restorable(const Snapshot& snapshot);
// The rules as they were; the next pass is the one that followed it.
void restore_snapshot(const Snapshot& snapshot, ScriptPlace& place);
