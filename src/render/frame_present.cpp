// Presenting a frame: the changed cells of back_buffer, gathered as rectangles.
#include "render/frame_present.h"

#include "media/images.h"
#include "platform/display.h"
#include "render/cell_grid.h"
#include "render/damage.h"

namespace {

PictureRect changed_rects[MAX_CELL_RUNS];
int changed_count = 0;

void gather(int x, int y, int width, int height)
{
    if (changed_count < MAX_CELL_RUNS)
        changed_rects[changed_count] = {x, y, width, height};
    // Counts on even when the array is full, so present_frame can tell a full list from one that
    // lost rectangles.
    changed_count += 1;
}

}  // namespace

void present_frame()
{
    changed_count = 0;
    const bool known = take_changed_rects(gather);
    // One rectangle too many shows the whole picture; a known count of zero still passes an empty
    // list.
    if (known && changed_count <= MAX_CELL_RUNS)
        present_picture_rects(back_buffer, changed_rects, changed_count);
    else
        present_picture(back_buffer);
}
