// Palette-index drawing surfaces: shapes, rim shading, outlines, pixel maps.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace art {

// The width is widened to size_t before the multiplication, so the product isn't computed in int.
Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// The loops are clipped to the canvas, so a rectangle may hang over any edge: x -3 with w 5 fills
// columns 0 and 1.
void Canvas::fill_rect(int x, int y, int w, int h, Colour c) {
    for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) pixels_[j * width_ + i] = c;
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            if (src.opaque(i, j)) set(x + i, y + j, src.at(i, j));
}

void Canvas::paste(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) set(x + i, y + j, src.at(i, j));
}

// Reading outside the canvas gives CLEAR, so a crop that reaches past an edge is padded with
// transparent pixels.
Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, at(x + i, y + j));
    return out;
}

Canvas Canvas::mirrored() const {
    Canvas out(width_, height_);
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) out.set(width_ - 1 - i, j, at(i, j));
    return out;
}

void Canvas::recolour(Colour from, Colour to) {
    std::replace(pixels_.begin(), pixels_.end(), from, to);
}

// The bits start out false, so a new mask is an empty shape.
Mask::Mask(int width, int height) : width_(width), height_(height), bits_(static_cast<size_t>(width) * height) {}

void Mask::rect(int x, int y, int w, int h, bool on) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, on);
}

void Mask::ellipse(double cx, double cy, double rx, double ry, bool on) {
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i) {
            // Tests the pixel's centre, hence the 0.5. A disc at (2, 2) with radius 2 covers a 4
            // by 4 block without its corners: a corner gives 0.5625 + 0.5625 = 1.125, just
            // outside.
            double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(i, j, on);
        }
}

void Mask::line(int x0, int y0, int x1, int y1, int thickness, bool on) {
    // Bresenham, with a square brush whose top-left follows the line.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Centres an odd brush on the line: thickness 3 reaches one pixel to each side. An even one
    // leans right and down, so thickness 2 covers the line's pixel and the next.
    int lead = (thickness - 1) / 2;
    for (;;) {
        rect(x0 - lead, y0 - lead, thickness, thickness, on);
        // Checked after drawing, so the end point is included and a line of zero length still
        // leaves one brush mark.
        if (x0 == x1 && y0 == y1) break;
        // Both tests below use this one value, so a single pass can step in x and y together and
        // move diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Mask::polygon(std::initializer_list<double> xy_pairs, bool on) {
    std::vector<double> v(xy_pairs);
    if (v.size() < 6 || v.size() % 2) throw std::invalid_argument("polygon needs three or more points");
    size_t n = v.size() / 2;
    for (int j = 0; j < height_; ++j) {
        double py = j + 0.5;
        for (int i = 0; i < width_; ++i) {
            double px = i + 0.5;
            bool in = false;
            // b trails a by one point and starts at the last, which closes the polygon without
            // repeating its first point.
            for (size_t a = 0, b = n - 1; a < n; b = a++) {
                double ax = v[2 * a], ay = v[2 * a + 1], bx = v[2 * b], by = v[2 * b + 1];
                // The edge counts only if its ends lie on different sides of the row. That skips
                // horizontal edges, so by - ay is never 0 here, and a corner shared by two edges
                // isn't counted twice.
                if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax) in = !in;
            }
            if (in) set(i, j, on);
        }
    }
}

void Mask::unite(const Mask& other) {
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i)
            if (other.at(i, j)) set(i, j);
}

void Mask::subtract(const Mask& other) {
    for (int j = 0; j < height_; ++j)
        for (int i = 0; i < width_; ++i)
            if (other.at(i, j)) set(i, j, false);
}


void paint(Canvas& canvas, const Mask& shape, const Material& material, bool light_rim) {
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            if (!shape.at(x, y)) continue;
            Colour c = material.base;
            // Outside the mask counts as empty, so a shape cut off by the mask's edge gets a rim
            // there as well. Light is tested first and wins where both rims apply, so a line one
            // pixel thick turns entirely light unless light_rim is off.
            if (light_rim && (!shape.at(x - 1, y) || !shape.at(x, y - 1)))
                c = material.light;
            else if (!shape.at(x + 1, y) || !shape.at(x, y + 1))
                c = material.dark;
            canvas.set(x, y, c);
        }
}

void paint_flat(Canvas& canvas, const Mask& shape, Colour colour) {
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (shape.at(x, y)) canvas.set(x, y, colour);
}

void outline(Canvas& canvas, Colour ink) {
    // Neighbours are read from a copy, otherwise fresh ink would count as part of the figure.
    // Pixels already in the ink colour don't spread either, so a second call with the same ink
    // adds nothing.
    Canvas before = canvas;
    auto solid = [&](int x, int y) { return before.opaque(x, y) && before.at(x, y) != ink; };
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (!before.opaque(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                canvas.set(x, y, ink);
}

namespace {

// The two tables are matched by position: 'k' is at index 1 and gives INK. A new character needs
// an entry at the same place in both.
Colour legend(char ch) {
    static const char* const KEYS = "MkdslweobaGghpZzxBrnycNuiIFfPvDm";
    static const Colour VALUES[] = {CLEAR, INK,  STEEL_DARK, STEEL, STEEL_LIGHT, BONE, SOIL_DARK, SOIL,
                                    SOIL_LIGHT, SAND, LEAF_DARK, LEAF, LEAF_LIGHT, LEAF_PALE, ROT_DARK, ROT,
                                    ROT_LIGHT, BLOOD, RED, ORANGE, GOLD, CREAM, NAVY, BLUE,
                                    SKY, ICE, SKIN_DARK, SKIN, PLUM, VIOLET, DUSK, MOSS};
    const char* hit = std::strchr(KEYS, ch);
    // strchr also finds the string's closing zero, so '\0' has to be refused separately or it
    // would read past VALUES.
    if (!hit || ch == '\0') throw std::invalid_argument(std::string("unknown pixel map character: ") + ch);
    return VALUES[hit - KEYS];
}

}  // namespace

void stamp(Canvas& canvas, int x, int y, std::initializer_list<const char*> rows) {
    int j = 0;
    for (const char* row : rows) {
        int len = static_cast<int>(std::strlen(row));
        for (int i = 0; i < len; ++i) {
            // A dot keeps what is underneath, whereas 'M' goes through the legend and erases to
            // CLEAR. Rows may differ in length.
            if (row[i] == '.') continue;
            canvas.set(x + i, y + j, legend(row[i]));
        }
        ++j;
    }
}

Canvas scaled(const Canvas& src, int factor) {
    Canvas out(src.width() * factor, src.height() * factor);
    // Integer division repeats each source pixel: with factor 3, columns 0 to 2 all read source
    // column 0.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, src.at(x / factor, y / factor));
    return out;
}

}  // namespace art
