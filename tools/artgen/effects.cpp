// Blast, crater and parachute pictures.
#include "effects.h"

#include <algorithm>
#include <cmath>

#include "figures.h"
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
    // The zombie hangs at (14, 76) in these frames with its raised hands at
    // about (26, 82) and (33, 81). After landing the canopy sags behind it
    // and settles as a heap of cloth on the ground at row 108.
    struct Dome {
        double cx, cy, rx, ry, tilt;  // tilt moves the top to the right
    };
    static const Dome DOMES[3] = {{32, 30, 29, 26, 0}, {37, 44, 27, 14, 8}, {45, 66, 19, 14, 13}};
    const Material panels[2] = {OLIVE, Material{CREAM, SAND, SOIL_LIGHT}};
    const Point hands[2] = {{26, 82}, {33, 81}};
    std::vector<Canvas> frames;
    for (int f = 0; f < 6; ++f) {
        Canvas c(64, 128);
        Mask cloth(64, 128);
        std::vector<Point> line_ends;
        if (f < 3) {
            const Dome& d = DOMES[f];
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 64; ++x) {
                    double v = (y + 0.5 - d.cy) / d.ry;
                    double u = (x + 0.5 - d.cx - d.tilt * -v) / d.rx;
                    double hem = 0.12 * std::fabs(std::sin(u * M_PI * 3));  // scallops between the lines
                    if (u * u + v * v <= 1.0 && v < 0.05 - hem) cloth.set(x, y);
                }
            for (int i = 0; i < 4; ++i)
                line_ends.push_back({static_cast<int>(d.cx + (-0.85 + i * 0.566) * d.rx), static_cast<int>(d.cy)});
        } else if (f == 3) {  // falling over behind the zombie
            cloth.polygon({36, 80, 46, 70, 58, 74, 63, 90, 62, 108, 44, 108, 40, 96});
            line_ends = {{38, 84}, {44, 76}};
        } else if (f == 4) {  // a heap on the ground
            cloth.polygon({34, 108, 38, 97, 47, 91, 57, 93, 63, 101, 63, 108});
            line_ends = {{37, 100}, {44, 93}};
        } else {  // lying flat
            cloth.polygon({32, 108, 37, 103, 50, 101, 63, 104, 63, 108});
            line_ends = {{36, 104}};
        }
        // Coloured gores; once down they fold, so the stripes slant.
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 64; ++x) {
                if (!cloth.at(x, y)) continue;
                int gore = f < 3 ? (x + 64) * 6 / 58 : (x + y / 2) / 5;
                const Material& m = panels[gore % 2];
                Colour col = m.base;
                if (!cloth.at(x - 1, y) || !cloth.at(x, y - 1)) col = m.light;
                else if (!cloth.at(x + 1, y) || !cloth.at(x, y + 1)) col = m.dark;
                c.set(x, y, col);
            }
        if (f == 0) stamp(c, 14, 14, {"MM.", ".MM"});  // old tears in the cloth
        outline(c);
        // Rigging lines from the cloth to the hands.
        Mask lines(64, 128);
        for (size_t i = 0; i < line_ends.size(); ++i) {
            const Point& hand = hands[i * 2 < line_ends.size() ? 0 : 1];
            lines.line(line_ends[i].x, line_ends[i].y + 1, hand.x, hand.y, 1);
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
