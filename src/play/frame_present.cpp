// Presenting a frame: the changed cells of back_buffer, gathered as rectangles.
#include "play/frame_present.h"

#include "media/cell_grid.h"
#include "media/damage.h"
#include "media/images.h"
#include "platform/display.h"

namespace {

// Runs of cells along each row: at most every other cell starts one.
constexpr int MAX_CHANGED_RECTS = MAX_CELL_ROWS * (MAX_CELL_COLUMNS / 2);

PictureRect changed_rects[MAX_CHANGED_RECTS];
int changed_count = 0;

void gather(int x, int y, int width, int height)
{
    if (changed_count < MAX_CHANGED_RECTS)
        changed_rects[changed_count] = {x, y, width, height};
    changed_count += 1;
}

}  // namespace

void present_frame()
{
    changed_count = 0;
    const bool known = take_changed_rects(gather);
    if (known && changed_count <= MAX_CHANGED_RECTS && display_shows(back_buffer))
        present_picture_rects(back_buffer, changed_rects, changed_count);
    else
        present_picture(back_buffer);
}
