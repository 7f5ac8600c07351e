// Time-of-day banners: morning, getting late, last warning.
#pragma once

void draw_banners();
