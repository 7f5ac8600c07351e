// Presenting to a window: the picture scaled by the X server (RENDER, fed through shared memory), or by the game where the server cannot.
#pragma once

#include "platform/display.h"
#include "platform/layout.h"

struct BITMAP;

// Sets up showing pictures in the library's window, as laid out. Called
// after every mode set, since the window's size changed with it; the last
// picture is shown again in the new layout.
void lay_out_window(const Layout& layout);

// Takes `height` rows of `picture` from `top` down for the window's next push.
void present_to_window(BITMAP* picture, int top, int height);

// Takes the `count` rectangles of `picture` and the rectangle `also` (empty
// when its width is 0), over the picture shown, for the window's next push.
void present_rects_to_window(BITMAP* picture, const PictureRect* rects, int count, PictureRect also);

// Draws the top-left width x height of `sprite` over the shown picture at x, y,
// its mask colour leaving the picture as it is, for the window's next push.
void present_sprite_to_window(BITMAP* sprite, int x, int y, int width, int height);

// Sends what was drawn since the last push to the window, in one piece: once
// a frame, as the frame's loop waits for the next tick.
void push_frame_to_window();
