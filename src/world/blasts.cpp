// Blasts. (being written)
#include "world/blasts.h"

Blast blasts[MAX_BLASTS];
int32_t blast_pacing_counter = 0;
void update_blasts() {}
void deactivate_blasts() { for (Blast& blast : blasts) blast.active = 0; }
