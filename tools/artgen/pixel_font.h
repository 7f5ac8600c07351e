// The game's own outlined pixel font, used for every word in the pictures.
//
// Glyphs are 5 by 7 cells, proportionally spaced, drawn at an integer scale
// with a two-tone fill, a dark border and a drop shadow, so lettering stays
// crisp and readable over any background.
#pragma once
#include <string>

#include "canvas.h"

namespace art {

struct TextStyle {
    int scale = 2;          // size of one glyph cell in pixels
    Colour top = CREAM;     // fill of the upper part of each glyph
    Colour bottom = GOLD;   // fill of the lower part
    Colour ink = INK;       // border and shadow
    int border = 1;         // border width in pixels
    int shadow = 1;         // drop shadow offset in pixels (0 for none)
};

// Whether the font draws `ch` (lower case counts as upper case).
bool has_glyph(char ch);
// Width and height in pixels of the drawn text, border and shadow included.
int text_width(const std::string& text, const TextStyle& style);
int text_height(const TextStyle& style);
// Draws text with its top-left border pixel at (x, y). Lower case is shown as upper case.
void draw_text(Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style);
void draw_text_centred(Canvas& canvas, int centre_x, int y, const std::string& text, const TextStyle& style);

}  // namespace art
