// A game kept aside: everything a pass reads or writes of one game, held while another game runs.
#include "scripts/side_game.h"

#include <utility>

void copy_running_game(SideGame& kept)
{
    copy_game_state(kept.state);
    kept.voices = headless_voices;
    kept.sounds = game_sounds;
    kept.clock = virtual_clock;
    kept.keyboard = keyboard;
    kept.device_pad = device_pad;
    kept.key_presses = key_presses;
}

void exchange_running_game(SideGame& kept)
{
    swap_game_state(kept.state);
    std::swap(kept.voices, headless_voices);
    std::swap(kept.sounds, game_sounds);
    std::swap(kept.clock, virtual_clock);
    std::swap(kept.keyboard, keyboard);
    std::swap(kept.device_pad, device_pad);
    std::swap(kept.key_presses, key_presses);
}
