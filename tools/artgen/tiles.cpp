// Terrain, items and inventory pictures of tiles.bmp.
//
// Interior earth tiles repeat seamlessly in both directions; grass tops sit
// on earth; the backdrops are darker, recessed versions seen through holes.
// Pictures the world build draws 4 px lower (decorations, scenery, cabin)
// stand with their last 4 rows on the grass top below them.
#include "tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rng.h"

namespace art {

namespace {

// Tile codes that have a picture.
enum Code {
    GRASS_LEFT = 1, GRASS_MID = 2, GRASS_RIGHT = 3,
    EARTH_LEFT = 4, EARTH_MID = 5, EARTH_RIGHT = 6,
    EARTH_VARIANT = 10,     // 10..13
    EARTH_DIG = 15,         // 15..18
    GRASS_DIG = 19,         // 19..22
    EARTH_BACK = 25, GRASS_BACK = 26,
    DECORATION = 48,        // 48..51
    SCENERY = 57,           // 57..60 (2 by 2)
    CABIN = 61,             // 61..92 (8 by 4)
    ICON_STRIP = 96,        // icon k = picture 96 + k
    BOMB = 97, CHILLI = 98,
    CURSOR = 112,
};

// Grass blade heights along the top of a grass cell (0 = none); the grass
// mat itself starts at GRASS_TOP.
constexpr int GRASS_TOP = 4;
constexpr int BLADES[TILE] = {1, 3, 2, 0, 0, 2, 4, 1, 0, 1, 0, 0, 3, 2, 0, 0,
                              1, 0, 2, 4, 3, 0, 0, 1, 0, 0, 2, 1, 0, 3, 1, 0};
// How far the grass mat hangs into the earth below it.
constexpr int DRIPS[TILE] = {1, 2, 2, 1, 0, 0, 1, 3, 2, 1, 0, 0, 0, 1, 1, 2,
                             3, 2, 0, 0, 1, 1, 0, 0, 2, 3, 1, 0, 0, 1, 2, 1};

// Smooth noise that repeats every TILE pixels both ways: random values on a
// coarse lattice that wraps round, blended with a smoothstep. Drawn from it,
// every earth cell meets its neighbours, whatever their variant, without a seam.
class TileNoise {
public:
    static constexpr int SPACING = 8;  // lattice step in pixels; TILE is a multiple of it

    explicit TileNoise(std::uint32_t seed) {
        Rng rng(seed);
        for (double& v : lattice_) v = rng.unit();
    }
    // 0..1 at a pixel; x and y may be any integers.
    double at(int x, int y) const {
        const int cx = wrap(x) / SPACING, cy = wrap(y) / SPACING;
        const double fx = smooth((wrap(x) % SPACING + 0.5) / SPACING), fy = smooth((wrap(y) % SPACING + 0.5) / SPACING);
        const double top = mix(node(cx, cy), node(cx + 1, cy), fx);
        const double bottom = mix(node(cx, cy + 1), node(cx + 1, cy + 1), fx);
        return mix(top, bottom, fy);
    }

private:
    static constexpr int NODES = TILE / SPACING;
    static int wrap(int v) { return (v % TILE + TILE) % TILE; }
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double mix(double a, double b, double t) { return a + (b - a) * t; }
    double node(int cx, int cy) const { return lattice_[(cy % NODES) * NODES + cx % NODES]; }

