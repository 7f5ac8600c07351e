// Hero walking and digging input: LEFT, RIGHT and DOWN by day.
#pragma once

// Runs the LEFT, RIGHT and DOWN handlers, in this order, from the keys held now.
void handle_walk_keys();
