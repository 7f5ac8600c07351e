// Start-up: the title's pictures and sounds first, everything else on another thread while the title shows.
#include "session/start_up.h"

#include <thread>

#include "media/images.h"
#include "media/sounds.h"
#include "world/world_layers.h"

namespace {

// The loader touches only memory bitmaps and samples of its own half, and the
// world's random numbers, which nothing draws before the first game. It never
// runs beside a display mode change, which would change the depth it loads to.
std::thread loader;

void load_the_rest()
{
    load_play_images();
    build_world_layers();
    load_play_sounds();
}

}  // namespace

void start_loading()
{
    load_title_images();
    load_title_sounds();
    play_sound(intro_speech, PAN_CENTRE);
    loader = std::thread(load_the_rest);
}

void finish_loading()
{
    if (loader.joinable())
        loader.join();
}

void load_everything()
{
    load_images();
    build_world_layers();
    load_sounds();
    play_sound(intro_speech, PAN_CENTRE);
}
