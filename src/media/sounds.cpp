// Sounds: loading the catalogue, playing and stopping samples, the voice-free rule, the player's volumes.
#include "media/sounds.h"

#include <allegro.h>

#include <atomic>
#include <string>
#include <thread>

#include "media/ogg_reader.h"
#include "media/refused_file.h"
#include "platform/voices.h"

// Each entry starts with a null sample; until a loader stores one, play_sound logs the request and
// returns -1.
Sound day_music = {"muzak.ogg", nullptr, SOUND_MUSIC};
Sound night_music = {"nighttimemuzak.ogg", nullptr, SOUND_MUSIC};
Sound intro_music = {"intromuzak.ogg", nullptr, SOUND_MUSIC};
Sound success_music = {"successworld1muzak.ogg", nullptr, SOUND_MUSIC};
Sound intro_speech = {"introspeech.ogg", nullptr, SOUND_CENTRED};
Sound yawn_sound = {"yawn.ogg", nullptr, SOUND_CENTRED};
Sound explosion_sound = {"explosion.ogg", nullptr, SOUND_CENTRED};
Sound hero_dead_sound = {"herodead.ogg", nullptr, SOUND_CENTRED};
Sound click_sound = {"click.ogg", nullptr, SOUND_CENTRED};
Sound dig_sound = {"dig.ogg", nullptr, SOUND_PLACED};
Sound drop_sound = {"drop.ogg", nullptr, SOUND_CENTRED};
Sound jump_sound = {"jumpbig.ogg", nullptr, SOUND_CENTRED};
Sound pickup_sound = {"pickup.ogg", nullptr, SOUND_CENTRED};
Sound zombie_scream_sound = {"zombiescream.ogg", nullptr, SOUND_CENTRED};
Sound zombie_chilli_sound = {"zombiechilli.ogg", nullptr, SOUND_CENTRED};
Sound zombie_chilli_yum_sound = {"zombiechilliyum.ogg", nullptr, SOUND_CENTRED};
Sound zombie_growls[GROWL_COUNT] = {
    {"zombiesound0.ogg", nullptr, SOUND_CENTRED}, {"zombiesound1.ogg", nullptr, SOUND_CENTRED},
    {"zombiesound2.ogg", nullptr, SOUND_CENTRED}, {"zombiesound3.ogg", nullptr, SOUND_CENTRED},
    {"zombiesound4.ogg", nullptr, SOUND_CENTRED}, {"zombiesound5.ogg", nullptr, SOUND_CENTRED},
    {"zombiesound6.ogg", nullptr, SOUND_CENTRED}, {"zombiesound7.ogg", nullptr, SOUND_CENTRED},
    {"zombiesound8.ogg", nullptr, SOUND_CENTRED}, {"zombiesound9.ogg", nullptr, SOUND_CENTRED},
    {"zombiesound10.ogg", nullptr, SOUND_CENTRED}, {"zombiesound11.ogg", nullptr, SOUND_CENTRED},
};
Sound rare_spawn_sound = {"mario.ogg", nullptr, SOUND_CENTRED};

// Sixteen single sounds, twelve growls and the rare spawn make SOUND_COUNT, 29. Raise the count
// with each new entry: a count set too high leaves null pointers here, which load_silent_sounds
// and keep_quiet would dereference.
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

GameSounds game_sounds;
// The log's names, like the three flags below, are references into game_sounds, so assigning
// another record to it changes what they read without rebinding.
SoundEvent (&sound_log)[SOUND_LOG_CAPACITY] = game_sounds.log;
int& sound_log_count = game_sounds.log_count;

