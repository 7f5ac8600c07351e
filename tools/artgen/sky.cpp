// Sky sprites: sun, moon, clouds, stars and the mountain panorama.
#include "sky.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "rng.h"

namespace art {

// Paints the sun, moon and clouds through masks of simple shapes and outlines the result, while
// the stars are stamped from rows of characters. Clouds and mountains get their irregularity from
// Rng with fixed seeds, so adding, removing or reordering a draw changes what follows it in that
// picture. The panorama first works out a ridge height and an owning peak for each column, then
// colours every column downwards from its ridge.
Canvas sun_picture() {
    Canvas c(64, 64);
    Mask rays(64, 64);
    for (int i = 0; i < 12; ++i) {
        // The rays stand 30 degrees apart, turned by about 15, so none points straight along an
        // axis. They run from radius 24 to 30, clear of the body's 20.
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
    // which indexes both tables unchecked, so it must be 0, 1 or 2.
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
        // The sine makes the middle puffs largest: at height 56 the radius runs from about 17 at
        // the ends to nearly 26, plus 0 to 3.
        double r = (h - 16) * (0.35 + 0.3 * std::sin(M_PI * (i + 0.5) / puffs)) + rng.range(0, 3);
        shape.disc(x, h - 14 - r * 0.4, r);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!shape.at(x, y)) continue;
            // Bright tops, a grey belly underneath.
            Colour col = y > h - 10 ? STEEL_LIGHT : ICE;
            // Tested after the belly colour, so an edge open to the top or left is bright even low
            // down.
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

// A mountain range: triangular peaks with a little jitter on their slopes.
struct Range {
    std::vector<int> top;    // y of the ridge in each column
    std::vector<int> owner;  // which peak forms the ridge there
    // Parallel lists in rising x order; owner holds indexes into them.
    std::vector<int> peak_x, peak_y;
};

// y grows downwards, so high must not exceed low. min_gap must be positive, or the peak loop may
// not advance.
Range make_range(int width, int high, int low, int min_gap, int max_gap, double steepness, std::uint32_t seed) {
    Rng rng(seed);
    Range r;
    // Peaks also stand beyond both edges, so the border columns get slopes like the others.
    for (int x = -max_gap / 2; x < width + max_gap; x += rng.range(min_gap, max_gap)) {
        r.peak_x.push_back(x);
        r.peak_y.push_back(rng.range(high, low));
    }
    r.top.assign(width, 0);
    r.owner.assign(width, 0);
    int jitter = 0;
    for (int x = 0; x < width; ++x) {
        if (x % 4 == 0) jitter = rng.range(-2, 2);
        int best = 1 << 20;
        for (size_t p = 0; p < r.peak_x.size(); ++p) {
            // The smallest y forms the ridge, and a tie keeps the earlier peak. At steepness 0.85
            // a peak at y 150, 101 columns away, gives 235 and beats one at 200, 61 columns away,
            // which gives 251.
            int y = r.peak_y[p] + static_cast<int>(std::abs(x - r.peak_x[p]) * steepness);
            if (y < best) best = y, r.owner[x] = static_cast<int>(p);
        }
        // Jitter starts more than 6 pixels below the peak, which keeps the tips sharp.
        r.top[x] = best + (best - r.peak_y[r.owner[x]] > 6 ? jitter : 0);
    }
    return r;
}

// Fills a range: the flank facing the upper left is lit, the other in
// shade, and snow lies on the highest peaks.
void paint_range(Canvas& c, const Range& r, Material rock, int snow_line, int lit_depth) {
    for (int x = 0; x < c.width(); ++x) {
        int p = r.owner[x];
        bool lit = x < r.peak_x[p];
        for (int y = r.top[x]; y < c.height(); ++y) {
            int below_peak = y - r.peak_y[p];
            // Light reaches lit_depth pixels down the flank from the ridge line.
            Colour col = lit && y - r.top[x] < lit_depth ? rock.light : rock.base;
            if (y - r.top[x] > 140) col = rock.dark;
            bool snowy = r.peak_y[p] < snow_line && below_peak < (snow_line - r.peak_y[p]) / 2 + 10 + (x * 7 % 5);
            if (snowy) col = lit ? BONE : ICE;
            c.set(x, y, col);
        }
    }
}

}  // namespace

Canvas mountain_picture() {
    const int w = 1600, h = 600;
    Canvas c(w, h);
    paint_range(c, make_range(w, 150, 290, 110, 240, 0.85, 11), Material{VIOLET, PLUM, DUSK}, 215, 600);
    // Outlined before the hills are added; they get their own canvas so that their outline is made
    // separately.
    outline(c);
    Canvas near(w, h);
    Range hills = make_range(w, 370, 430, 70, 160, 0.35, 23);
    paint_range(near, hills, Material{MOSS, LEAF_DARK, DUSK}, 0, 6);
    // Pines along the near hills.
    Rng rng(31);
    for (int x = 6; x < w - 6; x += rng.range(9, 30)) {
        // The foot sits 6 pixels below the ridge, so the tree is rooted in the slope. The half
        // width reaches 5 at most, within the 6 columns left free at each side.
        int base = hills.top[x] + 6, height = rng.range(14, 26);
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
