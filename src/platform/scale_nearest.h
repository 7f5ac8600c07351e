// Nearest-neighbour scaling of a picture, for displays where the X server cannot scale it.
#pragma once

#include "platform/layout.h"

struct BITMAP;

// Draws all of `from` into the rectangle `onto` of `to`, each target pixel
// taking the source pixel its centre falls in: pixel (x, y) of the rectangle
// shows source pixel (x * from.w / onto.width, y * from.h / onto.height).
// Both bitmaps are memory bitmaps of the same colour depth; the rectangle
// lies inside `to`.
void scale_nearest(BITMAP* from, BITMAP* to, const ScreenRect& onto);
