// The tile sheet: terrain, dig stages, backdrops, decorations, scenery,
// the cabin at the end of the valley, the items and the inventory icons.
#pragma once
#include "canvas.h"

namespace art {

constexpr int TILE = 32;
constexpr int TILE_SHEET_CELLS = 160;  // 128 tiles, then icons 32 to 63 of the icon strip

// tiles.bmp: picture k at x = 32 k; icon k of the strip at x = 3072 + 32 k.
Canvas make_tile_sheet();

// Single pictures reused on the title, story and success screens.
Canvas bomb_picture();
Canvas chilli_picture();
Canvas cabin_picture();  // 256 by 128
// The picture of one tile code, as in the sheet.
Canvas tile_picture(int code);

}  // namespace art
