// Level data: the initial layout of the world, one character per cell.
#pragma once

#include <cstdint>

// The rows above this one are empty in every column and are not written out.
constexpr int32_t LEVEL_FIRST_ROW = 6;
constexpr int32_t LEVEL_ROW_COUNT = 26;

// The 8 by 4 picture standing at the world's right end: its cell in row
// PICTURE_ROW + i, column PICTURE_COLUMN + j holds PICTURE_FIRST_CODE + 8 * i + j.
constexpr int32_t PICTURE_ROW = 27;
constexpr int32_t PICTURE_COLUMN = 248;
constexpr int32_t PICTURE_WIDTH = 8;
constexpr int32_t PICTURE_FIRST_CODE = 61;

// Rows LEVEL_FIRST_ROW..31, 256 characters each:
//   '.' empty, '1'..'6' grass tops and earth (codes 1..6),
//   'W' 'X' 'Y' 'Z' a 2 by 2 scenery object (codes 57..60, top-left, top-right, bottom-left, bottom-right),
//   'P' a cell of the end picture, 'b' a bomb, 'h' a chilli.
extern const char* const level_rows[LEVEL_ROW_COUNT];
