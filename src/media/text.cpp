// Text: numbers written with the library's built-in font.
#include "media/text.h"

#include <allegro.h>

#include <cstdio>

#include "media/draw_list.h"

namespace {

void print_again(BITMAP* target, const DrawOp& op)
{
    print_value(target, op.args[1], op.args[2], op.args[3], op.format, op.args[0]);
}

}  // namespace

void print_value(BITMAP* target, int x, int y, int colour, const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    if (draw_now(target, {print_again, nullptr, format, {value, x, y, colour}, x, y, text_length(font, text),
                          text_height(font)}))
        textout_ex(target, font, text, x, y, colour, -1);
}
