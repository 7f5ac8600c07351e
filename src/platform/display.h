// The display: the window at its scale or covering its monitor, and presenting a picture.
#pragma once

struct BITMAP;

// How the player wants the picture shown.
struct DisplayChoices {
    bool full_screen = false;        // the window covers its monitor
    int window_scale = 0;            // the window's whole scale; 0: the largest that fits
    bool whole_full_screen = false;  // full screen at a whole scale rather than fitted
};

// Takes the choices the window opens with (the settings, the command line).
void choose_display(const DisplayChoices& chosen);
// The choices as they stand, after the player's keys.
DisplayChoices display_choices();

// Opens the window as chosen, in the desktop's colour depth, titled, with
// the focus watched (platform/focus.h). False when no window can be had.
bool open_window();

// Called before each change of the display: the library's colours must not
// change under a picture still being loaded.
void guard_display_changes(void (*before)());

// F1, F11, ALT+ENTER: between the window and the full screen.
void toggle_display_mode();

// The window's whole scale as it stands (the largest that fits while the
// choice is 0), and the largest its monitor allows.
int window_scale_now();
int window_scale_most();
// A whole step of the window's scale within what its monitor allows; in
// full screen the window takes it when it comes back.
void step_window_scale(int step);
// Full screen at a whole scale, or fitted; in the window, for the next full screen.
void choose_whole_full_screen(bool whole);

// Acts on the keys that change only the display: F11 and ALT+ENTER as F1,
// and - and = (or the keypad's) a step of scale, smaller or larger. Each acts
// once per press. True while one of them is held.
bool read_display_keys();

// The display the game presents to: the library's screen, or its headless stand-in.
BITMAP* display_bitmap();

// Whether pictures reach the display: not while hidden, nor once the program
// is leaving (the display may be gone).
bool display_shown();
// While hidden the game runs unseen: nothing is presented.
void hide_display(bool hidden);

// In a window, everything a frame presents reaches it together, as the
// frame's loop waits for the next tick (platform/presenter.h).
// Shows the whole 800x600 picture, when shown.
void present_picture(BITMAP* picture);
// Shows `height` whole rows of `picture` from `top` down, when shown.
void present_picture_rows(BITMAP* picture, int top, int height);
// Draws the top-left width x height of `sprite` over the picture shown, at x, y.
void present_sprite(BITMAP* sprite, int x, int y, int width, int height);

// A rectangle of a picture, in its own pixels.
struct PictureRect {
    int x, y;
    int width, height;
};

// Shows the `count` rectangles of `picture`, and the picture again wherever
// a sprite was presented over it, when shown: for a picture whose other
// pixels have not changed since they were presented. Shows the whole instead
// unless the display still holds `picture` as it was last presented, whole
// or in part: nothing else presented since, no change of mode, no present
// missed while hidden.
void present_picture_rects(BITMAP* picture, const PictureRect* rects, int count);

// Shown and no display key held, as at program start.
void reset_display();
