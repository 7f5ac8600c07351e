// Voices: samples sounding on the library's mixer or, headless, on simulated voices.
#pragma once

struct SAMPLE;

// The mixer's levels. Together they bound the loudest moment the game can
// make (src/platform/README.md gives the sum): no more than MIXER_VOICES
// voices sound at once, no sample on more than MOST_VOICES_PER_SAMPLE of
// them, and each voice reaches at most voice_gain of its sample's level.
constexpr int TOP_LEVEL = 255;             // volume, pan, priority and output level all run 0..TOP_LEVEL
constexpr int MIXER_VOICES = 4;            // the library mixer's voices: the music and three sounds
constexpr int MOST_VOICES_PER_SAMPLE = 3;  // copies of one sample that may sound together
constexpr int OUTPUT_LEVEL = 98;           // the mixer's output, of 255
constexpr int MOST_VOLUME = TOP_LEVEL;     // the loudest volume a voice is started at
constexpr int FULL_PERCENT = 100;          // a kind of voice at its full loudness
constexpr int TOP_PRIORITY = TOP_LEVEL;    // a sample of this priority never gives its voice to another

// The share of its sample's level that a voice started at `volume` and `pan`
// (0..TOP_LEVEL each) reaches on its louder side, the output level included: the
// mixer pans linearly, a centred voice at half its level on each side.
constexpr double voice_gain(int volume, int pan)
{
    const int louder_side = pan > TOP_LEVEL - pan ? pan : TOP_LEVEL - pan;
    constexpr double steps = static_cast<double>(TOP_LEVEL) * TOP_LEVEL * TOP_LEVEL;
    return static_cast<double>(volume) * OUTPUT_LEVEL * louder_side / steps;
}

// The two kinds of voice the player sets a loudness for.
enum VoiceKind {
    VOICE_MUSIC,   // the pieces of music
    VOICE_EFFECT,  // every other sound
    VOICE_KINDS
};

// Starts `sample` once; returns its voice, or -1 when none is free. The voice
// sounds at `volume` times its kind's percentage, rounded down.
int start_voice(const SAMPLE* sample, int volume, int pan, int frequency, VoiceKind kind);

// A kind's loudness, 0..FULL_PERCENT of the volumes its voices are started
// at (kept within that range, so it only ever lowers a voice). A change is
// heard at once on every voice of the kind, sounding or held by a pause, and
// on no voice of the other kind; at 0 the voices go on unheard, in their
// places. Headless, the simulated voices take their new volumes alike.
void set_voice_percent(VoiceKind kind, int percent);
int voice_percent(VoiceKind kind);

// Stops every voice playing `sample`.
void stop_voices_of(const SAMPLE* sample);
// Whether voice number `voice` (0 or more) still has a sample on it.
bool voice_in_use(int voice);
// Whether any voice of `kind` has a sample on it (one a pause holds too).
bool kind_sounding(VoiceKind kind);
// Stops every voice of `kind`.
void stop_voices_of_kind(VoiceKind kind);
// The volume voice number `voice` (0 or more) sounds at now, its kind's
// loudness taken in (the mixer's output level and mute are not).
int voice_volume(int voice);

// Pause: every voice that is playing stops where it is, and goes on from
// there when released. Headless, the simulated voices stand still.
void hold_all_voices();
void release_all_voices();
// A pause that ends without going on (its game ended): the held voices are
// let go for good, so nothing of that game sounds again.
void drop_held_voices();

// The mixer's output: silent (for mute) or at OUTPUT_LEVEL, every voice then
// heard again at its volume, its kind's percentage as it now is; headless,
// nothing to do.
void silence_output(bool silent);

// Headless, a started sample holds its voice for as many 60 Hz ticks as it
// lasts. Moved on by the virtual clock.
void advance_virtual_voices();

// While on, every voice is a simulated one, as headless, even with the
// library's mixer there: a game run aside in the window (the ghost's) is
// heard on none of the player's voices and takes none of them.
void simulate_voices(bool simulate);
// Every simulated voice free, nothing held and each kind at full loudness, as at program start.
void reset_voices();

// What a voice was started as: its kind, and the volume the game asked for
// before its kind's percentage.
struct StartedVoice {
    VoiceKind kind;
    int volume;
};

// Simulated voices for headless runs.
struct VirtualVoice {
    const SAMPLE* sample;  // null when the voice is free
    int ticks_left;        // 60 Hz ticks until the sample has played out
    int volume;            // as voice_volume gives it
    StartedVoice started;  // for its kind's loudness and the stops by kind
};
constexpr int VIRTUAL_VOICE_COUNT = 64;

// The simulated voices, as a viewer's jump keeps them aside and gives them
// back with a moment of the game, so that the voices the rules hold (the
// music's, the jump's) are those of that moment, as busy and as near their
// end. The library's voices cannot go back: the viewer stops what they play
// after a jump.
struct VirtualVoices {
    VirtualVoice voices[VIRTUAL_VOICE_COUNT];
    bool held;  // a pause stands them still
};

// What a game's sound keeps here from pass to pass, in one plain record: the
// simulated voices and the kinds' loudness (which the library's voices follow
// too), so that a game kept aside beside another (scripts/side_game.h) keeps
// its own. A viewer's jump gives back the voices alone: the loudness is the
// player's, not the moment's.
struct HeadlessVoices {
    VirtualVoices simulated;
    int kind_percent[VOICE_KINDS] = {FULL_PERCENT, FULL_PERCENT};
};
extern HeadlessVoices headless_voices;
