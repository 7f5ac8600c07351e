// Blast drawing: every running blast in the view, at the picture it has reached.
#include "render/blast_draw.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "render/drawing.h"
#include "world/blasts.h"

namespace {

// Only a blast whose corner lies in the view (edges included) is drawn.
void draw_blast(const Blast& blast)
{
    const int32_t screen_x = blast.x - game.camera_x;
    const int32_t screen_y = blast.y - game.camera_y;
    if (screen_x < 0 || screen_x > SCREEN_WIDTH || screen_y < 0 || screen_y > SCREEN_HEIGHT)
        return;
    BITMAP* picture = blast_images[blast.frame];
    draw_masked(picture, back_buffer, 0, 0, screen_x, screen_y, picture->w, picture->h);
}

}  // namespace

void draw_blasts()
{
    for (const Blast& blast : blasts)
        if (blast.active != FLAG_CLEAR)
            draw_blast(blast);
}
