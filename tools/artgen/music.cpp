// A small tracker and the pieces composed for the game.
//
// A song is a list of parts; each part plays notes on one instrument with a
// pan position. Songs loop: whatever rings past the end of the loop (note
// tails, echoes) is folded back onto its start, so the loop joins cleanly.
#include "music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace snd {

namespace {

// Turns short scores written as text into finished stereo pieces. Each public function builds a
// Song whose Parts get their notes from melody(), chord_pattern(), held_chords() or drum(), then
// hands it to render(), which synthesises each note, mixes it by gain and pan, adds the echo and
// normalises. Times stay in beats until render() converts them to seconds, and pitches stay MIDI
// numbers until render_note() converts them to hertz. Nothing compares a part's length with the
// song's, so tune, chord list and beat count have to be kept in step by hand.
enum class Instrument { LEAD, PLUCK, BASS, PAD, STRINGS, BELL, BRASS, KICK, SNARE, HAT };

// The start is counted in beats from the beginning of the song, followed by how long the note is
// held. Velocity is a plain factor on the finished samples.
struct Note {
    double beat, beats, midi, velocity;
};

// Gain and pan apply to the whole part on top of each note's velocity. With echo set, the part is
// also copied to the bus that feeds the delay lines.
struct Part {
    Instrument instrument;
    double gain, pan;  // pan 0 = left, 1 = right
    bool echo;
    std::vector<Note> notes;
};

// The beat count fixes the length of the output, whatever the parts contain. If loops is false,
// sound past the end is cut off instead of wrapped.
struct Song {
    double bpm;
    int beats;
    bool loops;
    std::vector<Part> parts;
};

// ---- Instruments ---------------------------------------------------------

Mono render_note(Instrument instrument, double midi, double held, double velocity, std::uint32_t seed) {
    // The pitch has no effect on KICK, SNARE and HAT, which use fixed frequencies or noise.
    const double hz = midi_to_hz(midi);
    // Extra seconds after the note is let go, so that its fade fits in the buffer. The bell gets
    // the most because it rings on regardless of how long it is held.
    const double tail = instrument == Instrument::PAD || instrument == Instrument::STRINGS ? 0.6
                        : instrument == Instrument::BELL                                   ? 1.6
                                                                                           : 0.4;
    Mono out(samples_for(held + tail));
    // Noise, filter and phases start afresh for every note, so notes do not influence each other
    // and can be rendered in any order.
    Noise noise(seed);
    Filter filter;
    double phase = 0, phase2 = 0, mod_phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double v = 0;
        switch (instrument) {
        case Instrument::LEAD: {
            double vibrato = t > 0.15 ? 1.0 + 0.004 * std::sin(2 * M_PI * 5.5 * t) : 1.0;
            // The phase is summed sample by sample because vibrato changes the frequency;
            // multiplying the current frequency by t would make the wave jump. The oscillators
            // take only the fractional part.
            phase += hz * vibrato / RATE;
            v = pulse(phase - std::floor(phase), hz / RATE, 0.25);
            v = filter.step(v, 3500, 0.7).low * envelope(t, 0.01, 0.2, 0.6, held, 0.08);
            break;
        }
        case Instrument::PLUCK:
            // Six harmonics, each weaker and faster to fade than the one below: the first decays
            // over 0.35 s, the sixth over about 0.06 s, so the tone starts bright and turns
            // mellow.
            for (int h = 1; h <= 6; ++h) v += std::sin(2 * M_PI * hz * h * t) / h * std::exp(-t * h / 0.35);
            // Letting go damps the string over 0.05 s, and 6 ms of noise at the start gives the
            // click of the pluck.
            v = v * 0.8 * std::exp(-std::max(0.0, t - held) / 0.05) + (t < 0.006 ? noise.next() * 0.3 : 0);
            break;
        case Instrument::BASS:
            phase += hz / RATE;
            v = triangle(phase - std::floor(phase)) + 0.3 * pulse(phase - std::floor(phase), hz / RATE, 0.5);
            v = filter.step(v, 900, 0.8).low * envelope(t, 0.005, 0.15, 0.5, held, 0.05);
            break;
        case Instrument::PAD:
        case Instrument::STRINGS: {
            // Two saws 0.35% above and below the pitch drift in and out of step and thicken the
            // sound. At 440 Hz they are about 3 Hz apart.
            phase += hz * 1.0035 / RATE;
            phase2 += hz * 0.9965 / RATE;
            v = saw(phase - std::floor(phase), hz / RATE) + saw(phase2 - std::floor(phase2), hz / RATE);
            bool strings = instrument == Instrument::STRINGS;
            v = filter.step(v, strings ? 2000 : 1200, 0.8).low * envelope(t, strings ? 0.08 : 0.3, 1.0, 0.8, held, 0.4);
            // Swings the volume between 0.4 and 1.0 seven times a second.
            if (strings) v *= 0.7 + 0.3 * std::sin(2 * M_PI * 7.0 * t);  // bowed tremolo
            break;
        }
        case Instrument::BELL:
            mod_phase += hz * 3.5 / RATE;
            phase += hz / RATE;
            // Frequency modulation: a second sine at 3.5 times the pitch bends the phase of the
            // first. That ratio is not a whole number, which gives the metallic overtones, and
            // they fade sooner than the note itself.
            v = std::sin(2 * M_PI * phase + 2.0 * std::exp(-t / 0.3) * std::sin(2 * M_PI * mod_phase)) * std::exp(-t / 0.6);
            break;
        case Instrument::BRASS: {
            double vibrato = t > 0.2 ? 1.0 + 0.005 * std::sin(2 * M_PI * 5.0 * t) : 1.0;
            phase += hz * vibrato / RATE;
            // The filter opens from 1400 Hz to 4000 Hz in the first 0.06 s and then sinks back
            // towards 1400, so each note has a bright attack.
            double cutoff = 500 + 2600 * (t < 0.06 ? t / 0.06 : std::exp(-(t - 0.06) / 0.4)) + 900;
            v = filter.step(saw(phase - std::floor(phase), hz / RATE), cutoff, 0.9).low * envelope(t, 0.03, 0.3, 0.8, held, 0.1);
            break;
        }
        case Instrument::KICK:
            // The pitch drops from 135 Hz towards 45 Hz within a fraction of a second, which makes
            // the thump.
            phase += (45 + 90 * std::exp(-t / 0.04)) / RATE;
            v = std::sin(2 * M_PI * phase) * std::exp(-t / 0.18);
            break;
        case Instrument::SNARE:
            v = filter.step(noise.next(), 1800, 0.6).high * std::exp(-t / 0.1) + 0.5 * std::sin(2 * M_PI * 190 * t) * std::exp(-t / 0.05);
            break;
        case Instrument::HAT:
            v = filter.step(noise.next(), 7000, 0.6).high * std::exp(-t / 0.03);
            break;
        }
        out[i] = static_cast<float>(v * velocity);
    }
    return out;
}

