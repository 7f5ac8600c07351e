// Writing canvases as 24-bit BMP files through Allegro.
#pragma once
#include <string>

#include "canvas.h"

namespace art {

// Starts Allegro without a display (needed before save_canvas).
void start_headless_allegro();
// Saves the canvas with the palette's RGB colours; throws on failure.
void save_canvas(const Canvas& canvas, const std::string& path);

}  // namespace art
