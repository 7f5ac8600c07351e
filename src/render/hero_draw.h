// Hero drawing: the picture of his pose at his screen position.
#pragma once

#include <cstdint>

struct BITMAP;

// The pictures he shows this pass: his body at his position and, while a jump
// rises, his legs a tile lower. Each is a number of hero_picture, or NO_PICTURE.
constexpr int32_t NO_PICTURE = -1;
struct HeroLook {
    int32_t body;
    int32_t legs;
};
HeroLook hero_look();

// Picture number `picture` (0 or more, below twice HERO_IMAGE_COUNT): the
// frames facing left, then the same frames mirrored.
BITMAP* hero_picture(int32_t picture);

void draw_hero();
