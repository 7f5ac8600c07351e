// volume_changes: a steady tone played as music on the game's mixer while its volume changes, for volumes.sh to measure.
//
// The options screen changes the volumes while the music sounds, and a pause
// may hold it meanwhile. The tone, a 441 Hz sine played as a SOUND_MUSIC
// sound, has the same level all along, so each stretch of the recording shows
// the volume it was heard at: 100 for STRETCH seconds, 50, a pause of HELD
// seconds during which the volume becomes 25, 25 once released, 0, 100
// again, then muted (M) for HELD seconds while the volume becomes 50, and 50
// once the sound is on again. The voice's position (in the tone's samples) is
// printed as the music goes silent and as it comes back, to show that it went
// on unheard.
// Run in an X display, with the ALSA device the recording comes from.
#include <allegro.h>

#include <cmath>
#include <cstdio>

#include "media/sounds.h"
#include "platform/sound_device.h"
#include "platform/voices.h"

namespace {

constexpr int RATE = 22050;
constexpr int PERIOD = 50;          // samples of one period of the tone: 441 Hz
constexpr double AMPLITUDE = 0.9;   // of full scale, as loud as the game's own files
constexpr int STRETCH_MS = 2000;
constexpr int HELD_MS = 1000;
constexpr int SILENT_MS = 1500;
constexpr int SECONDS = 15;         // longer than all the stretches

SAMPLE* make_tone()
{
    SAMPLE* tone = create_sample(16, FALSE, RATE, RATE * SECONDS);
    auto* data = static_cast<unsigned short*>(tone->data);
    for (int i = 0; i < RATE * SECONDS; ++i)
        data[i] = static_cast<unsigned short>(0x8000 + std::lround(AMPLITUDE * 32767 * std::sin(2 * M_PI * i / PERIOD)));
    return tone;
}

}  // namespace

int main()
{
    if (allegro_init() != 0 || install_timer() != 0 || !start_sound_device()) {
        std::fprintf(stderr, "volume_changes: no display or no sound: %s\n", allegro_error);
        return 1;
    }
    silence_output(false);
    Sound tone = {"tone", make_tone(), SOUND_MUSIC};
    set_sound_volumes(100, 0);
    const int voice = play_sound(tone, PAN_CENTRE);
    if (voice < 0) {
        std::fprintf(stderr, "volume_changes: the tone found no voice\n");
        return 1;
    }
    rest(STRETCH_MS);
    set_sound_volumes(50, 0);
    rest(STRETCH_MS);
    hold_all_voices();
    set_sound_volumes(25, 0);
    rest(HELD_MS);
    release_all_voices();
    rest(STRETCH_MS);
    set_sound_volumes(0, 0);
    std::printf("silenced at %d\n", voice_get_position(voice));
    rest(SILENT_MS);
    std::printf("heard again at %d\n", voice_get_position(voice));
    set_sound_volumes(100, 0);
    rest(STRETCH_MS);
    toggle_mute();
    set_sound_volumes(50, 0);
    rest(HELD_MS);
    toggle_mute();
    rest(STRETCH_MS);
    return 0;
}
END_OF_MAIN()
