// Sounds: the catalogue of samples, the one way to play them, the music's stop and the player's volumes.
//
// Media: the game's pictures and sounds as assets, loaded and played; no loop
// and nothing of the rules. Includes only the core and the platform.
#pragma once

#include <atomic>

#include "core/pass_events.h"  // the pans

struct SAMPLE;

// What a sound is to the mixer: where it may be heard and whether another
// sound may take its voice (the mix's bound, src/platform/README.md, counts
// every voice at the loudest place its kind allows).
enum SoundKind {
    SOUND_CENTRED,  // an effect, always heard in the middle
    SOUND_PLACED,   // an effect heard on the left, in the middle or on the right
    SOUND_MUSIC,    // a piece of music, in the middle, its voice never taken by an effect
};

// A sound of the catalogue: its file and the decoded sample (null when the
// file was missing or refused, see media/ogg_reader.h; such a sound is never
// played).
struct Sound {
    const char* file;  // file name in the working directory
    std::atomic<SAMPLE*> sample;  // decoded at start-up, on other threads while the title shows
    SoundKind kind;    // where it is heard and how it holds its voice
};

constexpr int GROWL_COUNT = 12;
constexpr int SOUND_COUNT = 29;

extern Sound day_music;
extern Sound night_music;
extern Sound intro_music;
extern Sound success_music;
extern Sound intro_speech;
extern Sound yawn_sound;
extern Sound explosion_sound;
extern Sound hero_dead_sound;
extern Sound click_sound;
extern Sound dig_sound;
extern Sound drop_sound;
extern Sound jump_sound;
extern Sound pickup_sound;
extern Sound zombie_scream_sound;
extern Sound zombie_chilli_sound;
extern Sound zombie_chilli_yum_sound;
extern Sound zombie_growls[GROWL_COUNT];
extern Sound rare_spawn_sound;

// Every sound, in load order.
extern Sound* const sound_catalogue[SOUND_COUNT];

// Decodes every sound of the catalogue from the working directory; a
// refused file is named in one line on standard error.
void load_sounds();

// The two halves of load_sounds: the title's speech and music, and the others,
// which another thread may decode while the title plays.
void load_title_sounds();
void load_play_sounds();

// Every sound of the catalogue as silence of its file's length, rate and
// channels, read from the file's headers without decoding: for a run that
// is never heard but must time its voices as the game does (the replay
// driver). A file whose headers are refused leaves its sound null, named on
// standard error, as load_sounds does.
void load_silent_sounds();

// Stops the four pieces of music, always in the same order, and every other
// sound of the music's kind.
void stop_all_music();

// Plays a sound once at full volume, at its own rate, with the given pan
// (heard in the middle unless the sound is SOUND_PLACED); returns the voice,
// or -1 when nothing could be played.
int play_sound(const Sound& sound, int pan);

// The player's two loudnesses, each 0..100 per cent of the volume a sound is
// played at: the music's (every SOUND_MUSIC sound) and the effects' (every
// other, the title's speech too). A change is heard at once, the music going on
// in its place; at 0 a kind goes on unheard. The sound log keeps the volumes
// the game asks for, whatever these are. Both are 100 at program start.
void set_sound_volumes(int music_percent, int effects_percent);
int music_volume();
int effects_volume();

// A voice is free when it is below 0 or the library has no sample on it any more.
bool voice_free(int voice);

// M: all sound off or on again; what plays meanwhile goes on unheard.
void toggle_mute();
bool sound_muted();

// While a watched script's earlier games run unseen they are not heard
// either; what they started stops when the quiet ends.
void keep_quiet(bool quiet);
// Nothing heard while hushed (a showing faster or slower than it was
// played), every voice going on where it is, heard again when it ends.
void hush_sounds(bool hush);

// Every play and stop is recorded here, so tests and the replay driver can see
// the sound the game makes without a sound device. Once the log is full,
// further events are not kept until it is cleared.
struct SoundEvent {
    const char* file;  // the sound's file name
    bool stop;         // a stop_sample, rather than a play
    int volume;
    int pan;
    int frequency;
    int loop;
};
constexpr int SOUND_LOG_CAPACITY = 512;
extern SoundEvent (&sound_log)[SOUND_LOG_CAPACITY];
extern int& sound_log_count;
void clear_sound_log();

// What this module keeps of a game from pass to pass, in one plain record, so
// that a game kept aside beside another (scripts/side_game.h) keeps its own:
// the log, M's mute, and the quiet and the hush of a showing.
struct GameSounds {
    SoundEvent log[SOUND_LOG_CAPACITY];
    int log_count = 0;
    bool muted = false;
    bool quiet = false;
    bool hushed = false;
};
extern GameSounds game_sounds;

// The music stopped, the sound on at full volumes and the log empty, as at program start.
void reset_sounds();
