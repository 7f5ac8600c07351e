// Blast, crater and parachute pictures.
#include "effects.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace art {

namespace {

struct Puff {
    double x, y, r;
};

// A cloud of overlapping puffs coloured in bands from its centre outwards.
void cloud(Canvas& c, const std::vector<Puff>& puffs, double cx, double cy, double radius, const Colour bands[4]) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            bool inside = false;
            for (const Puff& p : puffs) {
                double dx = x + 0.5 - p.x, dy = y + 0.5 - p.y;
                if (dx * dx + dy * dy <= p.r * p.r) { inside = true; break; }
            }
            if (!inside) continue;
            // Light comes from the upper left: shift the bands that way.
            double d = std::hypot(x + 0.5 - cx + radius * 0.12, y + 0.5 - cy + radius * 0.12) / radius;
            int band = d < 0.35 ? 0 : d < 0.62 ? 1 : d < 0.85 ? 2 : 3;
            c.set(x, y, bands[band]);
        }
}

std::vector<Puff> ring_of_puffs(Rng& rng, double cx, double cy, double radius, int count, double puff_size) {
    std::vector<Puff> puffs{{cx, cy, radius * 0.75}};
    for (int i = 0; i < count; ++i) {
        double angle = 2 * M_PI * i / count + rng.signed_unit() * 0.3;
        double reach = radius * (0.45 + 0.2 * rng.unit());
        puffs.push_back({cx + std::cos(angle) * reach, cy + std::sin(angle) * reach * 0.9, puff_size * (0.8 + 0.4 * rng.unit())});
    }
    return puffs;
}

}  // namespace

std::vector<Canvas> explosion_frames() {
    struct Stage {
        double radius, rise;
        int puffs;
        Colour bands[4];
        int debris;
    };
    static const Stage STAGES[8] = {
        {9, 0, 6, {BONE, CREAM, CREAM, GOLD}, 0},
        {17, 0, 8, {BONE, CREAM, GOLD, ORANGE}, 6},
        {24, 2, 9, {CREAM, GOLD, ORANGE, RED}, 10},
        {27, 5, 10, {GOLD, ORANGE, RED, STEEL_DARK}, 8},
        {26, 10, 10, {ORANGE, STEEL_DARK, STEEL, STEEL_DARK}, 5},
        {23, 16, 9, {STEEL, STEEL_LIGHT, STEEL, STEEL_DARK}, 2},
        {18, 22, 7, {STEEL_LIGHT, STEEL_LIGHT, STEEL, STEEL}, 0},
        {10, 26, 4, {STEEL_LIGHT, STEEL_LIGHT, STEEL_LIGHT, STEEL}, 0},
    };
    std::vector<Canvas> frames;
    for (int f = 0; f < 8; ++f) {
        const Stage& s = STAGES[f];
        Canvas c(64, 64);
        Rng rng(300 + f);
        double cx = 32, cy = 40 - s.rise;
        std::vector<Puff> puffs = ring_of_puffs(rng, cx, cy, s.radius, s.puffs, s.radius * 0.45);
        if (f >= 5) {  // the smoke breaks up: drop the middle puff
            puffs.erase(puffs.begin());
            for (Puff& p : puffs) p.r *= 0.8;
        }
        cloud(c, puffs, cx, cy, s.radius * 1.1, s.bands);
        if (f == 0) {  // the flash: a star of rays
            for (int i = 0; i < 8; ++i) {
                double a = M_PI * i / 4;
                for (int r = 8; r < 20; ++r) c.set(static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r), CREAM);
            }
        }
        outline(c);
        for (int i = 0; i < s.debris; ++i) {  // clods and embers flung out
            double a = -M_PI * rng.unit();
            double r = s.radius + 3 + rng.range(0, 6);
            int x = static_cast<int>(cx + std::cos(a) * r), y = static_cast<int>(cy + std::sin(a) * r * 0.9);
            Colour col = f <= 2 ? (i % 2 ? GOLD : SOIL) : (i % 2 ? ORANGE : SOIL_DARK);
            c.set(x, y, col);
            c.set(x + 1, y, col);
            c.set(x, y + 1, INK);
            c.set(x + 1, y + 1, INK);
        }
        frames.push_back(c);
    }
    return frames;
}

