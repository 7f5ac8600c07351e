// The music's preview: the day music's first two bars, heard when the music's loudness changes and no music plays.
#pragma once

#include "media/sounds.h"

// The phrase as a sound of the music's kind (the music's volume and M apply
// to it), made from the day music the first time it is asked for once that is
// decoded, and cut on its second bar's end with a short fade, so that it ends
// without a click. Null before then, or when the day music could not be had.
extern Sound music_preview;

// After a change of the music's volume: the phrase from its start, at the
// new volume, when no other music plays (over the title's music the change
// is heard on it). Pressed again, the phrase starts again rather than sound
// twice. Nothing while the day music is still being decoded.
void preview_music();

// The phrase stopped and let go, to be made again from the day music as it then is.
void reset_music_preview();
