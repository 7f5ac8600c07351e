// A game kept aside: everything a pass reads or writes of one game, held while another game runs.
#pragma once

#include "core/controls.h"
#include "core/game_state.h"
#include "core/input.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/voices.h"

// Each module's record of one game, as plain values: the game's state, the
// simulated voices and their kinds' loudness, the sound log and its flags
// (mute, quiet, hush), the virtual clock's countdown, and the keyboard, the
// pad and the presses as the last read left them. Two games run side by
// side, pass by pass, each exactly as it runs alone, by exchanging the
// running game's records with a kept one's between passes; without pictures
// only: the world layers and their drawing log are the one shown world's,
// and a side game's cell changes reach that log too unless the layers are
// held (render/world_layers.h hold_world_layers), as the ghost's run holds them. About 60 KB, two thirds of it the rules'
// record and a quarter the sound log: an exchange copies it three times.
struct SideGame {
    GameStateValues state;
    HeadlessVoices voices;
    GameSounds sounds;
    VirtualClock clock;
    KeyboardState keyboard;
    DevicePad device_pad;
    KeyPresses key_presses;
};

// The running game copied into `kept`, as a second game that starts from the same moment.
void copy_running_game(SideGame& kept);
// The running game and the kept one change places.
void exchange_running_game(SideGame& kept);
