// Presenting a frame: only what changed since the last one, while the display still shows it.
#pragma once

// Shows back_buffer: the cells drawn on since the last frame was presented
// where that is known and the display still holds that frame, else the whole.
void present_frame();