    double lattice_[NODES * NODES];
};

// Soil grains spread evenly over the cell, closer than MIN_GAP nowhere (also
// across the wrapped edges), so no clump marks where one cell repeats the
// next. Where the noise is high a grain is a lit lump, where it is low a dark
// fleck: a soft mottle instead of a pattern.
void earth_texture(Canvas& c, Colour base, Colour light, Colour dark, std::uint32_t seed) {
    constexpr int MIN_GAP = 4, TRIES = 400;
    c.fill_rect(0, 0, TILE, TILE, base);
    const TileNoise noise(seed);
    Rng rng(seed + 1);
    std::vector<std::pair<int, int>> grains;
    auto wrapped_gap = [](int a, int b) { return std::min(std::abs(a - b), TILE - std::abs(a - b)); };
    for (int i = 0; i < TRIES; ++i) {
        const int x = rng.range(0, TILE - 1), y = rng.range(0, TILE - 1);
        bool crowded = false;
        for (auto [gx, gy] : grains) crowded = crowded || (wrapped_gap(x, gx) < MIN_GAP && wrapped_gap(y, gy) < MIN_GAP);
        if (crowded) continue;
        grains.emplace_back(x, y);
        const double n = noise.at(x, y);
        auto put = [&](int dx, int dy, Colour colour) { c.set((x + dx) % TILE, (y + dy) % TILE, colour); };
        if (n > 0.55) {  // a lump: lit on top, shaded underneath
            put(0, 0, light);
            put(0, 1, dark);
            if (rng.range(0, 1)) put(1, 1, dark);
        } else if (n < 0.4) {
            put(0, 0, dark);
            if (rng.range(0, 2) == 0) put(1, 0, dark);
        } else {
            put(0, 0, rng.range(0, 1) ? light : dark);
        }
    }
}

Canvas earth_interior() {
    Canvas c(TILE, TILE);
    earth_texture(c, SOIL, SOIL_LIGHT, SOIL_DARK, 5);
    return c;
}

// Earth with an exposed wall on one side (lit on the left, shaded on the right).
Canvas earth_side(bool left) {
    Canvas c = earth_interior();
    for (int y = 0; y < TILE; ++y) {
        int wobble = (y % 11 == 3 || y % 11 == 4) ? 1 : 0;
        int edge = left ? wobble : TILE - 1 - wobble;
        int step = left ? 1 : -1;
        for (int x = left ? 0 : TILE - 1; x != edge; x += step) c.set(x, y, SOIL_DARK);
        c.set(edge, y, INK);
        c.set(edge + step, y, left ? SOIL_LIGHT : SOIL_DARK);
    }
    return c;
}

// Grass mat on earth. ends: -1 rounded on the left, +1 on the right, 0 none.
Canvas grass_top(int end) {
    Canvas c = earth_interior();
    c.fill_rect(0, 0, TILE, GRASS_TOP, CLEAR);
    for (int x = 0; x < TILE; ++x) {
        int bottom = GRASS_TOP + 5 + DRIPS[x];
        for (int y = GRASS_TOP; y < bottom; ++y) c.set(x, y, LEAF);
        c.set(x, GRASS_TOP, LEAF_LIGHT);
        c.set(x, GRASS_TOP + 1, (x % 5 == 1) ? LEAF_PALE : LEAF_LIGHT);
        c.set(x, bottom - 1, LEAF_DARK);
        c.set(x, bottom, SOIL_DARK);  // shadow under the mat
        for (int h = 1; h <= BLADES[x]; ++h) c.set(x, GRASS_TOP - h, h == BLADES[x] ? LEAF_LIGHT : LEAF);
    }
    if (end != 0) {
        // Round off the corner in the transparent top rows and drape the
        // grass down the wall; below that the cell stays opaque, because
        // the dark backdrop is drawn behind it.
        bool left = end < 0;
        Canvas wall = earth_side(left);
        for (int y = GRASS_TOP + 6; y < TILE; ++y)
            for (int x = 0; x < 4; ++x) c.set(left ? x : TILE - 1 - x, y, wall.at(left ? x : TILE - 1 - x, y));
        const int corner[GRASS_TOP + 1] = {9, 6, 4, 2, 1};
        for (int y = 0; y <= GRASS_TOP; ++y)
            for (int x = 0; x < corner[y]; ++x) c.set(left ? x : TILE - 1 - x, y, CLEAR);
        for (int y = GRASS_TOP; y < GRASS_TOP + 10; ++y) {
            int x = left ? 1 : TILE - 2;
            c.set(x, y, y < GRASS_TOP + 8 ? LEAF : LEAF_DARK);
            c.set(left ? 0 : TILE - 1, y, INK);
        }
    }
    // Ink along the sky side of the grass.
    Canvas sky_edge = c;
    for (int y = 0; y <= GRASS_TOP; ++y)
        for (int x = 0; x < TILE; ++x)
            if (!sky_edge.opaque(x, y) && (sky_edge.opaque(x, y + 1) || sky_edge.opaque(x - 1, y) || sky_edge.opaque(x + 1, y)))
                c.set(x, y, INK);
    return c;
}

// Lays an object into the earth: painted with rim light and outlined. Small
// objects take a soil-coloured outline so that they sit in the ground instead
// of dotting it.
void bury(Canvas& c, const Mask& shape, const Material& material, Colour ink) {
    Canvas object(TILE, TILE);
    paint(object, shape, material);
    outline(object, ink);
    c.draw(object, 0, 0);
}

// A pebble, 0 small to 2 large, in the dim look of the small objects: a
// dark stone with a soil-coloured rim.
void pebble(Canvas& c, int x, int y, int size) {
    switch (size) {
    case 0: stamp(c, x, y, {".ee", "esd", ".ee"}); break;
    case 1: stamp(c, x, y, {".eee.", "esdde", ".eee."}); break;
    default: stamp(c, x, y, {"..ee..", ".esde.", "esddde", ".eeee."}); break;
    }
}

// Earth interior variants: pebbles, a root, a stone, an old bone. A row of one
// variant repeats its picture every cell, so each keeps its main object to its
// own height and side, away from the centre lines, with a pebble at another
// height, so that a row reads as scattered stones rather than a line of them.
Canvas earth_variant(int which) {
    Canvas c = earth_interior();
    switch (which) {
    case 0:  // three pebbles at three heights
        pebble(c, 20, 6, 1);
        pebble(c, 6, 18, 2);
        pebble(c, 17, 25, 0);
        break;
    case 1:  // a root running down to the right, low in the cell, with hairs
        stamp(c, 11, 16, {"ab...............", "eaab.............", ".eebab...........",
                          "...eebaab..a.....", ".....eeebbab.....", "........ebeebb...",
                          "........b...eebb.", "........e.....eab", "...............e."});
        pebble(c, 24, 5, 0);
        break;
    case 2: {  // a stone, high on the left
        Mask stone(TILE, TILE);
        stone.polygon({4, 8, 6, 5, 9, 4, 13, 5, 14, 8, 12, 10, 6, 10});
        bury(c, stone, METAL, INK);
        pebble(c, 23, 22, 1);
        break;
    }
    default: {  // an old bone, stained by the soil, on the right and tilted
        Mask bone(TILE, TILE);
        bone.line(19, 14, 26, 10, 2);
        for (auto [x, y] : {std::pair{18.5, 13.5}, {19.5, 15.5}, {26.5, 9.0}, {27.5, 11.0}}) bone.disc(x, y, 1.2);
        bury(c, bone, Material{BONE, SAND, SOIL_LIGHT}, SOIL_DARK);
        pebble(c, 7, 24, 0);
        break;
    }
    }
    // Only the soil texture may meet the neighbouring cells: objects keep off
    // the cell's rim, or a row would show where one cell ends.
    constexpr int RIM = 2;
    const Canvas plain = earth_interior();
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x)
            if ((x < RIM || y < RIM || x >= TILE - RIM || y >= TILE - RIM) && c.at(x, y) != plain.at(x, y))
                throw std::logic_error("earth variant " + std::to_string(which) + " reaches the cell's rim");
    return c;
}

// A hole growing out of a cell: stage 0..3, more and more of it transparent.
Canvas dug(const Canvas& whole, int stage, double centre_y) {
    static const double RADIUS[4] = {7.0, 11.5, 15.5, 20.0};
    Canvas c = whole;
    Rng rng(stage + 40);
    double wobble[16];
    for (double& w : wobble) w = rng.signed_unit() * 1.8;
    Mask hole(TILE, TILE);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            double dx = x + 0.5 - 16.0, dy = y + 0.5 - centre_y;
            double angle = std::atan2(dy, dx) + M_PI;
            int sector = static_cast<int>(angle / (2 * M_PI) * 16) % 16;
            if (std::sqrt(dx * dx + dy * dy) < RADIUS[stage] + wobble[sector]) hole.set(x, y);
        }
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            if (hole.at(x, y)) {
                c.set(x, y, CLEAR);
            } else if (whole.opaque(x, y) && (hole.at(x, y - 1) || hole.at(x + 1, y) || hole.at(x - 1, y) || hole.at(x, y + 1))) {
                // Rim of the hole: the lower edge catches light, the upper is in shadow.
                c.set(x, y, hole.at(x, y - 1) ? SOIL_LIGHT : INK);
            }
        }
    // Crumbs falling into the hole.
    for (int i = 0; i < 2 + stage; ++i) {
        int x = rng.range(8, 23), y = rng.range(8, 26);
        if (hole.at(x, y) && hole.at(x + 1, y)) {
            c.set(x, y, SOIL_LIGHT);
            c.set(x + 1, y, SOIL_DARK);
        }
    }
    return c;
}

