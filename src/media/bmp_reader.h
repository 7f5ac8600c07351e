// BMP reading: the game's own pictures, 24-bit and uncompressed, checked and read at the game's colour depth.
//
// Every picture the game shows comes through here, and no file goes on to
// the library's loader: a damaged one could make it write outside its
// memory. The one form the game's files take is read, a row at a time,
// into the picture the library's loader would have made of it (its depth
// and its pixels); every other form is refused with the reason.
#pragma once

#include <allegro.h>

#include <string>

// The picture of `file`, when it is a bottom-up, uncompressed 24-bit BMP
// with the plain 40-byte header, its pixels right after it, at most 16384
// pixels a side: at the colour depth set, when the colour conversion turns
// 24 bits into it, else at 24 bits (at 8 bits the colours are the palette's
// in use). Null for anything else, with `refusal` saying why in a few words,
// or left empty when there is no such file.
BITMAP* read_bmp(const char* file, std::string& refusal);
