// Title screen. (being written)
#include "media/title.h"

int32_t title_scroll_x = 0;
void run_title_screen() {}
void draw_title_scroll() {}
