// Banners. (being written)
#include "sky/banners.h"

void draw_banners() {}
