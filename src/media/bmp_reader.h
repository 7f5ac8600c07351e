// BMP reading: the game's own pictures, 24-bit and uncompressed, read straight into 32-bit pictures.
//
// The library reads a BMP a pixel at a time into a 24-bit picture and then
// converts that to the screen's depth. The title waits for its pictures, so
// the kind of file the game ships is read here instead, a row at a time
// straight into a 32-bit picture, with the library's own pixels. Any other file, at any other
// depth, is left to the library as before.
#pragma once

#include <allegro.h>

// The picture of a bottom-up, uncompressed 24-bit BMP with the plain 40-byte
// header and its pixels right after it, when the colour depth is 32 and the
// library would convert it to 32 bits; null for anything else, a missing,
// short or damaged file among them.
BITMAP* read_plain_bmp(const char* file);
