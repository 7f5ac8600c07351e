// The tables on the night sky: best runs, options and controls. Each picture
// holds what stays put; the game writes the rows in its lettering and copies
// the frames and bars kept under the 800 by 600 screen where it needs them.
#pragma once
#include "canvas.h"

namespace art {

Canvas best_runs_screen();  // bestruns.bmp, the table of best runs and its cursor
Canvas options_screen();    // options.bmp, the options, their cursor and the volume bars
Canvas controls_screen();   // controls.bmp, the keys and pad buttons, their cursors

}  // namespace art
