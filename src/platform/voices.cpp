// Voices: samples sounding on the library's mixer or, headless, on simulated voices.
#include "platform/voices.h"

#include <allegro.h>

#include <algorithm>

#include "platform/headless.h"

HeadlessVoices headless_voices;

namespace {
bool simulated_by_choice = false;  // a game run aside in the window, on simulated voices as headless
bool voices_simulated()
{
    return running_headless() || simulated_by_choice;
}
}  // namespace

namespace {

constexpr int NO_LOOP = 0;

// The same sample started again while it already sounds only adds loudness,
// not more sound: a copy started within the last 1/FRESH_FRACTION of a second
// (25 ms, a frame and a half) stands for the new one, and no sample sounds on
// more than MOST_VOICES_PER_SAMPLE voices at once. Headless voices keep every
// start, as the replays expect.
constexpr int FRESH_FRACTION = 40;

VirtualVoice (&virtual_voices)[VIRTUAL_VOICE_COUNT] = headless_voices.simulated.voices;
bool& virtual_voices_held = headless_voices.simulated.held;
int (&kind_percent)[VOICE_KINDS] = headless_voices.kind_percent;

// The voices a pause stopped, to start again when it ends, out of the
// library's 256 voice numbers.
constexpr int LIBRARY_VOICES = 256;
int held_voices[LIBRARY_VOICES];
int held_voice_count = 0;

// What each of the library's voices was last started as, so that a change of
// its kind's loudness can set its volume again. Headless, each simulated voice
// keeps its own, so that a game kept aside keeps its voices' kinds.
StartedVoice started_voices[LIBRARY_VOICES];

StartedVoice& started_as(int voice)
{
    return voices_simulated() ? virtual_voices[voice].started : started_voices[voice];
}

int heard_volume(const StartedVoice& voice)
{
    return voice.volume * kind_percent[voice.kind] / FULL_PERCENT;
}

void set_heard_volume(int voice, VoiceKind kind)
{
    if (started_as(voice).kind != kind)
        return;
    if (voices_simulated())
        virtual_voices[voice].volume = heard_volume(started_as(voice));
    else
        voice_set_volume(voice, heard_volume(started_as(voice)));
}

// Every voice of `kind` set to its volume again, those a pause holds too: the
// library counts a stopped voice as free, but it goes on when released.
void set_heard_volumes(VoiceKind kind)
{
    for (int voice = 0; voice < LIBRARY_VOICES; ++voice)
        if (voice_in_use(voice))
            set_heard_volume(voice, kind);
    for (int held = 0; held < held_voice_count; ++held)
        set_heard_volume(held_voices[held], kind);
}

int start_virtual(const SAMPLE* sample, const StartedVoice& asked)
{
    for (int voice = 0; voice < VIRTUAL_VOICE_COUNT; ++voice) {
        if (!virtual_voices[voice].sample) {
            const long long ticks = static_cast<long long>(sample->len) * 60 / (sample->freq > 0 ? sample->freq : 1);
            virtual_voices[voice] = {sample, ticks > 0 ? static_cast<int>(ticks) : 1, heard_volume(asked), asked};
            return voice;
        }
    }
    return -1;
}

// A voice already playing `sample` that makes a new start of it needless, or -1.
int voice_standing_for(const SAMPLE* sample)
{
    const int fresh = sample->freq / FRESH_FRACTION;
    int sounding = 0;
    int newest = -1;
    for (int voice = 0; voice < LIBRARY_VOICES; ++voice) {
        if (voice_check(voice) != sample)
            continue;
        ++sounding;
        const int position = voice_get_position(voice);
        if (position >= 0 && position < fresh)
            return voice;
        newest = voice;
    }
    return sounding >= MOST_VOICES_PER_SAMPLE ? newest : -1;
}

}  // namespace

int start_voice(const SAMPLE* sample, int volume, int pan, int frequency, VoiceKind kind)
{
    const StartedVoice asked = {kind, volume};
    if (voices_simulated())
        return start_virtual(sample, asked);
    const int standing = voice_standing_for(sample);
    if (standing >= 0)
        return standing;
    const int voice = play_sample(sample, heard_volume(asked), pan, frequency, NO_LOOP);
    if (voice >= 0 && voice < LIBRARY_VOICES)
        started_voices[voice] = asked;
    return voice;
}

void set_voice_percent(VoiceKind kind, int percent)
{
    kind_percent[kind] = std::clamp(percent, 0, FULL_PERCENT);
    set_heard_volumes(kind);
}

int voice_percent(VoiceKind kind)
{
    return kind_percent[kind];
}

void stop_voices_of(const SAMPLE* sample)
{
    if (!voices_simulated()) {
        stop_sample(sample);
        return;
    }
    for (VirtualVoice& voice : virtual_voices)
        if (voice.sample == sample)
            voice = VirtualVoice{};
}

bool voice_in_use(int voice)
{
    if (voices_simulated())
        return voice < VIRTUAL_VOICE_COUNT && virtual_voices[voice].sample;
    return voice_check(voice) != nullptr;
}

bool kind_sounding(VoiceKind kind)
{
    for (int voice = 0; voice < LIBRARY_VOICES; ++voice)
        if (voice_in_use(voice) && started_as(voice).kind == kind)
            return true;
    return false;
}

void stop_voices_of_kind(VoiceKind kind)
{
    for (int voice = 0; voice < LIBRARY_VOICES; ++voice) {
        if (!voice_in_use(voice) || started_as(voice).kind != kind)
            continue;
        if (voices_simulated())
            virtual_voices[voice] = VirtualVoice{};
        else
            deallocate_voice(voice);
    }
}

int voice_volume(int voice)
{
    if (voices_simulated())
        return voice < VIRTUAL_VOICE_COUNT ? virtual_voices[voice].volume : -1;
    return voice_get_volume(voice);
}

void hold_all_voices()
{
    if (voices_simulated()) {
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

void release_all_voices()
{
    virtual_voices_held = false;
    for (int held = 0; held < held_voice_count; ++held)
        voice_start(held_voices[held]);
    held_voice_count = 0;
}

void drop_held_voices()
{
    if (virtual_voices_held)
        for (VirtualVoice& voice : virtual_voices)
            voice = VirtualVoice{};
    virtual_voices_held = false;
    for (int held = 0; held < held_voice_count; ++held)
        deallocate_voice(held_voices[held]);
    held_voice_count = 0;
}

// The library's output level scales each voice's volume as it is set, and
// takes it back from there when the level changes: a voice set while the
// output is silent would stay silent. Every voice is set again once it is not.
void silence_output(bool silent)
{
    if (voices_simulated())
        return;
    set_volume(silent ? 0 : OUTPUT_LEVEL, -1);
    if (!silent)
        for (int kind = 0; kind < VOICE_KINDS; ++kind)
            set_heard_volumes(static_cast<VoiceKind>(kind));
}

void advance_virtual_voices()
{
    if (virtual_voices_held)
        return;
    for (VirtualVoice& voice : virtual_voices)
        if (voice.sample && --voice.ticks_left <= 0)
            voice = VirtualVoice{};
}

void simulate_voices(bool simulate)
{
    simulated_by_choice = simulate;
}

void reset_voices()
{
    simulated_by_choice = false;
    headless_voices = HeadlessVoices{};
    held_voice_count = 0;
}
