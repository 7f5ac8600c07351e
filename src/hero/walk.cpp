// Hero walking. (being written)
#include "hero/walk.h"

void handle_walk_keys() {}
