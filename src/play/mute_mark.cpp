// The sound-off mark: a small sign in the score bar's style, shown while M has the sound off.
#include "play/mute_mark.h"

#include <allegro.h>

#include "media/images.h"
#include "media/sounds.h"
#include "platform/display.h"

void show_mute_mark(int top, int right)
{
    if (!sound_muted() || !display_shown())
        return;
    present_sprite(sound_off_image, right - sound_off_image->w, top, sound_off_image->w, sound_off_image->h);
}
