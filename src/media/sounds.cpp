// Sounds: loading the catalogue, playing and stopping samples, the voice-free rule.
#include "media/sounds.h"

#include <allegro.h>
#include <logg.h>

#include <atomic>
#include <thread>

#include "platform/voices.h"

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

bool muted = false;
bool quiet = false;

void apply_volume()
{
    silence_output(muted || quiet);
}

void record(const Sound& sound, bool stop, int pan)
{
    if (sound_log_count >= SOUND_LOG_CAPACITY)
        return;
    sound_log[sound_log_count++] = {sound.file, stop, FULL_VOLUME, pan, OWN_RATE, NO_LOOP};
}

void stop_sound(const Sound& sound)
{
    record(sound, true, PAN_CENTRE);
    if (sound.sample)
        stop_voices_of(sound.sample);
}

bool is_title_sound(const Sound* sound)
{
    return sound == &intro_speech || sound == &intro_music;
}

// Decoding is most of the start-up, so two threads share it, each taking the
// next file of the catalogue (of the title's sounds or of the others); every
// sample lands in its own catalogue entry.
void decode_sounds(bool title)
{
    std::atomic<int> next{0};
    const auto decode = [&next, title] {
        for (int index = next++; index < SOUND_COUNT; index = next++)
            if (is_title_sound(sound_catalogue[index]) == title)
                sound_catalogue[index]->sample = logg_load(sound_catalogue[index]->file);
    };
    std::thread helper(decode);
    decode();
    helper.join();
}

}  // namespace

void load_sounds()
{
    load_title_sounds();
    load_play_sounds();
}

void load_title_sounds()
{
    decode_sounds(true);
}

void load_play_sounds()
{
    decode_sounds(false);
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
    return start_voice(sound.sample, FULL_VOLUME, pan, OWN_RATE);
}

bool voice_free(int voice)
{
    return voice < 0 || !voice_in_use(voice);
}

void clear_sound_log()
{
    sound_log_count = 0;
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

void reset_sounds()
{
    stop_all_music();
    muted = false;
    quiet = false;
    apply_volume();
    clear_sound_log();
}