Canvas earth_backdrop() {
    Canvas c(TILE, TILE);
    earth_texture(c, SOIL_DARK, SOIL, INK, 25);
    return c;
}

Canvas grass_backdrop() {
    Canvas c = earth_backdrop();
    c.fill_rect(0, 0, TILE, GRASS_TOP + 1, CLEAR);
    for (int x = 0; x < TILE; ++x)
        for (int y = GRASS_TOP + 1; y < GRASS_TOP + 5 + DRIPS[x]; ++y) c.set(x, y, LEAF_DARK);
    return c;
}

Canvas decoration(int which) {
    Canvas c(TILE, TILE);
    switch (which) {
    case 0:  // wild flowers
        stamp(c, 4, 14, {"..y.....", ".yny..r.", "..y..rcr", "..g...r.", "..g...g.", ".gg..gg.", "..g..g..",
                         "..gg.g..", "...ggg..", "...gG...", "...gG...", "..gGGg..", ".gGgGgg.", "gGg.gGgg",
                         "gg...gGg", "g.....g.", "........", "........"});
        stamp(c, 16, 16, {"..w...", ".wyw..", "..w...", "..g.w.", "..gwyw", "..g.w.", ".gg.g.", "..g.g.", "..ggg.",
                          "...g..", "..gGg.", ".gGgGg", "gGg.gG", "g....g", "......", "......"});
        break;
    case 1:  // two brown toadstools
        stamp(c, 5, 12, {"...nnnnnn...", ".nnyyynnnnn.", "nnyynnnnnrrn", "nnnnnnnnrrrB", "BrrrrrrrrrBB",
                         ".BBBBBBBBBB.", "....cwwc....", "....cwwl....", "....cwwl....", "....cwwl....",
                         "...ccwwll...", "...cwwwwl...", "..cwwwwwwl..", "............", "............"});
        stamp(c, 19, 18, {"..nnnn..", ".nyynnr.", "nnnnnrrB", "BBBBBBBB", "..cwwl..", "..cwwl..", ".cwwwwl.",
                          "........", "........"});
        break;
    case 2:  // a mossy rock
        stamp(c, 5, 14, {".....kkkkkk.........", "...kkhhgllskk.......", "..khhgglssssk.......",
                         ".klgglsssssssk......", ".klssssssssssskkk...", "klssssssssssdsssskk.",
                         "klssssssssssdssssdsk", "kssssssdssssdddssddk", "ksssssddssssssssdddk",
                         "kssdddddddddddddddk.", ".kddddddddddddddk...", "..kkkkkkkkkkkkkk....",
                         "....................", "...................."});
        break;
    default:  // a tall tuft of grass
        stamp(c, 7, 8, {"......h.........h.", ".....hg.........g.", "h....hg....h...hg.", "g....gg...hg...g..",
                        "gh...g.g..g...hg..", ".g..hg.g..g..hg...", ".gh.g..gh.g..g..h.", "..g.g...g.g.hg..g.",
                        "..ggg...gggghg.hg.", "..gGg...gGggg..g..", "...gGg..gGgg.hg...", "...gGg.ggGgGggg...",
                        "....gGgGgGgGgg....", "....gGGgGGgGg.....", "....gGGGGGGGg.....", "....GGGGGGGG......",
                        "....GGGGGGGG......", "........................", "......", "......", "......",
                        "......", "......", "......"});
        break;
    }
    outline(c);
    return c;
}

