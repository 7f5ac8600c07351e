// Where the 800x600 picture goes on a monitor: the window's scale and size, or the full screen's fit.
#include "platform/layout.h"

#include <algorithm>

#include "core/game_state.h"

namespace {

// What a desktop takes around a window: panels, the title bar and borders.
constexpr int ROOM_ACROSS = 64;
constexpr int ROOM_DOWN = 112;

ScreenRect centred(const ScreenRect& within, int width, int height)
{
    return {within.x + (within.width - width) / 2, within.y + (within.height - height) / 2, width, height};
}

}  // namespace

int largest_window_scale(const ScreenRect& monitor)
{
    const int across = (monitor.width - ROOM_ACROSS) / SCREEN_WIDTH;
    const int down = (monitor.height - ROOM_DOWN) / SCREEN_HEIGHT;
    return std::max(1, std::min(across, down));
}

Layout window_layout(const ScreenRect& monitor, int scale)
{
    const int largest = largest_window_scale(monitor);
    scale = scale <= 0 ? largest : std::min(scale, largest);
    const int width = SCREEN_WIDTH * scale;
    const int height = SCREEN_HEIGHT * scale;
    return {centred(monitor, width, height), {0, 0, width, height}};
}

Layout full_screen_layout(const ScreenRect& monitor, bool whole)
{
    int width;
    int height;
    // Whichever side fills the monitor first decides the fit.
    if (monitor.width * SCREEN_HEIGHT <= monitor.height * SCREEN_WIDTH) {
        width = monitor.width;
        height = monitor.width * SCREEN_HEIGHT / SCREEN_WIDTH;
    }
    else {
        height = monitor.height;
        width = monitor.height * SCREEN_WIDTH / SCREEN_HEIGHT;
    }
    if (whole) {
        const int scale = std::max(1, width / SCREEN_WIDTH);
        width = SCREEN_WIDTH * scale;
        height = SCREEN_HEIGHT * scale;
    }
    const ScreenRect whole_monitor = {0, 0, monitor.width, monitor.height};
    return {monitor, centred(whole_monitor, width, height)};
}
