// The ten kinds of zombie (zombie.bmp) and their tall overlays (zombieextra.bmp).
#pragma once
#include <vector>

#include "canvas.h"

namespace art {

// Frames 0..63 in bank order: three per kind (walk, walk, climb) at each
// kind's first index, the fast variants 32 frames later.
std::vector<Canvas> zombie_frames();
// One zombie of the given kind (0..9), frame 0..2, for the screens.
Canvas zombie_frame(int kind, int frame, bool fast);

}  // namespace art
