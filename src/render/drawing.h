// Drawing: the one door to back_buffer and to the pictures a frame is made from.
//
// Every drawing of a frame, and of the screens between games, comes through
// here: the frame cache is told what the drawing may cover (render/damage.h:
// to give those cells their scenery back in the next frame and to present
// them), and the picture primitives of media/row_copy.h make it. Each
// function draws as the primitive of the same arguments does.
#pragma once

#include <allegro.h>

#include "media/lettering.h"

// copy_rows, copy_rows_masked, stretch_rows_masked, draw_sprite_rows, fill_rows.
void draw_copy(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
               int height);
void draw_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
                 int height);
void draw_stretched(BITMAP* source, BITMAP* target, int source_x, int source_y, int source_width, int source_height,
                    int target_x, int target_y, int target_width, int target_height);
void draw_sprite_at(BITMAP* target, BITMAP* sprite, int x, int y);
void draw_fill(BITMAP* target, int left, int top, int right, int bottom, int colour);

// print_value: one number in the built-in font.
void draw_number(BITMAP* target, int x, int y, int colour, const char* format, int value);

// The game's lettering, for the screens between games.
void draw_words(BITMAP* target, int x, int y, const char* text, LetteringSize size);
void draw_words_centred(BITMAP* target, int centre_x, int y, const char* text, LetteringSize size);
