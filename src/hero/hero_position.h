// The hero's world position: his screen position plus the camera's.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// World x of the left edge of his 32x32 frame.
inline int32_t hero_world_x() { return game.camera_x + game.hero_x; }

// World y of the top edge of his 32x32 frame.
inline int32_t hero_world_y() { return game.camera_y + game.hero_y; }