namespace {

constexpr int OWN_RATE = 1000;
constexpr int NO_LOOP = 0;

bool& muted = game_sounds.muted;
bool& quiet = game_sounds.quiet;
bool& hushed = game_sounds.hushed;

void apply_volume()
{
    // Any one flag silences the output, so ending a hush while the player's mute is on leaves it
    // silent.
    silence_output(muted || quiet || hushed);
}

void record(const Sound& sound, bool stop, int pan)
{
    if (sound_log_count >= SOUND_LOG_CAPACITY)
        return;
    sound_log[sound_log_count++] = {sound.file, stop, MOST_VOLUME, pan, OWN_RATE, NO_LOOP};
}

void stop_sound(const Sound& sound)
{
    // Logged before the sample is looked at, so the log does not depend on which files were
    // loaded.
    record(sound, true, PAN_CENTRE);
    if (SAMPLE* sample = sound.sample.load())
        stop_voices_of(sample);
}

bool is_title_sound(const Sound* sound)
{
    return sound == &intro_speech || sound == &intro_music;
}

// Music holds its voice against every effect: the mixer has few voices, and
// a busy moment's newest sounds would otherwise take the music's.
void take_sample(Sound& sound, SAMPLE* sample)
{
    // Set before the store below publishes the sample, since another thread may play it from then
    // on.
    if (sample && sound.kind == SOUND_MUSIC)
        sample->priority = TOP_PRIORITY;
    sound.sample.store(sample);  // whole before the title's thread can see it
}

// A refused file is named on the terminal; its sound, like a missing
// one's, stays null and is never played.
void load_one(Sound& sound, SAMPLE* (*read)(const char* file, std::string& refusal))
{
    // Local to the call, because two threads may be in here at once. It stays empty for a sound
    // read well or a missing file, and report_refused then prints nothing.
    std::string refusal;
    take_sample(sound, read(sound.file, refusal));
    report_refused(sound.file, refusal, "the game plays on without it");
}

// Decoding is most of the start-up, so two threads share it, each taking the
// next file of the catalogue (of the title's sounds or of the others); every
// sample lands in its own catalogue entry.
void decode_sounds(bool title)
{
    // Each increment hands an index to one thread alone. Both threads overshoot once, drawing 29
    // and 30, and stop.
    std::atomic<int> next{0};
    const auto decode = [&next, title] {
        for (int index = next++; index < SOUND_COUNT; index = next++)
            if (is_title_sound(sound_catalogue[index]) == title)
                load_one(*sound_catalogue[index], read_ogg);
    };
    std::thread helper(decode);
    decode();
    // The helper uses next and decode by reference, so it must end before they go out of scope.
    // After the join, every file of this half has been tried.
    helper.join();
}

}  // namespace

void load_sounds()
{
    load_title_sounds();
    load_play_sounds();
}

void load_silent_sounds()
{
    for (Sound* sound : sound_catalogue)
        load_one(*sound, read_ogg_silence);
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
    // Four stops are logged even when no music plays, as long as the log has room; the stop by
    // kind below is not logged.
    stop_sound(intro_music);
    stop_sound(night_music);
    stop_sound(day_music);
    stop_sound(success_music);
    stop_voices_of_kind(VOICE_MUSIC);  // and whatever else plays as music: a phrase of it
}

int play_sound(const Sound& sound, int pan)
{
    const int heard_pan = sound.kind == SOUND_PLACED ? pan : PAN_CENTRE;
    // Logged before the null check, so a sound without a sample still leaves its play in the log.
    record(sound, false, heard_pan);
    SAMPLE* sample = sound.sample.load();
    if (!sample)
        return -1;
    return start_voice(sample, MOST_VOLUME, heard_pan, OWN_RATE,
                       sound.kind == SOUND_MUSIC ? VOICE_MUSIC : VOICE_EFFECT);
}

void set_sound_volumes(int music_percent, int effects_percent)
{
    // No field of game_sounds holds these percentages, so swapping that record leaves them as they
    // are.
    set_voice_percent(VOICE_MUSIC, music_percent);
    set_voice_percent(VOICE_EFFECT, effects_percent);
}

int music_volume()
{
    return voice_percent(VOICE_MUSIC);
}

int effects_volume()
{
    return voice_percent(VOICE_EFFECT);
}

bool voice_free(int voice)
{
    // The sign is tested first, so the -1 of a failed play_sound counts as free and is never
    // looked up.
    return voice < 0 || !voice_in_use(voice);
}

void clear_sound_log()
{
    // Old entries stay in the array until overwritten; only those below the count are valid.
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

void hush_sounds(bool hush)
{
    // Unlike the end of keep_quiet, the end of a hush stops no sound.
    hushed = hush;
    apply_volume();
}

void keep_quiet(bool keep)
{
    // When the quiet ends, the stops come before apply_volume; otherwise what started unheard
    // could sound for a moment. Each stop is logged too, 29 in all if there is room.
    quiet = keep;
    if (!quiet)
        for (Sound* sound : sound_catalogue)
            stop_sound(*sound);
    apply_volume();
}

void reset_sounds()
{
    // This logs four stops, so the log is cleared last.
    stop_all_music();
    muted = false;
    quiet = false;
    hushed = false;
    apply_volume();
    set_sound_volumes(FULL_PERCENT, FULL_PERCENT);
    clear_sound_log();
}
