// Start-up: the library with its devices, then the window.
#include "platform/system.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/background.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/pad_device.h"
#include "platform/quit.h"
#include "platform/sound_device.h"
#include "platform/window_identity.h"

// Last: X11's macros would clash with the names in the headers above.
#include <xalleg.h>

namespace {

// One line, whichever step could not have the window, and exit code 1.
bool refuse_display()
{
    const char* display = std::getenv("DISPLAY");
    std::string line = "duskdigger: cannot open the display ";
    line += display && display[0] != '\0' ? std::string("\"") + display + "\"" : "(DISPLAY is not set)";
    if (allegro_error[0] != '\0')
        line += std::string(": ") + allegro_error;
    std::fprintf(stderr, "%s\n", line.c_str());
    request_quit(1);
    return false;
}

bool window_open = false;
bool pixels_laid_out = false;  // pictures made before the window already have its pixels' layout

// Where a byte-wide colour mask of an X visual lies, or -1.
int byte_shift(unsigned long mask)
{
    for (int shift = 0; shift <= 24; shift += 8)
        if (mask == 0xfful << shift)
            return shift;
    return -1;
}

// The library lays 32-bit pixels out as the X visual does, its red, green and
// blue a byte each, but only as the window opens: pictures made before it
// would keep the library's own layout, and show in the wrong colours. Where
// the visual is such, its layout is taken now.
bool lay_out_pixels_as_the_window_will()
{
    const Visual* visual = _xwin.visual;
    if (desktop_color_depth() != 32 || !visual || visual->c_class != TrueColor)
        return false;
    const int red = byte_shift(visual->red_mask);
    const int green = byte_shift(visual->green_mask);
    const int blue = byte_shift(visual->blue_mask);
    if (red < 0 || green < 0 || blue < 0)
        return false;
    _rgb_r_shift_32 = red;
    _rgb_g_shift_32 = green;
    _rgb_b_shift_32 = blue;
    return true;
}

}  // namespace

bool start_system()
{
    name_window();
    replace_library_background_thread();
    // Without a display the library cannot start, and any further call would crash.
    if (allegro_init() != 0)
        return refuse_display();
    start_clock();
    install_keyboard();
    catch_key_presses();
    install_pad();
    if (!start_sound_device()) {
        request_quit(1);
        return false;
    }
    // The window takes the desktop's depth; pictures made before it opens take it too.
    set_color_depth(desktop_color_depth());
    pixels_laid_out = lay_out_pixels_as_the_window_will();
    install_quit_handlers();
    return true;
}

bool window_can_wait()
{
    return pixels_laid_out;
}

bool open_program_window()
{
    if (window_open)
        return true;
    if (!open_window())
        return refuse_display();
    describe_window();
    window_open = true;
    return true;
}
