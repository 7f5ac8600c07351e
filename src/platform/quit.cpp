// The one way out: every reason to end the program becomes a request that the loops look at.
//
// The close button's callback and the signal handlers run on the library's
// threads or between any two instructions of the game: they only store the
// request and wake the waiting loop. The loss of the display (or any X
// protocol error, which Xlib's own handler would end the program on) cannot
// go back to the library: on the main thread it leaves at once, its last
// words written; on the library's input thread it asks the main thread to
// leave and waits for it, since only the main thread writes the files.
#include "platform/quit.h"

#include <X11/Xlib.h>
#include <allegro.h>
#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/headless.h"

namespace {

constexpr int NO_REQUEST = -1;
constexpr int DISPLAY_LOST_CODE = 1;
constexpr int SHUTDOWN_LIMIT_US = 500000;
constexpr int MAIN_THREAD_GRACE_STEPS = 30;  // of 10 ms: the main thread leaves on its own if it can
constexpr char DISPLAY_LOST_MESSAGE[] = "duskdigger: lost the connection to the display\n";

std::atomic<int> requested_code{NO_REQUEST};
std::atomic<int> quit_signal{0};
std::atomic<bool> display_gone{false};
std::atomic<bool> leaving{false};
pthread_t main_thread;
void (*last_words)() = nullptr;

// Async-signal-safe: atomics and sem_post only.
void raise_request(int exit_code)
{
    int none = NO_REQUEST;
    requested_code.compare_exchange_strong(none, exit_code);
    wake_tick_waiters();
}

void on_close_button()
{
    raise_request(0);
}

void on_quit_signal(int signal_number)
{
    // A second signal while the first is handled: the player insists.
    if (quit_signal.exchange(signal_number) != 0)
        _exit(128 + signal_number);
    raise_request(128 + signal_number);
}

void say_display_lost()
{
    const ssize_t written = write(STDERR_FILENO, DISPLAY_LOST_MESSAGE, sizeof DISPLAY_LOST_MESSAGE - 1);
    (void)written;
}

// On the main thread only.
[[noreturn]] void leave_without_display()
{
    if (!leaving.exchange(true)) {
        if (last_words)
            last_words();
        say_display_lost();
    }
    _exit(DISPLAY_LOST_CODE);
}

// The library's shutdown waits for ever on a server that went away; a server
// that is going away as it shuts down ends the program as a lost display.
void on_shutdown_overdue(int)
{
    if (display_gone.load())
        leave_without_display();
    const int code = requested_code.load();
    _exit(code == NO_REQUEST ? 0 : code);
}

// Xlib calls this when the server is gone and expects it not to return. On
// the library's input thread the lock that thread holds may keep the main
// thread from ever reaching its way out, so it waits only a moment for it,
// then leaves with what the main thread has written so far.
int on_display_lost(Display*)
{
    display_gone.store(true);
    requested_code.store(DISPLAY_LOST_CODE);
    wake_tick_waiters();
    if (pthread_equal(pthread_self(), main_thread))
        leave_without_display();
    for (int step = 0; step < MAIN_THREAD_GRACE_STEPS; ++step)
        usleep(10000);
    if (!leaving.exchange(true))
        say_display_lost();
    _exit(DISPLAY_LOST_CODE);
}

int on_protocol_error(Display* display, XErrorEvent*)
{
    return on_display_lost(display);
}

void handle_signal(int signal_number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

}  // namespace

void request_quit(int exit_code)
{
    raise_request(exit_code);
}

bool quit_requested()
{
    return requested_code.load() != NO_REQUEST;
}

void clear_quit_request()
{
    requested_code.store(NO_REQUEST);
}

int quit_exit_code()
{
    const int code = requested_code.load();
    return code == NO_REQUEST ? 0 : code;
}

void install_quit_handlers()
{
    main_thread = pthread_self();
    set_close_button_callback(on_close_button);
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP})
        handle_signal(signal_number, on_quit_signal);
    // A write to a server that went away must fail into the lost display's
    // way out, not end the program silently by SIGPIPE.
    handle_signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(on_display_lost);
    XSetErrorHandler(on_protocol_error);
}

void set_last_words(void (*write_out)())
{
    last_words = write_out;
}

int finish_program(int exit_code)
{
    if (last_words)
        last_words();
    if (running_headless())
        return exit_code;
    if (display_gone.load())
        leave_without_display();
    handle_signal(SIGALRM, on_shutdown_overdue);
    itimerval limit = {};
    limit.it_value.tv_usec = SHUTDOWN_LIMIT_US;
    setitimer(ITIMER_REAL, &limit, nullptr);
    allegro_exit();
    const int signal_number = quit_signal.load();
    if (signal_number != 0) {
        handle_signal(signal_number, SIG_DFL);
        raise(signal_number);
    }
    return exit_code;
}
