// The keyboard: the keys held as one read finds them, and every press, handed over from the library's thread.
#include "platform/keyboard.h"

#include <allegro.h>
#include <xalleg.h>

#include <atomic>

#include "platform/key_map.h"

namespace {

// The presses the library's thread caught, waiting for the game's thread:
// one writer, one reader, each moving only its own count.
constexpr unsigned CAUGHT_MOST = KEY_PRESSES_KEPT;
int caught_scancodes[CAUGHT_MOST];
std::atomic<unsigned> presses_caught{0};
std::atomic<unsigned> presses_read{0};

// What the library's thread has seen of each key, for telling a held key's
// auto-repeat from a new press. The library reports every press, a repeat
// too, to the low-level callback just before the keyboard callback, and
// every release only to the low-level one; both run on its thread alone.
bool seen_down[0x80];  // one for every scancode a change can carry
int repeated_scancode = 0;  // the low-level callback's last press, when its key was already down; 0 for none

void note_key_change(int change)
{
    const int scancode = change & 0x7f;
    const bool released = (change & 0x80) != 0;
    repeated_scancode = !released && seen_down[scancode] ? scancode : 0;
    seen_down[scancode] = !released;
}

// The library's keyboard callback, run on its thread for each press it would
// buffer. Zero keeps the press out of the library's buffer, which nothing reads.
// A held key's auto-repeat is no press: it is dropped.
int catch_press(int press)
{
    const int scancode = press >> 8;
    const bool repeat = scancode != 0 && scancode == repeated_scancode;
    repeated_scancode = 0;
    if (repeat)
        return 0;
    const unsigned caught = presses_caught.load(std::memory_order_relaxed);
    if (caught - presses_read.load(std::memory_order_acquire) < CAUGHT_MOST) {
        caught_scancodes[caught % CAUGHT_MOST] = scancode;
        presses_caught.store(caught + 1, std::memory_order_release);
    }
    return 0;
}

}  // namespace

void catch_key_presses()
{
    keyboard_lowlevel_callback = note_key_change;
    keyboard_callback = catch_press;
}

void read_keyboard()
{
    for (int k = 0; k < GAME_KEY_COUNT; ++k)
        keyboard.down[k] = k != GAME_KEY_NONE && key[scancode_of_game_key(static_cast<GameKey>(k))] != 0;
    keyboard.alt_down = (key_shifts & KB_ALT_FLAG) != 0;
    const unsigned caught = presses_caught.load(std::memory_order_acquire);
    unsigned read = presses_read.load(std::memory_order_relaxed);
    for (; read != caught; ++read)
        add_key_press({game_key_of_scancode(caught_scancodes[read % CAUGHT_MOST]), -1, -1});
    presses_read.store(read, std::memory_order_release);
}

void forget_keys_seen_down()
{
    for (bool& down : seen_down)
        down = false;
    repeated_scancode = 0;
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
