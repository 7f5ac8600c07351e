// The window's input focus: a loss the pause acts on, told apart from the focus events of the game's own display changes.
//
// The library's thread only counts the focus going and coming; the game's
// thread decides, when it asks, whether that was a loss.
#include "platform/focus.h"

#include <atomic>
#include <chrono>

#include "platform/keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a window manager under load to remap the window and hand
// the focus back (a few hundred milliseconds, measured on openbox), short
// enough that a real loss just after a display key still pauses within a second.
constexpr auto SETTLING_TIME = std::chrono::milliseconds(1000);

std::atomic<unsigned> losses{0};
std::atomic<unsigned> returns{0};

// The game's thread's own: the losses already looked at, and while the
// window settles after the game's own change, when that ends and the counts
// it started from.
unsigned losses_seen = 0;
bool settling = false;
Clock::time_point settled_at;
unsigned losses_before = 0;
unsigned returns_before = 0;

}  // namespace

void note_focus_loss()
{
    losses.fetch_add(1);
}

void note_focus_back()
{
    returns.fetch_add(1);
    hold_keys_still_down();
}

void expect_own_focus_change()
{
    if (!settling) {
        losses_before = losses.load();
        returns_before = returns.load();
    }
    settling = true;
    settled_at = Clock::now() + SETTLING_TIME;
}

// The library reports each change once for each of its two windows; counting
// both ways, a loss is left over only when the focus went and did not come back.
bool take_focus_loss()
{
    const unsigned lost = losses.load();
    if (settling) {
        if (Clock::now() < settled_at)
            return false;
        settling = false;
        losses_seen = lost;
        return lost - losses_before > returns.load() - returns_before;
    }
    const bool new_loss = lost != losses_seen;
    losses_seen = lost;
    return new_loss;
}

void reset_focus()
{
    losses_seen = losses.load();
    settling = false;
}
