// Sky sprites: sun, moon, clouds, stars and the mountain panorama.
#include "sky.h"

#include <cmath>
#include <algorithm>
#include <tuple>
#include <vector>

#include "rng.h"

namespace art {

Canvas sun_picture() {
    Canvas c(64, 64);
    Mask rays(64, 64);
    for (int i = 0; i < 12; ++i) {
        double a = M_PI * i / 6 + 0.26;
        double x0 = 32 + std::cos(a) * 24, y0 = 32 + std::sin(a) * 24;
        double x1 = 32 + std::cos(a) * 30, y1 = 32 + std::sin(a) * 30;
        rays.line(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1), 2);
    }
    paint(c, rays, Material{CREAM, GOLD, ORANGE});
    Mask body(64, 64);
    body.disc(32, 32, 20);
    paint(c, body, Material{CREAM, GOLD, ORANGE});
    Mask glow(64, 64);
    glow.disc(26, 26, 7);
    paint_flat(c, glow, CREAM);
    outline(c, ORANGE);
    return c;
}

Canvas moon_picture() {
    Canvas c(56, 56);
    Mask body(56, 56);
    body.disc(28, 28, 22);
    paint(c, body, Material{BONE, ICE, STEEL_LIGHT});
    for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{20, 20, 5}, {34, 32, 7}, {22, 38, 3.5}, {38, 16, 3}}) {
        Mask crater(56, 56);
        crater.disc(x, y, r);
        paint(c, crater, Material{STEEL_LIGHT, ICE, BONE});  // rims lit from the lower right
    }
    outline(c, STEEL);
    return c;
}

Canvas cloud_picture(int which) {
    static const int WIDTH[3] = {144, 112, 176}, HEIGHT[3] = {56, 44, 64};
    const int w = WIDTH[which], h = HEIGHT[which];
    Canvas c(w, h);
    Rng rng(700 + which);
    Mask shape(w, h);
    shape.rect(8, h - 14, w - 16, 10);  // flat underside
    shape.disc(14, h - 12, 8);
    shape.disc(w - 14, h - 12, 8);
    int puffs = w / 22;
    for (int i = 0; i < puffs; ++i) {
        double x = 18 + (w - 36) * (i + 0.5) / puffs + rng.signed_unit() * 4;
        double r = (h - 16) * (0.35 + 0.3 * std::sin(M_PI * (i + 0.5) / puffs)) + rng.range(0, 3);
        shape.disc(x, h - 14 - r * 0.4, r);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!shape.at(x, y)) continue;
            // Bright tops, a grey belly underneath.
            Colour col = y > h - 10 ? STEEL_LIGHT : ICE;
            if (!shape.at(x, y - 2) || !shape.at(x - 2, y)) col = BONE;
            c.set(x, y, col);
        }
    outline(c, STEEL);
    return c;
}

Canvas star_picture(int size) {
    switch (size) {
    case 0: {
        Canvas c(5, 5);
        stamp(c, 0, 0, {"..y..", ".ycy.", "ycwcy", ".ycy.", "..y.."});
        return c;
    }
    case 1: {
        Canvas c(7, 7);
        stamp(c, 0, 0, {"...y...", "...c...", "..ycy..", "ycwwwcy", "..ycy..", "...c...", "...y..."});
        return c;
    }
    default: {
        Canvas c(11, 11);
        stamp(c, 0, 0, {".....y.....", ".....y.....", "....ycy....", ".y..ycy..y.", "...ycwcy...", "yycwwwwwcyy",
                        "...ycwcy...", ".y..ycy..y.", "....ycy....", ".....y.....", ".....y....."});
        return c;
    }
    }
}

namespace {

// Ridge tops by midpoint displacement, one height per column.
std::vector<int> ridge(int width, int top, int bottom, double roughness, std::uint32_t seed) {
    Rng rng(seed);
    int size = 1;
    while (size < width) size *= 2;
    std::vector<double> h(size + 1);
    h[0] = (top + bottom) / 2.0;
    h[size] = h[0];
    double spread = (bottom - top) * 0.9;
    for (int step = size; step > 1; step /= 2, spread *= roughness)
        for (int i = step / 2; i < size; i += step) h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rng.signed_unit() * spread / 2;
    std::vector<int> out(width);
    for (int x = 0; x < width; ++x) out[x] = std::max(top, std::min(bottom, static_cast<int>(h[x] / 2) * 2));
    return out;
}

// Fills a mountain layer, lighting the slopes that face the upper left.
void range_layer(Canvas& c, const std::vector<int>& tops, Material rock, Colour snow_lit, Colour snow_shade, int snow_line) {
    const int w = c.width();
    for (int x = 0; x < w; ++x) {
        // Which flank is this column on? Look at where the ridge goes next.
        int ahead = tops[std::min(w - 1, x + 3)], behind = tops[std::max(0, x - 3)];
        bool lit = ahead < behind || (ahead == behind && x % 64 < 32);
        for (int y = tops[x]; y < c.height(); ++y) {
            Colour col = y - tops[x] > 90 ? rock.dark : lit ? rock.light : rock.base;
            if (y < snow_line + ((x * 7) % 5) && y - tops[x] < 24) col = lit ? snow_lit : snow_shade;
            c.set(x, y, col);
        }
    }
}

}  // namespace

Canvas mountain_picture() {
    const int w = 1600, h = 600;
    Canvas c(w, h);
    std::vector<int> far = ridge(w, 170, 360, 0.56, 11);
    range_layer(c, far, Material{VIOLET, PLUM, DUSK}, BONE, ICE, 232);
    outline(c);
    Canvas near(w, h);
    std::vector<int> hills = ridge(w, 380, 470, 0.5, 23);
    range_layer(near, hills, Material{MOSS, LEAF_DARK, DUSK}, MOSS, MOSS, 0);
    // Pines along the near hills.
    Rng rng(31);
    for (int x = 6; x < w - 6; x += rng.range(9, 30)) {
        int base = hills[x] + 6, height = rng.range(14, 26);
        for (int y = 0; y < height; ++y) {
            int half = y * 5 / height + (y % 4 == 3 ? 1 : 0);
            for (int dx = -half; dx <= half; ++dx) near.set(x + dx, base - height + y, dx < 0 ? LEAF : LEAF_DARK);
        }
    }
    outline(near);
    c.draw(near, 0, 0);
    return c;
}

}  // namespace art
