// Start-up: the library with its devices and the window.
#include "platform/system.h"

#include <allegro.h>

#include "platform/background.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/pad_device.h"
#include "platform/quit.h"

#include "platform/window_icon.xpm"

// The X11 window icon, as XPM data, taken when the window is made. The
// library documents it but declares it in no installed header.
extern "C" void* allegro_icon;

bool init_system()
{
    allegro_icon = const_cast<char**>(window_icon);
    replace_library_background_thread();
    // Without a display or console the library cannot start, and any further
    // call would crash: leave quietly, as a failed display mode does.
    if (allegro_init() != 0)
        return false;
    start_clock();
    install_keyboard();
    install_pad();
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) != 0) {
        allegro_message("Error initialising sound system\n%s\n", allegro_error);
        request_quit(1);
        return false;
    }
    if (!open_window())
        return false;
    install_quit_handlers();
    return true;
}
