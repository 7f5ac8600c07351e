/* Pings the window named "Dusk Digger" as a window manager does to see
 * whether a program still answers: a WM_PROTOCOLS client message carrying
 * _NET_WM_PING and the number STAMP, sent to the window, whose answer is the
 * same message sent back to the root window. Waits up to SECONDS for it.
 * Exit code 0 with the time it took, 1 when no answer came in time, 2 without
 * a display or with wrong arguments, 3 when no such window exists. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

#include "named_window.h"

static double seconds_now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

/* Whether EVENT is the window's answer to the ping numbered STAMP. */
static int is_answer(const XEvent *event, Atom protocols, Atom ping, long stamp, Window window)
{
    const XClientMessageEvent *message = &event->xclient;
    return event->type == ClientMessage && message->message_type == protocols && message->format == 32
        && (Atom)message->data.l[0] == ping && message->data.l[1] == stamp
        && (Window)message->data.l[2] == window;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: ping_window STAMP SECONDS\n");
        return 2;
    }
    const long stamp = strtol(argv[1], NULL, 10);
    const double seconds = strtod(argv[2], NULL);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "ping_window: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Window window = find_named(display, root);
    if (window == None) {
        fprintf(stderr, "ping_window: no window named \"%s\"\n", WINDOW_NAME);
        XCloseDisplay(display);
        return 3;
    }
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    /* Answers go to the root window for whoever selects its substructure. */
    XSelectInput(display, root, SubstructureNotifyMask);

    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)ping;
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = (long)window;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    const double start = seconds_now();
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (is_answer(&event, protocols, ping, stamp, window)) {
                printf("ping %ld answered after %.0f ms\n", stamp, (seconds_now() - start) * 1000);
                XCloseDisplay(display);
                return 0;
            }
        }
        const double left = seconds - (seconds_now() - start);
        if (left <= 0)
            break;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        struct timeval wait = {(time_t)left, (suseconds_t)((left - (time_t)left) * 1e6)};
        select(connection + 1, &readable, NULL, NULL, &wait);
    }
    printf("ping %ld: no answer within %g s\n", stamp, seconds);
    XCloseDisplay(display);
    return 1;
}
