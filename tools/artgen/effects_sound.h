// The game's synthesised sound effects, each a short mono sound.
#pragma once
#include "synth.h"

namespace snd {

Mono dig_sound();             // a spade biting into earth
Mono click_sound();           // inventory cursor tick
Mono drop_sound();            // an item put down
Mono pickup_sound();          // an item picked up
Mono jump_sound();            // a burst of the jetpack
Mono explosion_sound();       // a bomb going off
Mono scream_sound();          // a zombie caught in the blast
Mono chilli_turn_sound();     // a zombie scalded by a chilli, turning back
Mono chilli_eat_sound();      // a zombie crunching a chilli

}  // namespace snd
