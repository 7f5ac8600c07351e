// Story and success screens. (being written)
#include "media/screens.h"

void run_story_screen() {}
void run_success_screen() {}
