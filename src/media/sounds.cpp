// Sounds: loading the catalogue, playing and stopping samples, the voice-free rule.
#include "media/sounds.h"

#include <allegro.h>
#include <logg.h>

#include <atomic>
#include <thread>

#include "frame/system.h"

Sound day_music = {"muzak.ogg", nullptr};
Sound night_music = {"nighttimemuzak.ogg", nullptr};
Sound intro_music = {"intromuzak.ogg", nullptr};
Sound success_music = {"successworld1muzak.ogg", nullptr};
Sound intro_speech = {"introspeech.ogg", nullptr};
Sound yawn_sound = {"yawn.ogg", nullptr};
Sound explosion_sound = {"explosion.ogg", nullptr};
Sound hero_dead_sound = {"herodead.ogg", nullptr};
Sound click_sound = {"click.ogg", nullptr};
Sound dig_sound = {"dig.ogg", nullptr};
Sound drop_sound = {"drop.ogg", nullptr};
Sound jump_sound = {"jumpbig.ogg", nullptr};
Sound pickup_sound = {"pickup.ogg", nullptr};
Sound zombie_scream_sound = {"zombiescream.ogg", nullptr};
Sound zombie_chilli_sound = {"zombiechilli.ogg", nullptr};
Sound zombie_chilli_yum_sound = {"zombiechilliyum.ogg", nullptr};
Sound zombie_growls[GROWL_COUNT] = {
    {"zombiesound0.ogg", nullptr}, {"zombiesound1.ogg", nullptr}, {"zombiesound2.ogg", nullptr},
    {"zombiesound3.ogg", nullptr}, {"zombiesound4.ogg", nullptr}, {"zombiesound5.ogg", nullptr},
    {"zombiesound6.ogg", nullptr}, {"zombiesound7.ogg", nullptr}, {"zombiesound8.ogg", nullptr},
    {"zombiesound9.ogg", nullptr}, {"zombiesound10.ogg", nullptr}, {"zombiesound11.ogg", nullptr},
};
Sound rare_spawn_sound = {"mario.ogg", nullptr};

Sound* const sound_catalogue[SOUND_COUNT] = {
    &day_music, &night_music, &intro_music, &success_music, &intro_speech,
    &yawn_sound, &explosion_sound, &hero_dead_sound, &click_sound, &dig_sound,
    &drop_sound, &jump_sound, &pickup_sound, &zombie_scream_sound,
    &zombie_chilli_sound, &zombie_chilli_yum_sound,
    &zombie_growls[0], &zombie_growls[1], &zombie_growls[2], &zombie_growls[3],
    &zombie_growls[4], &zombie_growls[5], &zombie_growls[6], &zombie_growls[7],
    &zombie_growls[8], &zombie_growls[9], &zombie_growls[10], &zombie_growls[11],
    &rare_spawn_sound,
};

SoundEvent sound_log[SOUND_LOG_CAPACITY];
int sound_log_count = 0;

namespace {

constexpr int FULL_VOLUME = 255;
constexpr int OWN_RATE = 1000;
constexpr int NO_LOOP = 0;

// Simulated voices for headless runs.
struct VirtualVoice {
    const SAMPLE* sample;  // null when the voice is free
    int ticks_left;        // 60 Hz ticks until the sample has played out
};
constexpr int VIRTUAL_VOICE_COUNT = 64;
VirtualVoice virtual_voices[VIRTUAL_VOICE_COUNT];
bool virtual_voices_held = false;

// The voices a pause stopped, to start again when it ends, out of the
// library's 256 voice numbers.
constexpr int LIBRARY_VOICES = 256;
int held_voices[LIBRARY_VOICES];
int held_voice_count = 0;

bool muted = false;
bool quiet = false;

void apply_volume()
{
    if (!running_headless())
        set_volume(muted || quiet ? 0 : FULL_VOLUME, -1);
}

void record(const Sound& sound, bool stop, int pan)
{
    if (sound_log_count >= SOUND_LOG_CAPACITY)
        return;
    sound_log[sound_log_count++] = {sound.file, stop, FULL_VOLUME, pan, OWN_RATE, NO_LOOP};
}

int play_virtual(const SAMPLE* sample)
{
    for (int voice = 0; voice < VIRTUAL_VOICE_COUNT; ++voice) {
        if (!virtual_voices[voice].sample) {
            const long long ticks = static_cast<long long>(sample->len) * 60 / (sample->freq > 0 ? sample->freq : 1);
            virtual_voices[voice] = {sample, ticks > 0 ? static_cast<int>(ticks) : 1};
            return voice;
        }
    }
    return -1;
}

void stop_virtual(const SAMPLE* sample)
{
    for (VirtualVoice& voice : virtual_voices)
        if (voice.sample == sample)
            voice = {nullptr, 0};
}

void stop_sound(const Sound& sound)
{
    record(sound, true, PAN_CENTRE);
    if (!sound.sample)
        return;
    if (running_headless())
        stop_virtual(sound.sample);
    else
        stop_sample(sound.sample);
}

}  // namespace

// Decoding is most of the start-up, so two threads share it, each taking the
// next file of the catalogue; every sample lands in its own catalogue entry.
void load_sounds()
{
    std::atomic<int> next{0};
    const auto decode = [&next] {
        for (int index = next++; index < SOUND_COUNT; index = next++)
            sound_catalogue[index]->sample = logg_load(sound_catalogue[index]->file);
    };
    std::thread helper(decode);
    decode();
    helper.join();
}

void stop_all_music()
{
    stop_sound(intro_music);
    stop_sound(night_music);
    stop_sound(day_music);
    stop_sound(success_music);
}

int play_sound(const Sound& sound, int pan)
{
    record(sound, false, pan);
    if (!sound.sample)
        return -1;
    if (running_headless())
        return play_virtual(sound.sample);
    return play_sample(sound.sample, FULL_VOLUME, pan, OWN_RATE, NO_LOOP);
}

bool voice_free(int voice)
{
    if (voice < 0)
        return true;
    if (running_headless())
        return voice >= VIRTUAL_VOICE_COUNT || !virtual_voices[voice].sample;
    return voice_check(voice) == nullptr;
}

void clear_sound_log()
{
    sound_log_count = 0;
}

void advance_virtual_voices()
{
    if (virtual_voices_held)
        return;
    for (VirtualVoice& voice : virtual_voices)
        if (voice.sample && --voice.ticks_left <= 0)
            voice = {nullptr, 0};
}

void hold_all_sounds()
{
    if (running_headless()) {
        virtual_voices_held = true;
        return;
    }
    held_voice_count = 0;
    for (int voice = 0; voice < LIBRARY_VOICES; ++voice) {
        if (voice_check(voice) && voice_get_position(voice) >= 0) {
            voice_stop(voice);
            held_voices[held_voice_count++] = voice;
        }
    }
}

void release_all_sounds()
{
    virtual_voices_held = false;
    for (int held = 0; held < held_voice_count; ++held)
        voice_start(held_voices[held]);
    held_voice_count = 0;
}

void toggle_mute()
{
    muted = !muted;
    apply_volume();
}

bool sound_muted()
{
    return muted;
}

void keep_quiet(bool keep)
{
    quiet = keep;
    if (!quiet)
        for (Sound* sound : sound_catalogue)
            stop_sound(*sound);
    apply_volume();
}
