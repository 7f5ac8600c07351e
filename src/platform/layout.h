// Where the 800x600 picture goes on a monitor: the window's scale and size, or the full screen's fit.
#pragma once

// Beyond any monitor: the most a window's scale may be asked to be.
constexpr int LARGEST_WINDOW_SCALE = 16;

struct ScreenRect {
    int x, y;           // top-left, in the X screen's coordinates
    int width, height;
};

// How the picture is shown: the window (or full-screen window) it is shown in,
// and where in it the scaled picture lands. Outside the picture is black.
struct Layout {
    ScreenRect window;
    ScreenRect picture;  // within the window
};

// The largest whole scale whose window fits the monitor with room left for
// panels and a title bar; 1 when even that does not fit.
int largest_window_scale(const ScreenRect& monitor);

// A window of `scale` times the picture (held to what the monitor allows;
// 0 for the largest it allows), centred on the monitor.
Layout window_layout(const ScreenRect& monitor, int scale);

// The whole monitor, the picture as large as its aspect allows (`whole`: the
// largest whole scale instead), centred between black bars.
Layout full_screen_layout(const ScreenRect& monitor, bool whole);
