// The one palette every picture of Dusk Digger is drawn with.
//
// Pictures are painted as palette indices on a Canvas and only turned into
// RGB when saved, so no in-between shade (and no pink fringe next to the
// magenta transparency) can ever appear in a file.
#pragma once
#include <array>
#include <cstdint>

namespace art {

struct Rgb {
    std::uint8_t r, g, b;
};

// Index 0 is the transparent mask colour; everything else is opaque.
enum Colour : std::uint8_t {
    CLEAR = 0,
    INK,            // outline and deepest shadow
    STEEL_DARK,
    STEEL,
    STEEL_LIGHT,
    BONE,           // near white
    SOIL_DARK,
    SOIL,
    SOIL_LIGHT,
    SAND,
    LEAF_DARK,
    LEAF,
    LEAF_LIGHT,
    LEAF_PALE,
    ROT_DARK,       // zombie skin
    ROT,
    ROT_LIGHT,
    BLOOD,
    RED,
    ORANGE,
    GOLD,
    CREAM,
    NAVY,
    BLUE,
    SKY,
    ICE,
    SKIN_DARK,
    SKIN,
    PLUM,
    VIOLET,
    DUSK,           // deep night blue
    MOSS,           // olive, for uniforms and mountains
    COLOUR_COUNT
};

inline constexpr std::array<Rgb, COLOUR_COUNT> PALETTE = {{
    {255, 0, 255},  // CLEAR
    {22, 18, 32},   // INK
    {58, 56, 74},   // STEEL_DARK
    {106, 104, 122},// STEEL
    {166, 166, 180},// STEEL_LIGHT
    {238, 236, 224},// BONE
    {64, 38, 30},   // SOIL_DARK
    {108, 66, 42},  // SOIL
    {152, 100, 58}, // SOIL_LIGHT
    {206, 162, 104},// SAND
    {28, 74, 46},   // LEAF_DARK
    {52, 124, 56},  // LEAF
    {108, 176, 64}, // LEAF_LIGHT
    {180, 216, 96}, // LEAF_PALE
    {66, 94, 70},   // ROT_DARK
    {110, 140, 94}, // ROT
    {160, 184, 126},// ROT_LIGHT
    {118, 26, 38},  // BLOOD
    {206, 50, 44},  // RED
    {238, 128, 38}, // ORANGE
    {250, 210, 66}, // GOLD
    {255, 244, 180},// CREAM
    {32, 38, 84},   // NAVY
    {54, 90, 164},  // BLUE
    {106, 158, 218},// SKY
    {190, 220, 244},// ICE
    {170, 102, 72}, // SKIN_DARK
    {230, 168, 122},// SKIN
    {78, 44, 98},   // PLUM
    {136, 90, 166}, // VIOLET
    {34, 34, 62},   // DUSK
    {96, 104, 54},  // MOSS
}};

// Three shades of one material, lit from the upper left.
struct Material {
    Colour light, base, dark;
};

inline constexpr Material EARTH{SOIL_LIGHT, SOIL, SOIL_DARK};
inline constexpr Material GRASS{LEAF_LIGHT, LEAF, LEAF_DARK};
inline constexpr Material METAL{STEEL_LIGHT, STEEL, STEEL_DARK};
inline constexpr Material ROTTEN{ROT_LIGHT, ROT, ROT_DARK};
inline constexpr Material FLESH{SKIN, SKIN, SKIN_DARK};
inline constexpr Material DENIM{SKY, BLUE, NAVY};
inline constexpr Material WOOD{SAND, SOIL_LIGHT, SOIL};
inline constexpr Material FIRE{CREAM, GOLD, ORANGE};
inline constexpr Material CHILLI_RED{ORANGE, RED, BLOOD};
inline constexpr Material PURPLE{VIOLET, PLUM, DUSK};
inline constexpr Material OLIVE{LEAF_PALE, MOSS, LEAF_DARK};
inline constexpr Material BONES{BONE, BONE, STEEL_LIGHT};
inline constexpr Material COAL{STEEL, STEEL_DARK, INK};
inline constexpr Material GILT{CREAM, GOLD, ORANGE};

}  // namespace art
