// The pieces the screens share: the lettering styles and the bevelled panel.
#pragma once
#include "canvas.h"
#include "pixel_font.h"

namespace art {

constexpr int SCREEN_W = 800, SCREEN_H = 600;

constexpr TextStyle style(int scale, Colour top, Colour bottom, int border, int shadow) {
    return TextStyle{scale, top, bottom, INK, border, shadow};
}

inline constexpr TextStyle BODY = style(2, CREAM, SAND, 1, 1);       // running text
inline constexpr TextStyle HEADLINE = style(5, CREAM, GOLD, 2, 3);   // a screen's name at its top
inline constexpr TextStyle GOLD_WORDS = style(2, GOLD, ORANGE, 1, 1); // keys and column heads
inline constexpr TextStyle BANNER_NOTE = style(3, BONE, ICE, 2, 2);  // the line under a banner's words
inline constexpr TextStyle MENU_HINTS = style(3, BONE, GOLD, 2, 2);  // the keys a menu answers, at its foot

// A bordered dark panel with bevelled edges and rounded-off corners.
void panel(Canvas& c, int x, int y, int w, int h);

}  // namespace art
