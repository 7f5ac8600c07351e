// Drawing: the one door to back_buffer and to the pictures a frame is made from.
#include "render/drawing.h"

#include <algorithm>
#include <cstdlib>

#include "media/row_copy.h"
#include "media/text.h"
#include "render/draw_list.h"

namespace {

// Each drawing made again from a draw list, from its arguments.
void copy_again(BITMAP* target, const DrawOp& op)
{
    const int* a = op.args;
    copy_rows(op.source, target, a[0], a[1], a[2], a[3], a[4], a[5]);
}

void masked_again(BITMAP* target, const DrawOp& op)
{
    const int* a = op.args;
    copy_rows_masked(op.source, target, a[0], a[1], a[2], a[3], a[4], a[5]);
}

void stretched_again(BITMAP* target, const DrawOp& op)
{
    const int* a = op.args;
    stretch_rows_masked(op.source, target, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

void sprite_again(BITMAP* target, const DrawOp& op)
{
    draw_sprite_rows(target, op.source, op.args[0], op.args[1]);
}

void fill_again(BITMAP* target, const DrawOp& op)
{
    const int* a = op.args;
    fill_rows(target, a[0], a[1], a[2], a[3], a[4]);
}

void number_again(BITMAP* target, const DrawOp& op)
{
    print_value(target, op.args[1], op.args[2], op.args[3], op.format, op.args[0]);
}

}  // namespace

void draw_copy(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
               int height)
{
    if (draw_now(target, {copy_again, source, nullptr, {source_x, source_y, target_x, target_y, width, height},
                          target_x, target_y, width, height}))
        copy_rows(source, target, source_x, source_y, target_x, target_y, width, height);
}

void draw_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
                 int height)
{
    const TargetRect reach = masked_copy_reach(source, source_x, source_y, target_x, target_y, width, height);
    if (draw_now(target, {masked_again, source, nullptr, {source_x, source_y, target_x, target_y, width, height},
                          reach.x, reach.y, reach.width, reach.height}))
        copy_rows_masked(source, target, source_x, source_y, target_x, target_y, width, height);
}

void draw_stretched(BITMAP* source, BITMAP* target, int source_x, int source_y, int source_width, int source_height,
                    int target_x, int target_y, int target_width, int target_height)
{
    if (draw_now(target, {stretched_again,
                          source,
                          nullptr,
                          {source_x, source_y, source_width, source_height, target_x, target_y, target_width,
                           target_height},
                          target_x,
                          target_y,
                          target_width,
                          target_height}))
        stretch_rows_masked(source, target, source_x, source_y, source_width, source_height, target_x, target_y,
                            target_width, target_height);
}

void draw_sprite_at(BITMAP* target, BITMAP* sprite, int x, int y)
{
    const TargetRect reach = masked_copy_reach(sprite, 0, 0, x, y, sprite->w, sprite->h);
    if (draw_now(target, {sprite_again, sprite, nullptr, {x, y}, reach.x, reach.y, reach.width, reach.height}))
        draw_sprite_rows(target, sprite, x, y);
}

void draw_fill(BITMAP* target, int left, int top, int right, int bottom, int colour)
{
    if (draw_now(target, {fill_again, nullptr, nullptr, {left, top, right, bottom, colour}, std::min(left, right),
                          std::min(top, bottom), std::abs(right - left) + 1, std::abs(bottom - top) + 1}))
        fill_rows(target, left, top, right, bottom, colour);
}

void draw_number(BITMAP* target, int x, int y, int colour, const char* format, int value)
{
    if (draw_now(target, {number_again, nullptr, format, {value, x, y, colour}, x, y, value_width(format, value),
                          value_height()}))
        print_value(target, x, y, colour, format, value);
}

void draw_words(BITMAP* target, int x, int y, const char* text, LetteringSize size)
{
    if (draw_now(target, {nullptr, nullptr, nullptr, {}, x, y, lettering_width(text, size), lettering_height(size)}))
        draw_lettering(target, x, y, text, size);
}

void draw_words_centred(BITMAP* target, int centre_x, int y, const char* text, LetteringSize size)
{
    draw_words(target, centre_x - lettering_width(text, size) / 2, y, text, size);
}
