// Drawing: the one door to back_buffer and to the pictures a frame is made from.
#include "render/drawing.h"

#include <algorithm>
#include <cstdlib>

#include "media/row_copy.h"
#include "media/text.h"
#include "render/damage.h"

// Like the other doors here, it asks drawing_shows first with the target rectangle and makes the
// picture only on true; on false the target is left as it was.
void draw_copy(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
               int height)
{
    if (drawing_shows(target, target_x, target_y, width, height))
        copy_rows(source, target, source_x, source_y, target_x, target_y, width, height);
}

void draw_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
                 int height)
{
    // The rectangle reported is the one masked_copy_reach works out from the source and both
    // positions, while the copy itself still gets the caller's arguments unchanged.
    const TargetRect reach = masked_copy_reach(source, source_x, source_y, target_x, target_y, width, height);
    if (drawing_shows(target, reach.x, reach.y, reach.width, reach.height))
        copy_rows_masked(source, target, source_x, source_y, target_x, target_y, width, height);
}

void draw_stretched(BITMAP* source, BITMAP* target, int source_x, int source_y, int source_width, int source_height,
                    int target_x, int target_y, int target_width, int target_height)
{
    // Only the target's rectangle is reported: the source size may differ from it, as when the
    // menu's icons are stretched to their slots.
    if (drawing_shows(target, target_x, target_y, target_width, target_height))
        stretch_rows_masked(source, target, source_x, source_y, source_width, source_height, target_x, target_y,
                            target_width, target_height);
}

void draw_sprite_at(BITMAP* target, BITMAP* sprite, int x, int y)
{
    // The sprite's size is read before drawing_shows answers, so sprite must not be null even for
    // a drawing that ends up not made.
    const TargetRect reach = masked_copy_reach(sprite, 0, 0, x, y, sprite->w, sprite->h);
    if (drawing_shows(target, reach.x, reach.y, reach.width, reach.height))
        draw_sprite_rows(target, sprite, x, y);
}

void draw_fill(BITMAP* target, int left, int top, int right, int bottom, int colour)
{
    // The corners are inclusive and may come in either order: left 10 and right 4 report x 4 and
    // width 7.
    if (drawing_shows(target, std::min(left, right), std::min(top, bottom), std::abs(right - left) + 1,
                      std::abs(bottom - top) + 1))
        fill_rows(target, left, top, right, bottom, colour);
}

void draw_number(BITMAP* target, int x, int y, int colour, const char* format, int value)
{
    // The width is measured from the same format and value that are printed, so the rectangle
    // follows the number's length.
    if (drawing_shows(target, x, y, value_width(format, value), value_height()))
        print_value(target, x, y, colour, format, value);
}

void draw_words(BITMAP* target, int x, int y, const char* text, LetteringSize size)
{
    if (drawing_shows(target, x, y, lettering_width(text, size), lettering_height(size)))
        draw_lettering(target, x, y, text, size);
}

void draw_words_centred(BITMAP* target, int centre_x, int y, const char* text, LetteringSize size)
{
    // The half width is rounded down: words 101 wide start 50 left of centre_x. draw_words does
    // the asking, so it isn't done twice.
    draw_words(target, centre_x - lettering_width(text, size) / 2, y, text, size);
}
