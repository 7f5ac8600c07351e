// Palette-index drawing surfaces for the picture generator.
//
// Canvas holds palette indices (CLEAR is transparent); Mask holds a shape.
// Figures are built from shaded shapes and then outlined, the way a pixel
// artist would: flat colour, a light rim on the upper left, a dark rim on
// the lower right, and a dark outline against the transparent background.
#pragma once
#include <initializer_list>
#include <vector>

#include "palette.h"

namespace art {

class Canvas {
public:
    Canvas(int width, int height, Colour fill = CLEAR);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour at(int x, int y) const { return inside(x, y) ? pixels_[y * width_ + x] : CLEAR; }
    bool opaque(int x, int y) const { return at(x, y) != CLEAR; }
    void set(int x, int y, Colour c) {
        if (inside(x, y)) pixels_[y * width_ + x] = c;
    }

    void fill_rect(int x, int y, int w, int h, Colour c);
    // Copies src onto this canvas at (x, y), skipping transparent pixels.
    void draw(const Canvas& src, int x, int y);
    // Copies src onto this canvas at (x, y) including its transparent pixels.
    void paste(const Canvas& src, int x, int y);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas mirrored() const;
    // Replaces every pixel of colour from by colour to.
    void recolour(Colour from, Colour to);

private:
    int width_, height_;
    std::vector<Colour> pixels_;
};

class Mask {
public:
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[y * width_ + x]; }
    void set(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[y * width_ + x] = on;
    }

    void rect(int x, int y, int w, int h, bool on = true);
    void ellipse(double cx, double cy, double rx, double ry, bool on = true);
    void disc(double cx, double cy, double r, bool on = true) { ellipse(cx, cy, r, r, on); }
    // A line drawn with a square brush of the given width.
    void line(int x0, int y0, int x1, int y1, int thickness, bool on = true);
    // Filled polygon (even-odd rule, sampled at pixel centres).
    void polygon(std::initializer_list<double> xy_pairs, bool on = true);
    void unite(const Mask& other);
    void subtract(const Mask& other);

private:
    int width_, height_;
    std::vector<bool> bits_;
};

// Paints a shape with rim lighting: light where the shape meets its own
// edge at the top or left, dark at the bottom or right. Thin shapes such as
// arms look better without the light rim (it would leave no base colour).
void paint(Canvas& canvas, const Mask& shape, const Material& material, bool light_rim = true);
void paint_flat(Canvas& canvas, const Mask& shape, Colour colour);
// Puts ink on every transparent pixel that touches an opaque one (4-neighbour).
void outline(Canvas& canvas, Colour ink = INK);

// Character legend used by every hand-written pixel map:
//   .  leave as is        M  make transparent
//   k INK   d STEEL_DARK  s STEEL   l STEEL_LIGHT  w BONE
//   e SOIL_DARK  o SOIL  b SOIL_LIGHT  a SAND
//   G LEAF_DARK  g LEAF  h LEAF_LIGHT  p LEAF_PALE
//   Z ROT_DARK  z ROT  x ROT_LIGHT
//   B BLOOD  r RED  n ORANGE  y GOLD  c CREAM
//   N NAVY  u BLUE  i SKY  I ICE  F SKIN_DARK  f SKIN
//   P PLUM  v VIOLET  D DUSK  m MOSS
void stamp(Canvas& canvas, int x, int y, std::initializer_list<const char*> rows);

// Every pixel becomes a factor by factor block (for big figures on screens).
Canvas scaled(const Canvas& src, int factor);

}  // namespace art