// A dead tree with a leaning gravestone at its foot, 64 by 64.
Canvas scenery() {
    Canvas c(64, 64);
    Mask trunk(64, 64);
    trunk.polygon({20, 63, 23, 40, 22, 28, 25, 30, 27, 42, 30, 63});
    trunk.line(22, 30, 12, 18, 3);
    trunk.line(12, 18, 6, 14, 2);
    trunk.line(12, 18, 12, 8, 2);
    trunk.line(24, 28, 28, 12, 3);
    trunk.line(28, 12, 24, 4, 2);
    trunk.line(28, 14, 38, 8, 2);
    trunk.line(38, 8, 44, 10, 1);
    trunk.line(26, 40, 36, 30, 2);
    trunk.line(36, 30, 42, 30, 1);
    trunk.polygon({16, 63, 20, 58, 30, 58, 34, 63});
    paint(c, trunk, Material{SOIL_LIGHT, SOIL, SOIL_DARK});
    Mask stone(64, 64);
    stone.polygon({36, 63, 37, 44, 40, 40, 48, 39, 52, 43, 53, 63});
    paint(c, stone, METAL);
    stamp(c, 43, 45, {".d.", "ddd", ".d.", ".d."});
    stamp(c, 36, 58, {"..gh.....hg.gh...", ".ghgg.hghggghgg.."});
    stamp(c, 12, 59, {"..hg.....gh..", ".ghgh..hgggh."});
    outline(c);
    return c;
}

