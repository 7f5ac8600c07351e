// Text: numbers written with the library's built-in font.
#include "media/text.h"

#include <allegro.h>

#include <cstdio>

#include "media/damage.h"

void print_value(BITMAP* target, int x, int y, int colour, const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    if (drawing_shows(target, x, y, text_length(font, text), text_height(font)))
        textout_ex(target, font, text, x, y, colour, -1);
}
