// Time-of-day banners: morning, getting late, last warning.
#pragma once

struct BITMAP;

// The banner the game's clock shows (by day only), or null for none.
BITMAP* day_banner_shown();

void draw_banners();
