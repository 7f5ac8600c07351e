// Text: numbers written with the library's built-in font.
#include "media/text.h"

#include <allegro.h>

#include <cstdio>

// Draws or measures one formatted int in the library's font.
void print_value(BITMAP* target, int x, int y, int colour, const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    textout_ex(target, font, text, x, y, colour, -1);
}

int value_width(const char* format, int value)
{
    // The buffer matches print_value's, so text cut at 63 characters is measured as it is drawn.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text_length(font, text);
}

int value_height()
{
    return text_height(font);
}
