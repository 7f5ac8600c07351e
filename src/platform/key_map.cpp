// The library's scancodes turned into the game's own key codes: the one place the two meet.
#include "platform/key_map.h"

#include <allegro.h>

namespace {

// Indexed by GameKey: each key's scancode, the library's key of the same name.
const int scancodes[GAME_KEY_COUNT] = {
    0,
#define LIBRARY_SCANCODE(name) KEY_##name,
    GAME_KEY_LIST(LIBRARY_SCANCODE)
#undef LIBRARY_SCANCODE
};

}  // namespace

GameKey game_key_of_scancode(int scancode)
{
    if (scancode <= 0 || scancode >= KEY_MAX)
        return GAME_KEY_NONE;
    for (int k = 1; k < GAME_KEY_COUNT; ++k)
        if (scancodes[k] == scancode)
            return static_cast<GameKey>(k);
    return GAME_KEY_NONE;
}

int scancode_of_game_key(GameKey which)
{
    return which > GAME_KEY_NONE && which < GAME_KEY_COUNT ? scancodes[which] : 0;
}
