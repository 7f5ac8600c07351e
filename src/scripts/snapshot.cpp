// Snapshots: the rules' whole state at one moment of a script's run, kept aside and given back.
#include "scripts/snapshot.h"

#include "play/pause.h"

void take_snapshot(Snapshot& snapshot, const ScriptPlace& place, int game_pass)
{
    snapshot.place = place;
    snapshot.game_pass = game_pass;
    save_game_state(snapshot.game);
    save_random(snapshot.random);
    save_tile_map(snapshot.map);
    save_world_layers(snapshot.layers);
    save_blasts(snapshot.blasts);
    save_dig(snapshot.dig);
    save_zombies(snapshot.zombies);
    save_inventory(snapshot.inventory);
    save_hero_animation(snapshot.hero);
    save_play(snapshot.play);
    snapshot.paused = game_paused();
    save_input(snapshot.input);
    save_voices(snapshot.voices);
}

bool snapshot_restorable(const Snapshot& snapshot)
{
    return world_layers_restorable(snapshot.layers);
}

// The layers first: drawing them again moves the map and the random numbers,
// which come back after.
void restore_snapshot(const Snapshot& snapshot, ScriptPlace& place)
{
    restore_world_layers(snapshot.layers);
    place = snapshot.place;
    restore_game_state(snapshot.game);
    restore_random(snapshot.random);
    restore_tile_map(snapshot.map);
    restore_blasts(snapshot.blasts);
    restore_dig(snapshot.dig);
    restore_zombies(snapshot.zombies);
    restore_inventory(snapshot.inventory);
    restore_hero_animation(snapshot.hero);
    restore_play(snapshot.play);
    restore_pause(snapshot.paused);
    restore_input(snapshot.input);
    restore_voices(snapshot.voices);
}
