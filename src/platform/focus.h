// The window's input focus: a loss the pause acts on, told apart from the focus events of the game's own display changes.
#pragma once

// The display-switch callbacks, run on the library's thread: the window lost
// the focus, or has it again (the keys still held then count as held again,
// platform/keyboard.h). Tests call note_focus_loss for a window that lost the focus.
void note_focus_loss();
void note_focus_back();

// Called as the game starts a change of its window (a new size, full screen
// or not). A window manager takes the focus away from a window it remaps and
// gives it back a moment later: the losses that come within a short while of
// the change's start are a loss only when the focus has not come back by its end.
void expect_own_focus_change();

// Whether the window lost the input focus since the last call.
bool take_focus_loss();

// No focus loss waiting and no change of the game's own settling, as at program start.
void reset_focus();
