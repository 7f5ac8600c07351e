// The digger with the jetpack (hero.bmp, 32 frames facing left).
#pragma once
#include <vector>

#include "canvas.h"

namespace art {

std::vector<Canvas> hero_frames();

}  // namespace art
