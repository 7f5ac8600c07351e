// Start-up: the library with its devices and the window.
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

}  // namespace

bool init_system()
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
    if (!open_window())
        return refuse_display();
    give_window_icons();
    install_quit_handlers();
    return true;
}
