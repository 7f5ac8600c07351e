// Held keys: the one rule by which a key held down acts, on its eighth counted frame.
#pragma once

#include <cstdint>

// Hold counters are incremented, then compared with this.
constexpr int32_t HOLD_FRAMES_LIMIT = 7;

// Counts one more frame with the key down. True in the frame in which the key
// acts, and the count starts again, so a key kept down acts every eighth frame.
inline bool held_long_enough(int32_t& held_frames)
{
    if (++held_frames <= HOLD_FRAMES_LIMIT)
        return false;
    held_frames = 0;
    return true;
}
