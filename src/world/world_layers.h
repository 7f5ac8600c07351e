// World layers: the terrain and the backdrop pre-drawn into two world-sized bitmaps.
#pragma once

// Clears both layers, backs the map up, draws every cell (with random earth
// variants and decorations).
void build_world_layers();

// Copies the backup into the map and rebuilds the layers: a fresh world for a new game.
void restore_world();
