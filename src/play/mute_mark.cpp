// The sound-off mark: a small sign in the score bar's style, shown while M has the sound off.
#include "play/mute_mark.h"

#include <allegro.h>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/display.h"

namespace {

constexpr int RIGHT_MARGIN = 8;

}  // namespace

void show_mute_mark(int top)
{
    if (!sound_muted() || !display_shown())
        return;
    present_sprite(sound_off_image, SCREEN_WIDTH - sound_off_image->w - RIGHT_MARGIN, top, sound_off_image->w,
                   sound_off_image->h);
}