Canvas bomb() {
    Canvas c(TILE, TILE);
    Mask body(TILE, TILE);
    body.disc(15, 23.5, 7.5);
    paint(c, body, COAL);
    stamp(c, 11, 19, {".ll", "ls.", "l.."});              // glint
    stamp(c, 17, 14, {".ddd.", "dsssd", "dssld"});        // fuse cap
    stamp(c, 20, 7, {"...y", "..yc", "ync.", "..n.", ".a..", "a...", "a..."});  // fuse and spark
    outline(c);
    return c;
}

Canvas chilli() {
    Canvas c(TILE, TILE);
    Mask pod(TILE, TILE);
    pod.polygon({9, 21, 13, 19.5, 19, 21, 24, 24, 27, 29, 26, 30, 22, 28, 16, 27, 11, 26.5, 8, 24.5});
    paint(c, pod, CHILLI_RED);
    stamp(c, 12, 21, {"nnnn..", "..nnn."});  // shine along the top
    stamp(c, 4, 19, {"..h.", ".gh.", "hgGg", "hgGG", ".gG."});  // stem
    outline(c);
    return c;
}

Canvas empty_slot() {
    Canvas c(TILE, TILE);
    c.fill_rect(2, 2, 28, 28, INK);
    c.fill_rect(3, 3, 26, 26, STEEL_DARK);
    c.fill_rect(4, 4, 24, 24, DUSK);
    c.fill_rect(4, 4, 24, 2, INK);      // recessed: shadow along the top and left inside
    c.fill_rect(4, 4, 2, 24, INK);
    c.fill_rect(3, 28, 26, 1, STEEL);   // light along the bottom and right rim
    c.fill_rect(28, 3, 1, 26, STEEL);
    for (int corner = 0; corner < 4; ++corner) {
        int x = corner % 2 ? 29 : 2, y = corner / 2 ? 29 : 2;
        c.set(x, y, CLEAR);
    }
    return c;
}

