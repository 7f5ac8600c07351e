// Oscillators, envelopes, filters and 16-bit WAV output.
#include "synth.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace snd {

namespace {

// PolyBLEP correction that rounds off the jump of a saw or pulse edge.
double blep(double t, double dt) {
    // Just after the jump the correction climbs from -1 to 0 over one phase step; the branch below
    // covers the step before it, climbing from 0 to +1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double peak_of(const Mono& s) {
    double peak = 0;
    for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return peak;
}

// Lowest byte first whatever the machine's own order: 22050 is 0x5622 and goes out as 22 56.
void put_le(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Needs at least one channel, and none shorter than the first, whose length sets the frame count.
void write_wav_frames(const std::string& path, const std::vector<const Mono*>& channels) {
    const std::uint32_t frames = static_cast<std::uint32_t>(channels[0]->size());
    const std::uint32_t count = static_cast<std::uint32_t>(channels.size());
    const std::uint32_t data_bytes = frames * count * 2;
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, then
    // the samples.
    put_le(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put_le(out, 16, 4);
    put_le(out, 1, 2);  // PCM
    put_le(out, count, 2);
    put_le(out, RATE, 4);
    put_le(out, RATE * count * 2, 4);
    put_le(out, count * 2, 2);
    put_le(out, 16, 2);
    out.write("data", 4);
    put_le(out, data_bytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (const Mono* ch : channels) {
            // Clamped before scaling, as a louder sample would not fit in 16 bits.
            double v = std::clamp(static_cast<double>((*ch)[i]), -1.0, 1.0);
            // Negative samples keep their two's complement bits: -1.0 becomes -32767, or 0x8001.
            put_le(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))) & 0xFFFF, 2);
        }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// At phase 0 the ramp's -1 is cancelled by the correction's -1, so both sides of the jump meet at
// 0.
double saw(double phase, double dt) { return 2.0 * phase - 1.0 - blep(phase, dt); }

double pulse(double phase, double dt, double duty) {
    double value = phase < duty ? 1.0 : -1.0;
    value += blep(phase, dt);
    // Phase measured from the falling edge, wrapped into 0..1: phase 0.1 with duty 0.25 gives
    // 0.85.
    double shifted = phase - duty;
    if (shifted < 0) shifted += 1.0;
    value -= blep(shifted, dt);
    return value;
}

double triangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

// The release starts from the level reached at note_length, so a note cut off halfway through its
// attack fades from 0.5 without a jump.
double envelope(double t, double attack, double decay, double sustain, double note_length, double release) {
    auto held = [&](double time) {
        if (time < attack) return time / attack;
        return sustain + (1.0 - sustain) * std::exp(-(time - attack) / decay);
    };
    if (t < note_length) return held(t);
    return held(note_length) * std::exp(-(t - note_length) / release);
}

// State carries over between calls, so each signal needs its own Filter, fed in order.
Filter::Out Filter::step(double in, double cutoff_hz, double resonance) {
    // Two passes per sample keep the filter stable up to a quarter of the rate.
    double f = 2.0 * std::sin(M_PI * std::min(cutoff_hz, RATE * 0.24) / (2.0 * RATE));
    // The floor of 0.5 keeps the damping at 2 or less and avoids dividing by zero.
    double q = 1.0 / std::max(0.5, resonance);
    double high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        low_ += f * band_;
        high = in - low_ - q * band_;
        band_ += f * high;
    }
    return {low_, band_, high};
}

// Overlapping sounds add up unclamped, so a mix may pass 1.0 until normalise scales it; `at` must
// not be negative.
void mix_into(Mono& dst, const Mono& src, int at, double gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void normalise(Mono& sound, double peak_db) {
    double peak = peak_of(sound);
    // Silent or empty sound stays as it is, since there is no peak to divide by.
    if (peak <= 0) return;
    double gain = std::pow(10.0, peak_db / 20.0) / peak;
    for (float& v : sound) v = static_cast<float>(v * gain);
}

void normalise(Stereo& sound, double peak_db) {
    // One gain from the louder channel keeps the stereo balance.
    double peak = std::max(peak_of(sound.left), peak_of(sound.right));
    if (peak <= 0) return;
    double gain = std::pow(10.0, peak_db / 20.0) / peak;
    for (Mono* ch : {&sound.left, &sound.right})
        for (float& v : *ch) v = static_cast<float>(v * gain);
}

void fade_ends(Mono& sound, double fade_seconds) {
    // At most half the sound, so the two fades never overlap; the default 0.004 s is 88 samples.
    int n = std::min(static_cast<int>(sound.size()) / 2, samples_for(fade_seconds));
    for (int i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / n;
        sound[i] = static_cast<float>(sound[i] * g);
        sound[sound.size() - 1 - i] = static_cast<float>(sound[sound.size() - 1 - i] * g);
    }
}

void write_wav(const std::string& path, const Mono& sound) { write_wav_frames(path, {&sound}); }

void write_wav(const std::string& path, const Stereo& sound) {
    // Checked before the file is opened, so a mismatch leaves any existing file untouched.
    if (sound.left.size() != sound.right.size()) throw std::invalid_argument("stereo channels differ in length");
    write_wav_frames(path, {&sound.left, &sound.right});
}

}  // namespace snd
