// The sound device: Allegro's mixer started on ALSA, with the library's own messages kept off the terminal.
#include "platform/sound_device.h"

#include <alsa/asoundlib.h>
#include <allegro.h>

#include <cstdarg>
#include <cstdio>

#include "platform/voices.h"

namespace {

// The first message ALSA gave, said only when it explains a silent game.
char first_library_message[256] = "";

void keep_library_message(const char*, int, const char*, int, const char* format, ...)
{
    if (first_library_message[0] != '\0')
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(first_library_message, sizeof first_library_message, format, arguments);
    va_end(arguments);
}

}  // namespace

bool start_sound_device()
{
    snd_lib_error_set_handler(keep_library_message);
    // The music is Ogg Vorbis mixed as samples: no MIDI device is looked for.
    // The mixer gets as many voices as the game's levels allow for (the
    // driver's own default is eight, too many for them). Without a sound
    // device the library's silent driver, which has no voices to give, is
    // only taken with the voices left to it.
    reserve_voices(MIXER_VOICES, 0);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0) {
        reserve_voices(-1, -1);
        if (install_sound(DIGI_NONE, MIDI_NONE, nullptr) != 0) {
            std::fprintf(stderr, "duskdigger: cannot start the sound: %s\n", allegro_error);
            return false;
        }
    }
    if (digi_driver->id != DIGI_NONE)
        return true;
    if (first_library_message[0] != '\0')
        std::fprintf(stderr, "duskdigger: no sound device, playing without sound (ALSA: %s)\n", first_library_message);
    else
        std::fprintf(stderr, "duskdigger: no sound device, playing without sound\n");
    return true;
}
