// Hero walking and digging input: LEFT, RIGHT and DOWN by day.
#pragma once

// Runs the LEFT, RIGHT and DOWN handlers, in this order, from the keys held now.
// A walking key that is up puts its speed back to rest.
void handle_walk_keys();
