// The pieces the screens share: the bevelled panel.
#include "screen_parts.h"

namespace art {

// Fills nested rectangles from the outside in, leaving light steel at the top and left and dark
// steel at the bottom and right, then restores the corner pixels saved beforehand.
void panel(Canvas& c, int x, int y, int w, int h) {
    const Colour corners[4] = {c.at(x, y), c.at(x + w - 1, y), c.at(x, y + h - 1), c.at(x + w - 1, y + h - 1)};
    c.fill_rect(x, y, w, h, INK);
    c.fill_rect(x + 1, y + 1, w - 2, h - 2, STEEL);
    c.fill_rect(x + 2, y + 2, w - 3, h - 3, STEEL_DARK);
    c.fill_rect(x + 3, y + 3, w - 6, h - 6, DUSK);
    c.set(x, y, corners[0]);
    c.set(x + w - 1, y, corners[1]);
    c.set(x, y + h - 1, corners[2]);
    c.set(x + w - 1, y + h - 1, corners[3]);
}

}  // namespace art