Canvas cursor_ring() {
    Canvas c(TILE, TILE);
    c.fill_rect(0, 0, TILE, TILE, INK);
    c.fill_rect(1, 1, 30, 30, GOLD);
    c.fill_rect(1, 1, 30, 1, CREAM);
    c.fill_rect(1, 1, 1, 30, CREAM);
    c.fill_rect(3, 3, 26, 26, INK);
    c.fill_rect(4, 4, 24, 24, CLEAR);
    // Brighter corners so that the ring reads as a frame when stretched.
    for (int corner = 0; corner < 4; ++corner) {
        int x = corner % 2 ? 24 : 1, y = corner / 2 ? 24 : 1;
        for (int i = 0; i < 7; ++i) {
            c.set(corner % 2 ? x + 6 - i : x + i, y + (corner / 2 ? 6 : 0), CREAM);
            c.set(x + (corner % 2 ? 6 : 0), corner / 2 ? y + 6 - i : y + i, CREAM);
        }
    }
    return c;
}

}  // namespace

Canvas bomb_picture() { return bomb(); }
Canvas chilli_picture() { return chilli(); }

Canvas cabin_picture() {
    Canvas c(256, 128);
    // Stone footing: its last 4 rows stand on the ground in front of it.
    Mask footing(256, 128);
    footing.rect(10, 112, 234, 16);
    paint(c, footing, METAL);
    for (int x = 14; x < 240; x += 12) c.fill_rect(x, 113 + (x / 12 % 2) * 7, 1, 7, STEEL_DARK);
    c.fill_rect(10, 119, 234, 1, STEEL_DARK);
    // Log walls of the house and the porch.
    for (int y = 50; y < 112; y += 6) {
        Mask log(256, 128);
        log.rect(18, y, 148, 6);
        log.rect(166, y < 74 ? 200 : y, 72, 6);  // the porch wall is lower
        paint(c, log, WOOD);
        for (int end = 0; end < 2; ++end) {  // round log ends at the corners
            int x = end ? 163 : 14;
            stamp(c, x, y, {".aab.", "abobo", "aboob", ".bbo."});
        }
    }
    // Gable roof of the house (peak at x 90) and the lean-to over the porch;
    // the top-right 32 by 32 is left empty.
    Mask roof(256, 128);
    roof.polygon({4, 54, 90, 6, 180, 54});
    paint(c, roof, Material{RED, BLOOD, PLUM});
    for (int y = 14; y < 54; y += 5)
        for (int x = 0; x < 256; x += 8)
            if (roof.at(x + (y / 5 % 2) * 4, y)) c.set(x + (y / 5 % 2) * 4, y, PLUM);
    Mask porch_roof(256, 128);
    porch_roof.polygon({150, 52, 176, 44, 246, 62, 246, 70, 168, 56});
    paint(c, porch_roof, Material{RED, BLOOD, PLUM});
    Mask posts(256, 128);
    posts.rect(236, 66, 4, 46);
    posts.rect(200, 66, 4, 46);
    paint(c, posts, WOOD);
    // Stone chimney with smoke curling up, a weathervane on the house and a
    // pennant over the porch, so that every cell but the top-right one shows
    // part of the picture.
    Mask chimney(256, 128);
    chimney.rect(20, 14, 14, 34);
    paint(c, chimney, METAL);
    c.fill_rect(18, 12, 18, 4, STEEL_DARK);
    stamp(c, 6, 0, {"...lll....", "..lwwwl...", "...lwwwl..", "....lll...", ".......ll.", "......lwwl", ".......ll.",
                    ".....ll...", "....lwwl..", ".....ll..."});
    Mask vane(256, 128);
    vane.rect(176, 10, 2, 40);
    vane.rect(168, 14, 18, 2);
    paint(c, vane, Material{STEEL_LIGHT, STEEL_DARK, INK});
    stamp(c, 165, 12, {".k...", "kkk..", ".k..."});
    Mask pole(256, 128);
    pole.rect(206, 12, 2, 38);
    paint(c, pole, WOOD);
    stamp(c, 208, 12, {"rrrrrrrr.....", "rnnrrrrrrrrr.", "rrrrrrrrrrrrr", "BBrrrrrrrrr..", "BBBBBBB......"});
    // Door with a lit window, two glowing windows and a sign.
    Mask door(256, 128);
    door.rect(108, 72, 22, 40);
    paint(c, door, Material{SOIL, SOIL_DARK, INK});
    stamp(c, 113, 78, {"kkkkkkkkkkkk", "kccyykcyyyyk", "kcyyykyyyyyk", "kkkkkkkkkkkk", "kyyyykyyyynk", "kyyynkyyynnk",
                       "kkkkkkkkkkkk"});
    c.set(111, 94, GOLD);
    for (int window = 0; window < 2; ++window) {
        int x = window ? 178 : 40;
        c.fill_rect(x, 70, 30, 24, INK);
        c.fill_rect(x + 2, 72, 26, 20, GOLD);
        c.fill_rect(x + 2, 72, 12, 9, CREAM);
        c.fill_rect(x + 14, 72, 2, 20, SOIL_DARK);
        c.fill_rect(x + 2, 81, 26, 2, SOIL_DARK);
        c.fill_rect(x - 2, 94, 34, 3, SOIL_LIGHT);
    }
    c.fill_rect(72, 30, 34, 14, SOIL_DARK);  // the sign in the gable
    c.fill_rect(73, 31, 32, 12, SAND);
    stamp(c, 76, 33, {"k.k.kkk.k...k.kkk", "k.k.k.k.kk.kk.k..", "kkk.k.k.k.k.k.kk.", "k.k.k.k.k...k.k..",
                      "k.k.kkk.k...k.kkk"});
    Mask lantern(256, 128);
    lantern.rect(220, 72, 6, 8);
    paint(c, lantern, FIRE);
    c.fill_rect(222, 66, 2, 6, INK);
    outline(c);
    return c;
}

