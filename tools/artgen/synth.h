// Building blocks for the game's synthesised sounds: buffers, oscillators,
// envelopes, filters and WAV output.
//
// Everything is plain arithmetic on float samples with a fixed-seed noise
// source, so the same program always writes the same WAV files.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "rng.h"

namespace snd {

constexpr int RATE = 22050;  // every sound and piece of music uses this rate

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
};

inline int samples_for(double seconds) { return static_cast<int>(seconds * RATE + 0.5); }
inline double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Band-limited oscillators; phase runs from 0 to 1.
double saw(double phase, double phase_step);
double pulse(double phase, double phase_step, double duty);
double triangle(double phase);

// Envelope with a linear attack and an exponential decay to sustain, then
// an exponential release after note_length seconds.
double envelope(double t, double attack, double decay, double sustain, double note_length, double release);

// Chamberlin state-variable filter, one sample at a time.
class Filter {
public:
    struct Out {
        double low, band, high;
    };
    Out step(double in, double cutoff_hz, double resonance);

private:
    double low_ = 0, band_ = 0;
};

class Noise {
public:
    explicit Noise(std::uint32_t seed) : rng_(seed) {}
    double next() { return rng_.signed_unit(); }

private:
    art::Rng rng_;
};

// Adds src into dst from sample offset `at`, scaled by gain (dst grows as needed).
void mix_into(Mono& dst, const Mono& src, int at, double gain = 1.0);
// Scales so that the largest sample is at peak_db dBFS.
void normalise(Mono& sound, double peak_db = -1.0);
void normalise(Stereo& sound, double peak_db = -1.0);
// Short fades at both ends so that nothing clicks.
void fade_ends(Mono& sound, double fade_seconds = 0.004);

void write_wav(const std::string& path, const Mono& sound);
void write_wav(const std::string& path, const Stereo& sound);

}  // namespace snd
