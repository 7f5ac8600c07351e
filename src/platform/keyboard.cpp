// The keyboard: the keys held as one read finds them, and every press, handed over from the library's thread.
#include "platform/keyboard.h"

#include <allegro.h>
#include <xalleg.h>

#include <atomic>

namespace {

// The presses the library's thread caught, waiting for the game's thread:
// one writer, one reader, each moving only its own count.
constexpr unsigned CAUGHT_MOST = KEY_PRESSES_KEPT;
int caught_scancodes[CAUGHT_MOST];
std::atomic<unsigned> presses_caught{0};
std::atomic<unsigned> presses_read{0};

// The library's keyboard callback, run on its thread for each press it would
// buffer. Zero keeps the press out of the library's buffer, which nothing reads.
int catch_press(int press)
{
    const unsigned caught = presses_caught.load(std::memory_order_relaxed);
    if (caught - presses_read.load(std::memory_order_acquire) < CAUGHT_MOST) {
        caught_scancodes[caught % CAUGHT_MOST] = press >> 8;
        presses_caught.store(caught + 1, std::memory_order_release);
    }
    return 0;
}

}  // namespace

void catch_key_presses()
{
    keyboard_callback = catch_press;
}

void read_keyboard()
{
    for (int scancode = 0; scancode < SCANCODE_COUNT; ++scancode)
        keyboard.down[scancode] = key[scancode] != 0;
    keyboard.alt_down = (key_shifts & KB_ALT_FLAG) != 0;
    const unsigned caught = presses_caught.load(std::memory_order_acquire);
    unsigned read = presses_read.load(std::memory_order_relaxed);
    for (; read != caught; ++read)
        add_key_press({caught_scancodes[read % CAUGHT_MOST], -1});
    presses_read.store(read, std::memory_order_release);
}

void hold_keys_still_down()
{
    if (!_xwin.display)
        return;
    char keymap[32];
    XLOCK();
    XQueryKeymap(_xwin.display, keymap);
    XUNLOCK();
    for (int code = 0; code < 256; ++code) {
        const int scancode = _xwin.keycode_to_scancode[code];
        if (scancode > 0 && scancode < KEY_MAX && (keymap[code / 8] >> (code % 8)) & 1)
            key[scancode] = 1;
    }
}

void forget_key_presses()
{
    presses_read.store(presses_caught.load(std::memory_order_acquire), std::memory_order_release);
    key_presses.count = 0;
}
