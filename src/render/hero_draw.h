// Hero drawing: the picture of his pose at his screen position.
#pragma once

void draw_hero();
