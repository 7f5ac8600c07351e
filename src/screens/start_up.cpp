// Start-up: the title's pictures first, everything else on another thread while the title shows.
#include "screens/start_up.h"

#include <atomic>
#include <future>
#include <thread>

#include "media/images.h"
#include "media/sounds.h"
#include "render/world_layers.h"

namespace {

// The loader touches only memory bitmaps and samples of its own half, and the
// world's random numbers, which nothing draws before the first game. It never
// runs beside a display mode change, which would change the depth it loads
// to, nor loads pictures beside this thread's loading of the title's.
std::thread loader;
std::atomic<bool> title_sounds_ready{true};
bool intro_speech_due = false;

// Decoding the title's sounds takes longer than loading its pictures: it runs
// beside them, so the title shows before its sounds can play.
void load_the_rest(std::future<void> title_pictures_loaded)
{
    load_title_sounds();
    title_sounds_ready.store(true);
    title_pictures_loaded.wait();
    load_play_images();
    build_world_layers();
    load_play_sounds();
}

}  // namespace

void start_loading()
{
    std::promise<void> title_pictures;
    title_sounds_ready.store(false);
    intro_speech_due = true;
    loader = std::thread(load_the_rest, title_pictures.get_future());
    load_title_images();
    title_pictures.set_value();
}

bool title_sounds_loaded()
{
    return title_sounds_ready.load();
}

void play_intro_speech_when_loaded()
{
    if (!intro_speech_due || !title_sounds_loaded())
        return;
    intro_speech_due = false;
    play_sound(intro_speech, PAN_CENTRE);
}

void wait_for_loading()
{
    if (loader.joinable())
        loader.join();
}

void finish_loading()
{
    wait_for_loading();
    play_intro_speech_when_loaded();
}

void load_everything()
{
    load_images();
    build_world_layers();
    load_sounds();
    play_sound(intro_speech, PAN_CENTRE);
}