Canvas make_tile_sheet() {
    Canvas sheet(TILE * TILE_SHEET_CELLS, TILE);
    auto put = [&](int code, const Canvas& picture) { sheet.paste(picture, code * TILE, 0); };

    put(GRASS_LEFT, grass_top(-1));
    put(GRASS_MID, grass_top(0));
    put(GRASS_RIGHT, grass_top(+1));
    put(EARTH_LEFT, earth_side(true));
    put(EARTH_MID, earth_interior());
    put(EARTH_RIGHT, earth_side(false));
    for (int i = 0; i < 4; ++i) {
        put(EARTH_VARIANT + i, earth_variant(i));
        put(EARTH_DIG + i, dug(earth_interior(), i, 16.0));
        put(GRASS_DIG + i, dug(grass_top(0), i, 18.0));
        put(DECORATION + i, decoration(i));
    }
    put(EARTH_BACK, earth_backdrop());
    put(GRASS_BACK, grass_backdrop());

    Canvas tree = scenery();
    for (int i = 0; i < 4; ++i) put(SCENERY + i, tree.crop(i % 2 * TILE, i / 2 * TILE, TILE, TILE));
    Canvas cabin = cabin_picture();
    for (int i = 0; i < 32; ++i) put(CABIN + i, cabin.crop(i % 8 * TILE, i / 8 * TILE, TILE, TILE));

    put(ICON_STRIP, empty_slot());
    put(BOMB, bomb());
    put(CHILLI, chilli());
    put(CURSOR, cursor_ring());
    return sheet;
}

Canvas tile_picture(int code) {
    static const Canvas sheet = make_tile_sheet();
    return sheet.crop(code * TILE, 0, TILE, TILE);
}

}  // namespace art
