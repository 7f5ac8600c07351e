// The game's music, composed here: four looping pieces and the rare
// zombie's jingle, rendered by a small tracker to stereo.
#pragma once
#include "synth.h"

namespace snd {

Stereo day_music();      // light and bouncy, G major
Stereo night_music();    // slow and tense, D minor
Stereo intro_music();    // mysterious, then heroic, A minor
Stereo success_music();  // a fanfare, C major
Stereo rare_jingle();    // a short sparkle when a rare zombie rises

}  // namespace snd
