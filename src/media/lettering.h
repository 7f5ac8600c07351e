// Lettering: the game's own text, drawn letter by letter from the generator's sheet.
#pragma once

struct BITMAP;

// The rows of the sheet: the body's lettering, the headline's (larger), the
// keys' (the body's size in gold), the banners' notes and the menus' key hints.
enum LetteringSize {
    BODY_LETTERING,
    HEADLINE_LETTERING,
    KEY_LETTERING,
    NOTE_LETTERING,
    HINT_LETTERING,
    LETTERING_SIZES
};

// Measures each letter of lettering_image; called once it is loaded.
void measure_lettering();

// The width and height in pixels of `text` drawn, border and shadow included.
int lettering_width(const char* text, LetteringSize size);
int lettering_height(LetteringSize size);

// Draws `text` with its top-left corner at x, y; lower case shows as upper
// case, '~' as the down arrow, any other character past the sheet's as '?'. Allocates nothing.
void draw_lettering(BITMAP* target, int x, int y, const char* text, LetteringSize size);
void draw_lettering_centred(BITMAP* target, int centre_x, int y, const char* text, LetteringSize size);
