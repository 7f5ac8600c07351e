// The music's preview: the day music's first two bars cut with a fade, played as music when nothing else is.
#include "media/music_preview.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/voices.h"

Sound music_preview = {"muzak.ogg, its first two bars", nullptr, SOUND_MUSIC};

namespace {

// The day music's tempo and metre, as tools/artgen/music.cpp writes it.
constexpr int DAY_MUSIC_BEATS_PER_MINUTE = 120;
constexpr int BEATS_PER_BAR = 4;
constexpr int PREVIEW_BARS = 2;
constexpr int FADE_PARTS_OF_BEAT = 2;       // the fade lasts the last half beat
constexpr int SILENCE = 0x8000;             // 16-bit samples are unsigned

const SAMPLE* made_from = nullptr;  // the day music the phrase was cut from

// The first PREVIEW_BARS of `music` (all of it when shorter), fading out to
// silence over its last half beat.
SAMPLE* cut_preview(const SAMPLE* music)
{
    const long frames_per_beat = static_cast<long>(music->freq) * 60 / DAY_MUSIC_BEATS_PER_MINUTE;
    const long frames = std::min<long>(music->len, frames_per_beat * BEATS_PER_BAR * PREVIEW_BARS);
    SAMPLE* phrase = create_sample(music->bits, music->stereo, music->freq, static_cast<int>(frames));
    if (!phrase || frames <= 0)
        return phrase;
    const int channels = music->stereo ? 2 : 1;
    std::memcpy(phrase->data, music->data, static_cast<size_t>(frames) * channels * sizeof(uint16_t));
    uint16_t* const samples = static_cast<uint16_t*>(phrase->data);
    const long fade = std::min(frames, std::max(1L, frames_per_beat / FADE_PARTS_OF_BEAT));
    for (long frame = frames - fade; frame < frames; ++frame) {
        const long left = frames - 1 - frame;  // frames after this one: none on the last, which is silent
        for (int channel = 0; channel < channels; ++channel) {
            uint16_t& sample = samples[frame * channels + channel];
            sample = static_cast<uint16_t>(SILENCE + (static_cast<long>(sample) - SILENCE) * left / fade);
        }
    }
    phrase->priority = TOP_PRIORITY;  // as every piece of music holds its voice
    return phrase;
}

// The phrase of the day music as it now is, cut again if that changed.
void make_preview()
{
    const SAMPLE* const music = day_music.sample.load();
    if (!music || music == made_from)
        return;
    reset_music_preview();
    if (music->bits != 16)
        return;
    music_preview.sample.store(cut_preview(music));
    made_from = music;
}

}  // namespace

void preview_music()
{
    make_preview();
    SAMPLE* const phrase = music_preview.sample.load();
    if (!phrase)
        return;
    stop_voices_of(phrase);
    if (!kind_sounding(VOICE_MUSIC))
        play_sound(music_preview, PAN_CENTRE);
}

void reset_music_preview()
{
    if (SAMPLE* phrase = music_preview.sample.exchange(nullptr)) {
        stop_voices_of(phrase);
        destroy_sample(phrase);
    }
    made_from = nullptr;
}