// ---- Notation ------------------------------------------------------------

// "C#5" -> 73. Rests are "-".
double note_number(const std::string& name) {
    // The table is indexed by letter from A, but its values count semitones from C, where octave
    // numbers change.
    static const int SEMITONE[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + name);
    // For "C#5" this gives 0, the sharp makes it 1, and 1 + 12 * (5 + 1) = 73. A lower case b
    // after the letter is a flat, so "Bb4" is 11 - 1 + 60 = 70.
    int n = SEMITONE[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') n += 1, ++i;
    else if (i < name.size() && name[i] == 'b') n -= 1, ++i;
    // If no octave number follows, std::stoi throws std::invalid_argument, the same type as for a
    // bad letter.
    return n + 12 * (std::stoi(name.substr(i)) + 1);
}

// "E5:2 G5 -:2" -> notes; each step is step_beats long, ":n" holds n steps.
std::vector<Note> melody(const std::string& text, double step_beats, double start_beat = 0, double velocity = 1.0) {
    std::vector<Note> notes;
    std::string spaced = text;
    // Bars are not checked for length, so one miscounted step shifts every note after it.
    std::replace(spaced.begin(), spaced.end(), '|', ' ');  // bar lines are for reading only
    std::istringstream in(spaced);
    std::string token;
    double beat = start_beat;
    while (in >> token) {
        size_t colon = token.find(':');
        double steps = colon == std::string::npos ? 1 : std::stod(token.substr(colon + 1));
        std::string name = token.substr(0, colon);
        // A note sounds for 92% of its slot, leaving a small gap before the next. With half-beat
        // steps "D5:3" is held for 1.38 beats, while the position moves on by the full 1.5. A rest
        // only moves the position.
        if (name != "-") notes.push_back({beat, steps * step_beats * 0.92, note_number(name), velocity});
        beat += steps * step_beats;
    }
    return notes;
}

// Chord tones (root, third, fifth) of "Em", "Bb", "F#m", from the given octave.
std::vector<double> chord(const std::string& name, int octave) {
    // Only a trailing m means minor, so "Bb" is a major chord on B flat. "Em" in octave 4 gives
    // 64, 67 and 71.
    bool minor = name.size() > 1 && name.back() == 'm';
    std::string root = minor ? name.substr(0, name.size() - 1) : name;
    double r = note_number(root + std::to_string(octave));
    return {r, r + (minor ? 3 : 4), r + 7};
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One chord per bar of `beats_per_bar`; `pattern` names chord tones per
// step: digits 0-2 for root, third, fifth, 3 for the root an octave up,
// '.' for a rest.
std::vector<Note> chord_pattern(const std::string& chords, int octave, const std::string& pattern, double step_beats,
                                double velocity, int beats_per_bar = 4) {
    std::vector<Note> notes;
    double bar_start = 0;
    for (const std::string& name : words(chords)) {
        std::vector<double> tones = chord(name, octave);
        // This fourth entry is what digit 3 selects. The digit indexes the list unchecked, so
        // patterns may use only 0 to 3.
        tones.push_back(tones[0] + 12);
        for (size_t s = 0; s < pattern.size(); ++s)
            if (std::isdigit(static_cast<unsigned char>(pattern[s])))
                notes.push_back({bar_start + s * step_beats, step_beats * 0.9, tones[pattern[s] - '0'], velocity});
        // The pattern restarts with each chord whatever its length, so it should span exactly one
        // bar: 16 steps of 0.25 make 4 beats.
        bar_start += beats_per_bar;
    }
    return notes;
}

// A held chord per bar.
std::vector<Note> held_chords(const std::string& chords, int octave, double velocity, int beats_per_bar = 4) {
    std::vector<Note> notes;
    double bar_start = 0;
    for (const std::string& name : words(chords)) {
        // Stops a tenth of a beat before the bar ends, so that repeated chords are struck again
        // rather than run together.
        for (double tone : chord(name, octave)) notes.push_back({bar_start, beats_per_bar - 0.1, tone, velocity});
        bar_start += beats_per_bar;
    }
    return notes;
}

// Drum pattern per bar in 16ths: 'x' hit, 'o' soft hit, '.' rest; repeated.
std::vector<Note> drum(const std::string& pattern, int bars, int first_bar = 0) {
    std::vector<Note> notes;
    // The bars argument is the bar to stop before, not a count from first_bar: 12 and 4 play bars
    // 4 to 11. The pitch of 60 below is a filler that the drum instruments ignore.
    for (int bar = first_bar; bar < bars; ++bar)
        for (size_t s = 0; s < pattern.size(); ++s)
            if (pattern[s] != '.') notes.push_back({bar * 4 + s * 0.25, 0.1, 60, pattern[s] == 'x' ? 1.0 : 0.5});
    return notes;
}

// ---- Rendering -----------------------------------------------------------

Stereo render(const Song& song) {
    const double seconds_per_beat = 60.0 / song.bpm;
    // At 120 beats a minute a beat lasts 0.5 s, so a song of 64 beats is 32 s long.
    const int length = samples_for(song.beats * seconds_per_beat);
    Stereo dry{Mono(length, 0.0f), Mono(length, 0.0f)}, send{Mono(length, 0.0f), Mono(length, 0.0f)};
    std::uint32_t seed = 100;
    for (const Part& part : song.parts) {
        // Sine and cosine keep the power constant across the stereo field: in the middle both
        // sides get about 0.71, not 0.5.
        const double left = std::cos(part.pan * M_PI / 2), right = std::sin(part.pan * M_PI / 2);
        for (const Note& n : part.notes) {
            // Each note takes the next seed, so repeated drum hits do not use identical noise.
            // Adding a note changes the seeds of all those after it.
            Mono note = render_note(part.instrument, n.midi, n.beats * seconds_per_beat, n.velocity, seed++);
            const int at = samples_for(n.beat * seconds_per_beat);
            for (size_t i = 0; i < note.size(); ++i) {
                size_t pos = at + i;
                if (pos >= static_cast<size_t>(length)) {
                    if (!song.loops) break;
                    // The remainder also copes with a tail longer than the whole loop, which
                    // simply goes round again.
                    pos %= length;  // the tail rings on at the start of the loop
                }
                double v = note[i] * part.gain;
                dry.left[pos] += static_cast<float>(v * left);
                dry.right[pos] += static_cast<float>(v * right);
                if (part.echo) {
                    send.left[pos] += static_cast<float>(v * left);
                    send.right[pos] += static_cast<float>(v * right);
                }
            }
        }
    }
    // Ping-pong echo at three quarters of a beat. Run twice round the loop
    // and keep the second pass, so the echo of the end sounds at the start.
    const int delay = samples_for(0.75 * seconds_per_beat);
    Mono line_left(delay, 0.0f), line_right(delay, 0.0f);
    // The filters sit inside the feedback path, so each repeat comes back duller than the last.
    Filter damp_left, damp_right;
    Stereo out = dry;
    for (int pass = 0; pass < (song.loops ? 2 : 1); ++pass)
        for (int i = 0; i < length; ++i) {
            // The slot is read before it is overwritten, so it yields what was stored when the
            // index last came round. That is what makes the delay.
            int k = i % delay;
            double echo_left = line_left[k], echo_right = line_right[k];
            // The left line takes the new sound plus 0.4 of the right echo, and the right line
            // only 0.4 of the left echo, so repeats start on the left, alternate between sides and
            // die away.
            line_left[k] = static_cast<float>(damp_left.step(send.left[i] + 0.4 * echo_right, 3000, 0.7).low);
            line_right[k] = static_cast<float>(damp_right.step(0.4 * echo_left, 3000, 0.7).low);
            // The output is assigned from the dry mix, not added to, so the second pass replaces
            // the first instead of doubling it.
            out.left[i] = static_cast<float>(dry.left[i] + 0.3 * echo_left);
            out.right[i] = static_cast<float>(dry.right[i] + 0.3 * echo_right);
        }
    normalise(out);
    return out;
}

}  // namespace

Stereo day_music() {
    const std::string chords = "G G Em Em C C D D G G Bm Bm C D G G";
    const std::string tune =
        "D5:2 G5:2 B5:3 A5   | G5:2 D5:2 E5:2 D5:2 | E5:2 G5:2 B5:2 G5 A5 | B5:4 -:2 A5 G5 |"
        "E5:2 G5:2 C6:3 B5   | A5:2 G5:2 E5:2 G5:2 | F#5:2 A5:2 D6:2 C6 B5 | A5:4 -:4 |"
        "B5:2 D6:2 B5 A5 G5:2 | D5:2 G5 A5 B5:4 | F#5:2 B5:2 D6:2 C#6 B5 | A5:2 F#5:2 D5:4 |"
        "E5 G5 C6:2 E6:2 D6 C6 | B5:2 A5:2 F#5:2 A5:2 | G5:3 A5 B5:2 D6:2 | G5:6 -:2";
    // The 16 chords and the 16 bars of tune both come to 64 beats; each bar of the tune holds
    // eight half-beat steps.
    Song song{120, 64, true, {}};
    song.parts.push_back({Instrument::LEAD, 0.32, 0.45, true, melody(tune, 0.5)});
    song.parts.push_back({Instrument::PLUCK, 0.28, 0.75, true, chord_pattern(chords, 4, "0123210301232103", 0.25, 0.8)});
    song.parts.push_back({Instrument::BASS, 0.55, 0.5, false, chord_pattern(chords, 2, "0.0.2.0.3.0.2.1.", 0.25, 1.0)});
    song.parts.push_back({Instrument::KICK, 0.6, 0.5, false, drum("x.......x.......", 16)});
    song.parts.push_back({Instrument::SNARE, 0.25, 0.55, false, drum("....x.......x..o", 16)});
    song.parts.push_back({Instrument::HAT, 0.18, 0.35, false, drum("o.x.o.x.o.x.o.xo", 16)});
    return render(song);
}

Stereo night_music() {
    const std::string chords = "Dm Dm Bb Bb Gm Gm A A Dm Eb A A";
    const std::string bells =
        "A5:3 Bb5 A5:4 | -:4 F5:2 E5:2 | D5:3 F5 Bb5:4 | -:4 A5:2 G5:2 |"
        "G5:3 Bb5 D6:4 | C#6:4 -:4 | E5:2 G5:2 Bb5:2 A5:2 | C#6:6 -:2 |"
        "D6:3 C6 A5:4 | Bb5:3 G5 Eb5:4 | E5:2 A5:2 C#6:2 E6:2 | D6:6 -:2";
    Song song{84, 48, true, {}};
    song.parts.push_back({Instrument::BELL, 0.35, 0.6, true, melody(bells, 0.5, 0, 0.9)});
    song.parts.push_back({Instrument::STRINGS, 0.16, 0.35, false, held_chords(chords, 3, 1.0)});
    // A bass that keeps creeping up half a step and back.
    std::vector<Note> bass = chord_pattern(chords, 2, "0.0.0.0.0.0.0.0.", 0.25, 1.0);
    // The pattern yields eight notes a bar, so the remainders 5 and 6 pick the sixth and seventh
    // and raise them a semitone: over Dm, 38 becomes 39. Changing the number of notes in the
    // pattern would move the effect.
    for (size_t i = 0; i < bass.size(); ++i)
        if (i % 8 == 5 || i % 8 == 6) bass[i].midi += 1;
    song.parts.push_back({Instrument::BASS, 0.6, 0.5, false, bass});
    song.parts.push_back({Instrument::KICK, 0.7, 0.5, false, drum("x..x............", 12)});  // a heartbeat
    // The hat stays out for the first four bars.
    song.parts.push_back({Instrument::HAT, 0.1, 0.7, false, drum("..o...o...o...o.", 12, 4)});
    return render(song);
}

Stereo intro_music() {
    const std::string chords = "Am F C G Am F G E F G Am C F G Am Am";
    const std::string theme =
        "E5:2 A5:2 B5:2 C6:2 | A5:4 F5:2 A5:2 | G5:2 B5:2 D6:2 B5:2 | G#5:6 -:2 |"
        "A5:2 C6:2 F6:3 E6 | D6:2 B5:2 G5:4 | C6:2 B5 A5 E5:2 A5:2 | G5:4 E5:2 G5:2 |"
        "F5:2 A5:2 C6:2 F6:2 | E6:2 D6:2 B5:2 G5:2 | A5:6 G5 B5 | A5:8";
    Song song{100, 64, true, {}};
    // The theme enters at beat 16, after four bars of accompaniment, and its 12 bars then run to
    // beat 64. The hat joins at the same point, kick and snare at bar 8.
    song.parts.push_back({Instrument::BRASS, 0.3, 0.45, true, melody(theme, 0.5, 16)});
    song.parts.push_back({Instrument::PLUCK, 0.3, 0.7, true, chord_pattern(chords, 4, "0120312001203120", 0.25, 0.7)});
    song.parts.push_back({Instrument::PAD, 0.13, 0.3, false, held_chords(chords, 3, 1.0)});
    song.parts.push_back({Instrument::BASS, 0.5, 0.5, false, chord_pattern(chords, 2, "0...0...0.0.2...", 0.25, 1.0)});
    song.parts.push_back({Instrument::KICK, 0.6, 0.5, false, drum("x.....x...x.....", 16, 8)});
    song.parts.push_back({Instrument::SNARE, 0.25, 0.55, false, drum("....x.......x...", 16, 8)});
    song.parts.push_back({Instrument::HAT, 0.15, 0.35, false, drum("x.o.x.o.x.o.x.o.", 16, 4)});
    return render(song);
}

Stereo success_music() {
    const std::string chords = "C C F G Am F G C F C";
    const std::string fanfare =
        "G4 C5 E5 G5:5 | E5 G5 C6:6 | A5:2 C6:2 F6:3 E6 | D6:4 B5:2 G5:2 |"
        "C6:2 A5:2 E5:2 A5:2 | F5:2 A5:2 C6:2 D6:2 | D6:2 E6 D6 B5:2 G5:2 | C6:8 | -:8 | -:8";
    const std::string harmony =
        "-:3 E5:5 | C5 E5 G5:6 | F5:2 A5:2 C6:4 | B5:4 G5:4 |"
        "A5:2 E5:2 C5:4 | C5:2 F5:2 A5:4 | B5:4 G5:4 | G5:8 | -:8 | -:8";
    Song song{112, 40, true, {}};
    song.parts.push_back({Instrument::BRASS, 0.34, 0.4, true, melody(fanfare, 0.5)});
    song.parts.push_back({Instrument::BRASS, 0.2, 0.65, false, melody(harmony, 0.5, 0, 0.8)});
    song.parts.push_back({Instrument::PAD, 0.12, 0.5, false, held_chords(chords, 3, 1.0)});
    song.parts.push_back({Instrument::PLUCK, 0.25, 0.75, true, chord_pattern(chords, 4, "0123210301232103", 0.25, 0.6)});
    song.parts.push_back({Instrument::BASS, 0.5, 0.5, false, chord_pattern(chords, 2, "0.......2...0...", 0.25, 1.0)});
    // Drums and tunes cover the first eight bars at most; the final two are left to pad, pluck and
    // bass before the loop returns to the fanfare.
    song.parts.push_back({Instrument::KICK, 0.6, 0.5, false, drum("x.......x.......", 8)});
    song.parts.push_back({Instrument::SNARE, 0.3, 0.5, false, drum("x.x.x...x.xxx.x.", 1)});
    return render(song);
}

Stereo rare_jingle() {
    // The notes fill only 4 of the 8 beats, and the rest leaves room for tails and echo to die
    // away, because this piece does not loop.
    Song song{150, 8, false, {}};
    song.parts.push_back({Instrument::LEAD, 0.35, 0.4, true, melody("D5 F#5 A5 D6 C#6 A5 E5 A5 B5:2 D6:2 F#6:4", 0.25)});
    song.parts.push_back({Instrument::BELL, 0.3, 0.7, true, melody("-:8 B5:2 D6:2 A6:4", 0.25)});
    song.parts.push_back({Instrument::BASS, 0.5, 0.5, false, melody("D3:4 A2:4 B2:4 D3:4", 0.25)});
    return render(song);
}

}  // namespace snd
