// Lettering: the game's own text, drawn letter by letter from the generator's sheet.
//
// lettering.bmp holds the characters from space to underscore, one a cell,
// then '~' (the down arrow), each drawn with its own border and shadow, a row
// per style; a letter is laid over the previous one's shadow, as the
// generator's own words are.
#include "media/lettering.h"

#include <allegro.h>

#include <cctype>

#include "media/images.h"

namespace {

constexpr int CELL = 24;        // pixels per character along the sheet
constexpr int FIRST = ' ';      // the first cell's character
constexpr int CHARACTERS = 65;  // space to underscore, then '~'
constexpr int TILDE_CELL = 64;

struct Row {
    int top;      // the row's first line in the sheet
    int height;   // its lines, border and shadow included
    int overlap;  // a letter's border and shadow that the next one covers, less the spacing between letters
    int space;    // the width of a blank cell
};
const Row ROWS[LETTERING_SIZES] = {{0, 17, 1, 8}, {20, 27, 3, 12}, {50, 17, 1, 8}, {70, 27, 3, 12}, {100, 27, 3, 12}};

int advances[LETTERING_SIZES][CHARACTERS];  // pixels from one letter's start to the next one's

int cell_of(char ch)
{
    if (ch == '~')
        return TILDE_CELL;
    const int upper = std::toupper(static_cast<unsigned char>(ch));
    const int cell = upper - FIRST;
    return cell >= 0 && cell < TILDE_CELL ? cell : '?' - FIRST;
}

// The cell's width: one past its rightmost drawn column, 0 when blank.
int drawn_width(const Row& row, int cell)
{
    for (int x = CELL - 1; x >= 0; --x)
        for (int y = 0; y < row.height; ++y)
            if (getpixel(lettering_image, cell * CELL + x, row.top + y) != MASK_COLOUR)
                return x + 1;
    return 0;
}

}  // namespace

int lettering_width(const char* text, LetteringSize size)
{
    int width = 0;
    for (const char* at = text; *at; ++at)
        width += advances[size][cell_of(*at)];
    return width + ROWS[size].overlap;
}

int lettering_height(LetteringSize size)
{
    return ROWS[size].height;
}

void measure_lettering()
{
    for (int size = 0; size < LETTERING_SIZES; ++size)
        for (int cell = 0; cell < CHARACTERS; ++cell) {
            const int width = drawn_width(ROWS[size], cell);
            advances[size][cell] = width == 0 ? ROWS[size].space : width - ROWS[size].overlap;
        }
}

void draw_lettering(BITMAP* target, int x, int y, const char* text, LetteringSize size)
{
    const Row& row = ROWS[size];
    for (const char* at = text; *at; ++at) {
        const int cell = cell_of(*at);
        masked_blit(lettering_image, target, cell * CELL, row.top, x, y, CELL, row.height);
        x += advances[size][cell];
    }
}

void draw_lettering_centred(BITMAP* target, int centre_x, int y, const char* text, LetteringSize size)
{
    draw_lettering(target, centre_x - lettering_width(text, size) / 2, y, text, size);
}
