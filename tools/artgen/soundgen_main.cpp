// duskdigger-soundgen: writes the game's synthesised sounds and music as WAV.
//
//   duskdigger-soundgen OUTPUT_DIR
//
// Each WAV is named after the Ogg Vorbis file it becomes (dig.wav ->
// dig.ogg). The spoken sounds are made by voices.sh.
#include <cstdio>
#include <exception>
#include <string>

#include "effects_sound.h"
#include "music.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    try {
        snd::write_wav(dir + "dig.wav", snd::dig_sound());
        snd::write_wav(dir + "click.wav", snd::click_sound());
        snd::write_wav(dir + "drop.wav", snd::drop_sound());
        snd::write_wav(dir + "pickup.wav", snd::pickup_sound());
        snd::write_wav(dir + "jumpbig.wav", snd::jump_sound());
        snd::write_wav(dir + "explosion.wav", snd::explosion_sound());
        snd::write_wav(dir + "zombiescream.wav", snd::scream_sound());
        snd::write_wav(dir + "zombiechilli.wav", snd::chilli_turn_sound());
        snd::write_wav(dir + "zombiechilliyum.wav", snd::chilli_eat_sound());
        snd::write_wav(dir + "muzak.wav", snd::day_music());
        snd::write_wav(dir + "nighttimemuzak.wav", snd::night_music());
        snd::write_wav(dir + "intromuzak.wav", snd::intro_music());
        snd::write_wav(dir + "successworld1muzak.wav", snd::success_music());
        snd::write_wav(dir + "mario.wav", snd::rare_jingle());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskdigger-soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
