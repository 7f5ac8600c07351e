// The window manager's "are you alive?" (_NET_WM_PING), answered by the thread that runs the frames, so that a hung game looks hung.
//
// Pings come to the window as client messages, which the library's X input
// thread reads and drops. Xlib lets a program take over the conversion of
// one event type as it comes off the wire: ours sets a ping aside instead of
// queueing it, whichever thread reads it, and the frame loop answers it on
// its next frame. A stopped or stuck loop leaves the ping unanswered.
#include "platform/window_ping.h"

#include <allegro.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <xalleg.h>

#include <atomic>

namespace {

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);

constexpr int MOST_PROTOCOLS = 8;  // the library lists one, WM_DELETE_WINDOW

WireToEvent xlib_conversion = nullptr;  // Xlib's own, for every other client message
Atom wm_protocols = None;
Atom net_wm_ping = None;
// The last ping read and not yet answered. Written while Xlib reads, which
// the program does only under the library's display lock; answered under it.
XClientMessageEvent ping_set_aside;
std::atomic<bool> ping_waiting{false};  // read without the lock, once a frame

Bool set_ping_aside(Display* display, XEvent* event, xEvent* wire)
{
    const Bool queued = xlib_conversion(display, event, wire);
    const XClientMessageEvent& message = event->xclient;
    if (!queued || message.message_type != wm_protocols || message.format != 32
        || static_cast<Atom>(message.data.l[0]) != net_wm_ping)
        return queued;
    ping_set_aside = message;
    ping_waiting.store(true, std::memory_order_release);
    return False;
}

// The window's protocols as the library set them, with _NET_WM_PING added.
void add_ping_protocol()
{
    Atom* listed = nullptr;
    int count = 0;
    if (!XGetWMProtocols(_xwin.display, _xwin.wm_window, &listed, &count))
        count = 0;
    Atom protocols[MOST_PROTOCOLS];
    int kept = 0;
    for (int i = 0; i < count && kept < MOST_PROTOCOLS - 1; ++i)
        if (listed[i] != net_wm_ping)
            protocols[kept++] = listed[i];
    protocols[kept++] = net_wm_ping;
    if (listed)
        XFree(listed);
    XSetWMProtocols(_xwin.display, _xwin.wm_window, protocols, kept);
}

}  // namespace

void listen_for_pings()
{
    ping_waiting.store(false);
    if (!_xwin.display || _xwin.wm_window == None)
        return;
    XLOCK();
    wm_protocols = XInternAtom(_xwin.display, "WM_PROTOCOLS", False);
    net_wm_ping = XInternAtom(_xwin.display, "_NET_WM_PING", False);
    const WireToEvent previous = XESetWireToEvent(_xwin.display, ClientMessage, set_ping_aside);
    if (previous != set_ping_aside)
        xlib_conversion = previous;
    add_ping_protocol();
    XFlush(_xwin.display);
    XUNLOCK();
}

void answer_pings()
{
    if (!ping_waiting.load(std::memory_order_acquire) || !_xwin.display)
        return;
    XLOCK();
    ping_waiting.store(false, std::memory_order_relaxed);
    XEvent answer = {};
    answer.xclient = ping_set_aside;
    const Window root = DefaultRootWindow(_xwin.display);
    answer.xclient.window = root;
    XSendEvent(_xwin.display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &answer);
    XFlush(_xwin.display);
    XUNLOCK();
}
