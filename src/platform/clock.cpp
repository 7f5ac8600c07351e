// The clock: the 60 Hz tick, the framerate's second, the sleeping wait, and headless a virtual clock.
#include "platform/clock.h"

#include <allegro.h>
#include <semaphore.h>

#include "core/game_state.h"
#include "platform/headless.h"
#include "platform/presenter.h"
#include "platform/quit.h"
#include "platform/voices.h"

void (*virtual_tick_hook)() = nullptr;
VirtualClock virtual_clock;

namespace {

constexpr int32_t TICKS_PER_SECOND = 60;

bool& countdown_installed = virtual_clock.countdown_installed;
int32_t& virtual_countdown_ticks = virtual_clock.countdown_ticks;

// Posted by every tick (and by a quit request), waited on between frames.
struct TickSemaphore {
    sem_t posted;
    TickSemaphore() { sem_init(&posted, 0, 0); }
} tick;

// Real time: asleep until tick_count passes `last_tick`, or the program is asked to quit.
void sleep_until_tick_after(int32_t last_tick)
{
    while (game.tick_count <= last_tick && !quit_requested())
        sem_wait(&tick.posted);
}

}  // namespace

void start_clock()
{
    install_timer();
    install_int_ex(tick_callback, BPS_TO_TIMER(TICKS_PER_SECOND));
    install_int(framerate_callback, 1000);
}

void tick_callback()
{
    game.tick_count += 1;
    sem_post(&tick.posted);
}

void framerate_callback()
{
    game.last_framerate = game.frame_count.load();
    game.frame_count = 0;
}

void countdown_callback()
{
    game.success_countdown -= 1;
}

void install_countdown()
{
    countdown_installed = true;
    virtual_countdown_ticks = 0;
    if (!running_headless())
        install_int_ex(countdown_callback, SECS_TO_TIMER(1));
}

void remove_countdown()
{
    countdown_installed = false;
    if (!running_headless())
        remove_int(countdown_callback);
}

void advance_virtual_tick()
{
    if (virtual_tick_hook)
        virtual_tick_hook();
    tick_callback();
    if (game.tick_count % TICKS_PER_SECOND == 0)
        framerate_callback();
    if (countdown_installed && ++virtual_countdown_ticks % TICKS_PER_SECOND == 0)
        countdown_callback();
    advance_virtual_voices();
}

void wake_tick_waiters()
{
    sem_post(&tick.posted);
}

void wait_for_tick_after(int32_t frame_tick)
{
    if (running_headless()) {
        while (game.tick_count <= frame_tick)
            advance_virtual_tick();
        return;
    }
    // A frame ends where its loop waits: what it drew goes to the window now.
    push_frame_to_window();
    sleep_until_tick_after(frame_tick);
}

void wait_ticks(int32_t ticks)
{
    if (running_headless())
        return;
    push_frame_to_window();
    sleep_until_tick_after(game.tick_count + ticks - 1);
}

void reset_clock()
{
    virtual_tick_hook = nullptr;
    virtual_clock = VirtualClock{};
}
