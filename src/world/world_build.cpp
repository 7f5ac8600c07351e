// The world's build: the map settled at each game's start, and the cells it changes during play.
#include "world/world_build.h"

#include <cstring>

#include "core/pass_events.h"
#include "core/random.h"
#include "world/tile_map.h"

int32_t built_map[MAP_CELLS];

namespace {

constexpr int32_t CODE_GRASS_MIDDLE = 2;
constexpr int32_t CODE_EARTH_INTERIOR = 5;
constexpr int32_t FIRST_EARTH_VARIANT = 10;      // 10..13 replace some interior earth
constexpr int32_t EARTH_VARIANT_CHOICES = 5;     // 0 keeps the plain interior
constexpr int32_t FIRST_DECORATION = 48;         // 48..51 grow on middle grass
constexpr int32_t DECORATION_CHOICES = 5;        // 4 leaves the cell bare
constexpr int32_t DECORATION_CHANCE_MASK = 3;    // one cell in four is considered
constexpr int32_t FIRST_BACKDROP_CODE = 48;      // 48..95: decorations, scenery, the end picture
constexpr int32_t LAST_BACKDROP_CODE = 95;
constexpr int32_t LAST_ROW_FIRST_CELL = MAP_CELLS - MAP_COLUMNS;

// Plain interior earth becomes one of its variants four times in five.
void choose_earth_variant(int32_t cell)
{
    if (tile_map[cell] != CODE_EARTH_INTERIOR)
        return;
    const int32_t choice = game_rand() % EARTH_VARIANT_CHOICES;
    if (choice != 0)
        tile_map[cell] = FIRST_EARTH_VARIANT + choice - 1;
}

// A decoration may grow in an empty cell above middle grass with nothing to its
// right. The tests stop at the first that fails, so the cells below and to the
// right are read only when they exist.
void choose_decoration(int32_t cell)
{
    const int32_t chance = game_rand();
    if ((chance & DECORATION_CHANCE_MASK) != 0 || tile_map[cell] != CODE_EMPTY || cell >= LAST_ROW_FIRST_CELL
        || tile_map[cell + 1] != CODE_EMPTY || tile_map[cell + MAP_COLUMNS] != CODE_GRASS_MIDDLE)
        return;
    const int32_t kind = game_rand() % DECORATION_CHOICES;
    if (kind < DECORATION_CHOICES - 1)
        tile_map[cell] = FIRST_DECORATION + kind;
}

// The backdrop's codes leave the map: walkers pass through them.
void settle_cell(int32_t cell)
{
    built_map[cell] = tile_map[cell];
    if (is_backdrop_code(tile_map[cell]))
        tile_map[cell] = CODE_EMPTY;
}

}  // namespace

bool is_backdrop_code(int32_t code)
{
    return code >= FIRST_BACKDROP_CODE && code <= LAST_BACKDROP_CODE;
}

void build_world()
{
    std::memcpy(tile_map_backup, tile_map, sizeof tile_map_backup);
    // From the bottom-right cell backwards, so the cells below and to the right
    // are settled when a cell looks at them.
    for (int32_t cell = MAP_CELLS - 1; cell >= 0; --cell) {
        choose_earth_variant(cell);
        choose_decoration(cell);
        settle_cell(cell);
    }
}

void restore_world()
{
    std::memcpy(tile_map, tile_map_backup, sizeof tile_map);
    build_world();
}

void change_cell(int32_t cell, int32_t code, bool masked)
{
    tile_map[cell] = code;
    note_cell_changed(cell, code, masked);
}
