// The one way out: every reason to end the program becomes a request that the loops look at.
//
// The close button's callback and the signal handlers run on the library's
// threads or between any two instructions of the game: they only store the
// request and wake the waiting loop. The loss of the display and any X
// protocol error end the program with code 1 and one line saying which,
// without the library's shutdown (the display is gone or in a state no one
// planned for), once the main thread has written its last words: only it
// writes the files. Xlib may call the handlers on either thread.
#include "platform/quit.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <allegro.h>
#include <pthread.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>
#include <xalleg.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/headless.h"

namespace {

constexpr int NO_REQUEST = -1;
constexpr int X_FAILURE_CODE = 1;
constexpr int SHUTDOWN_LIMIT_US = 500000;
constexpr int WAIT_STEP_US = 10000;
constexpr int MAIN_THREAD_GRACE_STEPS = 30;   // for the main thread to set out on its way out
constexpr int LAST_WORDS_LIMIT_STEPS = 150;   // for it to write its last words, once it has
constexpr int FIRST_EXTENSION_REQUEST = 128;  // major codes below are the core protocol's
constexpr char DISPLAY_LOST_MESSAGE[] = "duskdigger: lost the connection to the display\n";

std::atomic<int> requested_code{NO_REQUEST};
std::atomic<int> quit_signal{0};
pthread_t main_thread;
void (*last_words)() = nullptr;

// The first X failure's line, said as the program leaves. The thread that
// claims it writes the line, then marks it ready.
enum XFailure { NO_FAILURE, FAILURE_CLAIMED, FAILURE_READY };
std::atomic<int> x_failure{NO_FAILURE};
char failure_line[320];
std::atomic<bool> failure_said{false};

std::atomic<bool> main_thread_leaving{false};  // it has begun its last words
std::atomic<bool> leaving_without_shutdown{false};

// Allegro 4.4's recursive mutex behind XLOCK, laid out as the library's
// code uses it; no installed header declares it.
struct LibraryMutex {
    int lock_count;
    pthread_t owner;
    pthread_mutex_t actual_mutex;
};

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

bool on_main_thread()
{
    return pthread_equal(pthread_self(), main_thread);
}

// True for the first thread to meet an X failure: it writes the line.
bool claim_failure()
{
    int none = NO_FAILURE;
    return x_failure.compare_exchange_strong(none, FAILURE_CLAIMED);
}

bool x_failed()
{
    return x_failure.load() != NO_FAILURE;
}

void say_failure()
{
    // The claiming thread only formats one line: a moment at most.
    while (x_failure.load() == FAILURE_CLAIMED)
        usleep(1000);
    if (failure_said.exchange(true))
        return;
    const ssize_t written = write(STDERR_FILENO, failure_line, std::strlen(failure_line));
    (void)written;
}

// On the main thread only.
void write_last_words()
{
    main_thread_leaving.store(true);
    if (last_words)
        last_words();
}

// On the main thread only: the last words, the failure's line, and code 1.
[[noreturn]] void leave_after_x_failure()
{
    if (!leaving_without_shutdown.exchange(true)) {
        write_last_words();
        say_failure();
    }
    _exit(X_FAILURE_CODE);
}

// The library's shutdown waits for ever on a server that went away; after
// an X failure the program leaves as from one.
void on_shutdown_overdue(int)
{
    if (x_failed())
        leave_after_x_failure();
    const int code = requested_code.load();
    _exit(code == NO_REQUEST ? 0 : code);
}

// The locks that the thread meeting the lost display holds and the main
// thread's X calls wait on, kept, could keep it from ever reaching its way
// out: the library's input thread holds the library's X lock (as deep as its
// calls nest), and Xlib calls the handler holding the display's user lock
// (as XLockDisplay does), so that other threads wait while it ends the
// program.
void release_x_locks(Display* display)
{
    XUnlockDisplay(display);
    const LibraryMutex* mutex = static_cast<const LibraryMutex*>(_xwin.mutex);
    if (!mutex || !pthread_equal(mutex->owner, pthread_self()))
        return;
    for (int depth = mutex->lock_count; depth > 0; --depth)
        XUNLOCK();
}

// On another thread, where Xlib must not get the lost display back: the
// main thread, let through, finds its X calls returning at once (Xlib marks
// the display as lost) and leaves with its last words; this thread waits
// for it, but only a moment for it to set out and a while for it to write,
// and leaves with what is written should the main thread be stuck.
[[noreturn]] void wait_for_main_thread_to_leave(Display* display)
{
    release_x_locks(display);
    for (int step = 0; step < MAIN_THREAD_GRACE_STEPS && !main_thread_leaving.load(); ++step)
        usleep(WAIT_STEP_US);
    for (int step = 0; step < LAST_WORDS_LIMIT_STEPS && main_thread_leaving.load(); ++step)
        usleep(WAIT_STEP_US);
    say_failure();
    _exit(X_FAILURE_CODE);
}

// The request's name in Xlib's error database, looked up as Xlib's own
// message does, with no request to the server: a core request by its major
// code, an extension's as NAME.MINOR, the name of one this connection has
// set up. Empty when unknown.
void name_request(Display* display, const XErrorEvent& error, char* name, int size)
{
    char key[64];
    if (error.request_code < FIRST_EXTENSION_REQUEST) {
        std::snprintf(key, sizeof key, "%d", error.request_code);
    } else {
        const _XExtension* extension = display->ext_procs;
        while (extension && extension->codes.major_opcode != error.request_code)
            extension = extension->next;
        if (!extension || !extension->name) {
            name[0] = '\0';
            return;
        }
        std::snprintf(key, sizeof key, "%s.%d", extension->name, error.minor_code);
    }
    XGetErrorDatabaseText(display, "XRequest", key, "", name, size);
}

// "duskdigger: X error: BadWindow (invalid Window parameter) in request
// X_ChangeProperty (major 18, minor 0)"
void describe_protocol_error(Display* display, const XErrorEvent& error)
{
    char what[160];
    char request[80];
    XGetErrorText(display, error.error_code, what, sizeof what);
    name_request(display, error, request, sizeof request);
    std::snprintf(failure_line, sizeof failure_line, "duskdigger: X error: %s in %s%s (major %d, minor %d)\n", what,
                  request[0] ? "request " : "an unknown request", request, error.request_code, error.minor_code);
}

// Either X failure (`error` null for the lost display): the first thread to
// meet one writes its line, the loops are asked to end, and the main thread
// leaves at once.
void meet_x_failure(Display* display, const XErrorEvent* error)
{
    if (claim_failure()) {
        if (error)
            describe_protocol_error(display, *error);
        else
            std::snprintf(failure_line, sizeof failure_line, "%s", DISPLAY_LOST_MESSAGE);
        x_failure.store(FAILURE_READY);
    }
    requested_code.store(X_FAILURE_CODE);
    wake_tick_waiters();
    if (on_main_thread())
        leave_after_x_failure();
}

// The connection is gone: Xlib expects this handler never to return.
int on_display_lost(Display* display)
{
    meet_x_failure(display, nullptr);
    wait_for_main_thread_to_leave(display);
}

// Requests whose refusal the game expects, and checks, are made under a
// handler of their own; any other error is a fault that ends the program,
// as Xlib's own handler would, but with the last words written. On another
// thread Xlib may go on: the main thread leaves at its next look at the
// request.
int on_protocol_error(Display* display, XErrorEvent* error)
{
    meet_x_failure(display, error);
    return 0;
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
    write_last_words();
    if (running_headless())
        return exit_code;
    if (x_failed())
        leave_after_x_failure();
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
