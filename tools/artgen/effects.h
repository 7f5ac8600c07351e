// Blast, crater and parachute pictures.
#pragma once
#include <vector>

#include "canvas.h"

namespace art {

std::vector<Canvas> explosion_frames();  // 8 frames 64 by 64, flash to smoke
std::vector<Canvas> crater_frames();     // 8 pictures 32 by 32 left where a bomb went off
std::vector<Canvas> parachute_frames();  // 8 frames 64 by 128: open, collapsing 1-5, spare 6-7

}  // namespace art
