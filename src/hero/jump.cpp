// Hero jumping. (being written)
#include "hero/jump.h"

bool try_jump() { return false; }
void handle_jump_key() {}
void apply_gravity() {}
