// The keyboard: the keys held as one read finds them, and every press, handed over from the library's thread.
#pragma once

#include "core/input.h"

// From now on every press the library sees, a simulated one too, is caught
// for the next read instead of going into the library's own key buffer. The
// presses a held key repeats are not caught: a press is a key going down.
void catch_key_presses();

// Copies the keys held into `keyboard` and appends the presses caught since
// the previous read to `key_presses`, in the order they came.
void read_keyboard();

// Run on the library's thread as the window gets the focus back: the library
// let go of every key when the focus went, and sees no new press of a key held
// all along (a window manager's remapping of the window after F1 or -, say).
// The keys the X server has down count as held again, without a press.
void hold_keys_still_down();

// Drops every press not yet looked at, those caught but not yet read too:
// only a press after this counts.
void forget_key_presses();

// Every key as never pressed, for telling a repeat from a press: as at
// program start, when the library's thread reports no key.
void forget_keys_seen_down();