std::vector<Canvas> crater_frames() {
    // Scorched earth with what is left of the zombie; the last row lies
    // over the top of the ground below.
    static const std::initializer_list<const char*> REMAINS[8] = {
        {"..kkk.....kk..", ".kwwwk...kwwk.", "kwwkwwk.kwwwwk", ".kwwwkkkkwkwk.", "..kkkwwwwwwk..", "....kkkkkkk..."},
        {"...kkkkk...", "..kwwwwwk..", ".kwkwwwkwk.", ".kwkwwwkwk.", ".kwwwkwwwk.", "..kwwwwwk..", "...kwkwk...", "....kkk...."},
        {".n...y.....", "..y....n...", "k.....k....", "......n..y."},
        {".l.......", "..l......", ".l.......", "..l......", "...l.....", "..l......"},
        {"..kkkkk.....", ".kddddddkk..", "kdsssssssdk.", "kdddddddddk.", ".kkkkkkkkk.."},
        {"..kkkkkkk..", ".kmmmmmmmk.", "kmpmmmmmmmk", "kkkkkkkkkkk"},
        {"k.k....k..", ".w..k.w...", "...w...k.w", "k.....w..."},
        {"..kkkkkkkk...", ".kwkwkwkwk...", "kwkwkwkwkwk..", ".kwkwkwkwkk..", "..kkkkkkkwwwk", "........kkkk."},
    };
    std::vector<Canvas> frames;
    for (int k = 0; k < 8; ++k) {
        Canvas c(32, 32);
        Rng rng(500 + k);
        // A charred dip: black in the middle, burnt earth to the sides.
        for (int x = 2; x < 30; ++x) {
            int depth = 2 + static_cast<int>(3 * std::sin(M_PI * (x - 2) / 28.0)) + rng.range(0, 1);
            for (int y = 31 - depth; y < 32; ++y) c.set(x, y, (x > 8 && x < 24) ? INK : y == 31 - depth ? SOIL : SOIL_DARK);
        }
        int rows = static_cast<int>(REMAINS[k].size());
        stamp(c, 9 + rng.range(-2, 3), 28 - rows, REMAINS[k]);
        if (k % 3 == 2)  // still smoking
            stamp(c, 14, 6, {".l..", "l.l.", ".ls.", "..s.", ".s..", "s...", ".s..", "..d."});
        frames.push_back(c);
    }
    return frames;
}

std::vector<Canvas> parachute_frames() {
    // The zombie hangs at (14, 76) in these frames; its raised hands are at
    // about (26, 82) and (33, 81). After landing the canopy sags behind it
    // and settles on the ground at row 108.
    struct Canopy {
        double cx, cy, rx, ry, tilt;  // tilt shifts the top to the right
    };
    static const Canopy CANOPY[6] = {
        {32, 30, 29, 26, 0}, {37, 42, 26, 18, 6}, {43, 62, 20, 14, 9},
        {48, 84, 15, 10, 8}, {50, 100, 13, 7, 4}, {51, 106, 12, 4, 0},
    };
    const Material panels[2] = {OLIVE, Material{CREAM, SAND, SOIL_LIGHT}};
    std::vector<Canvas> frames;
    for (int f = 0; f < 6; ++f) {
        const Canopy& k = CANOPY[f];
        Canvas c(64, 128);
        Mask shape(64, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x) {
                double v = (y + 0.5 - k.cy) / k.ry;
                if (v > 0.05) continue;  // the upper half of an ellipse
                double shift = k.tilt * (-v);
                double u = (x + 0.5 - k.cx - shift) / k.rx;
                // Scalloped hem between the lines.
                double hem = 0.12 * std::fabs(std::sin(u * M_PI * 3));
                if (u * u + v * v <= 1.0 && v < 0.05 - hem) shape.set(x, y);
            }
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x) {
                if (!shape.at(x, y)) continue;
                int gore = static_cast<int>((x - k.cx + k.rx) / (2 * k.rx) * 6);
                const Material& m = panels[(gore % 2 + 2) % 2];
                Colour col = m.base;
                if (!shape.at(x - 1, y) || !shape.at(x, y - 1)) col = m.light;
                else if (!shape.at(x + 1, y) || !shape.at(x, y + 1) || !shape.at(x + 2, y)) col = m.dark;
                c.set(x, y, col);
            }
        if (f == 0)  // old tears in the cloth
            stamp(c, 14, 14, {"MM.", ".MM"});
        outline(c);
        // Rigging lines from the hem to the hands, slack once it has landed.
        Mask lines(64, 128);
        const int hand_y = 82;
        for (int i = 0; i < 4; ++i) {
            double u = -0.85 + i * 0.566;
            int hx = static_cast<int>(k.cx + u * k.rx), hy = static_cast<int>(k.cy - 1);
            int tx = i < 2 ? 26 : 33;
            if (f == 0 || hy < hand_y - 4) lines.line(hx, hy + 1, tx, hand_y - (i < 2 ? 0 : 1), 1);
        }
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x)
                if (lines.at(x, y) && !c.opaque(x, y)) c.set(x, y, STEEL_LIGHT);
        frames.push_back(c);
    }
    frames.emplace_back(64, 128);
    frames.emplace_back(64, 128);
    return frames;
}

}  // namespace art
