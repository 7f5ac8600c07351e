// The library's background work (X input, sound mixing), every 10 ms on a thread that sleeps between.
//
// The library runs its drivers' periodic functions through a table of hooks
// that the X11 system driver fills in at start-up from `_bg_man_pthreads`.
// Overwriting that table before the library starts gives it this thread with
// the same contract: the functions run every 10 ms, never while "interrupts"
// are disabled, and never two at once.
#include "platform/background.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>

namespace {

constexpr long STEP_NS = 10000000;  // the library's drivers expect 10 ms steps
constexpr long NS_PER_SECOND = 1000000000;
constexpr int MAX_FUNCTIONS = 16;

pthread_t thread;
pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;  // held while the functions run
pthread_cond_t enabled = PTHREAD_COND_INITIALIZER;
bg_func functions[MAX_FUNCTIONS];
int disabled_count = 0;
bool alive = false;

void advance(timespec& when)
{
    when.tv_nsec += STEP_NS;
    if (when.tv_nsec >= NS_PER_SECOND) {
        when.tv_nsec -= NS_PER_SECOND;
        when.tv_sec += 1;
    }
}

// After a long stall (a suspended machine) it goes on from now rather than
// running every missed step at once.
void *run(void*)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);

    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        advance(next);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > next.tv_sec + 1)
            next = now;

        pthread_mutex_lock(&lock);
        while (alive && disabled_count > 0)
            pthread_cond_wait(&enabled, &lock);
        if (!alive) {
            pthread_mutex_unlock(&lock);
            return nullptr;
        }
        for (bg_func function : functions)
            if (function)
                function(1);
        pthread_mutex_unlock(&lock);
    }
}

int start()
{
    alive = true;
    if (pthread_create(&thread, nullptr, run, nullptr) != 0) {
        alive = false;
        return -1;
    }
    return 0;
}

void stop()
{
    pthread_mutex_lock(&lock);
    const bool was_alive = alive;
    alive = false;
    pthread_cond_broadcast(&enabled);
    pthread_mutex_unlock(&lock);
    if (was_alive)
        pthread_join(thread, nullptr);
}

int add_function(bg_func function)
{
    pthread_mutex_lock(&lock);
    int result = -1;
    for (bg_func& slot : functions) {
        if (!slot) {
            slot = function;
            result = 0;
            break;
        }
    }
    pthread_mutex_unlock(&lock);
    return result;
}

int remove_function(bg_func function)
{
    pthread_mutex_lock(&lock);
    for (bg_func& slot : functions)
        if (slot == function)
            slot = nullptr;
    pthread_mutex_unlock(&lock);
    return 0;
}

void enable()
{
    pthread_mutex_lock(&lock);
    if (--disabled_count == 0)
        pthread_cond_broadcast(&enabled);
    pthread_mutex_unlock(&lock);
}

void disable()
{
    pthread_mutex_lock(&lock);
    ++disabled_count;
    pthread_mutex_unlock(&lock);
}

int disabled()
{
    return disabled_count > 0;
}

}  // namespace

void replace_library_background_thread()
{
    _bg_man_pthreads = bg_manager{1, start, stop, add_function, remove_function, enable, disable, disabled};
}
