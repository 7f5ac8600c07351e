// The display: the window and the F1 switch of mode, presenting a picture, and the focus.
#pragma once

struct BITMAP;

// Opens the 800x600 window in the desktop's colour depth, titled, with the
// focus watched. False when no window can be had.
bool open_window();

// F1: switches between the window and the library's own choice of mode.
void toggle_display_mode();

// The display the game presents to: the library's screen, or its headless stand-in.
BITMAP* display_bitmap();

// Whether pictures reach the display: not while hidden, nor once the program
// is leaving (the display may be gone).
bool display_shown();
// While hidden the game runs unseen: nothing is presented.
void hide_display(bool hidden);

// Copies the top-left width x height of `picture` to the display, when shown.
void present_picture(BITMAP* picture, int width, int height);
// Copies `height` whole rows of `picture` from `top` down, when shown.
void present_picture_rows(BITMAP* picture, int top, int height);

// The display-switch callback for losing the focus, run on the library's
// thread; tests call it for a window that lost the focus.
void note_focus_loss();
// Whether the window lost the input focus since the last call.
bool take_focus_loss();

// Shown, and no focus loss waiting, as at program start.
void reset_display();
