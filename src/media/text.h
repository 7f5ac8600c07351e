// Text: numbers written with the library's built-in font.
#pragma once

struct BITMAP;

// textprintf_ex with the built-in font and a transparent background, for one
// number: formatted on the stack, since the library's own formatting
// allocates on every call and nothing may allocate during play.
void print_value(BITMAP* target, int x, int y, int colour, const char* format, int value);

// The width and height print_value's text takes.
int value_width(const char* format, int value);
int value_height();
