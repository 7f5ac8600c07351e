// Sky sprites on transparent magenta: sun, moon, clouds, stars, mountains.
// The sky colours themselves are bands the game paints behind them.
#pragma once
#include "canvas.h"

namespace art {

Canvas sun_picture();
Canvas moon_picture();
Canvas cloud_picture(int which);  // 0..2
Canvas star_picture(int size);    // 0 small .. 2 large
Canvas mountain_picture();        // 1600 by 600, magenta sky above the ridges

}  // namespace art
