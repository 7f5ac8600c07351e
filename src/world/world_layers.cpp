// World layers. (being written)
#include "world/world_layers.h"

void build_world_layers() {}
void restore_world() {}
