// Test support: the game brought up headless once per process, reset before each test.
#include "support/game_fixture.h"

#include "core/controls.h"
#include "kept/settings.h"

#include <cstring>

#include "media/sounds.h"

void start_headless_once()
{
    start_headless_game_once(HEADLESS_WITHOUT_SOUNDS);
}

void load_sounds_once()
{
    start_headless_game_once(HEADLESS_DECODED_SOUNDS);
}

int plays_of(const char* file, int pan)
{
    int count = 0;
    for (int e = 0; e < sound_log_count; ++e)
        if (!sound_log[e].stop && std::strcmp(sound_log[e].file, file) == 0 && (pan < 0 || sound_log[e].pan == pan))
            ++count;
    return count;
}

std::vector<std::string> played_sounds()
{
    std::vector<std::string> played;
    for (int e = 0; e < sound_log_count; ++e)
        if (!sound_log[e].stop)
            played.push_back(std::string(sound_log[e].file) + "@" + std::to_string(sound_log[e].pan));
    return played;
}

void GameTest::SetUp()
{
    start_headless_once();
    reset_program();
    // The player's settings, which a program reset leaves alone: none read,
    // nothing kept, so no test writes the player's own file.
    reset_settings();
    bindings = default_bindings();
}
