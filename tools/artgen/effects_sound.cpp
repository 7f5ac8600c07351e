// Synthesised sound effects: noise bursts, pitch sweeps and a small
// formant voice for the zombies' cries.
#include "effects_sound.h"

#include <cmath>

namespace snd {

namespace {

// A noise burst through a band-pass filter whose centre moves from
// `from_hz` to `to_hz`, with an exponential decay.
Mono noise_burst(double seconds, double from_hz, double to_hz, double decay, double resonance, std::uint32_t seed) {
    Mono out(samples_for(seconds));
    Noise noise(seed);
    Filter filter;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // The centre moves by equal ratios in equal times, not by equal steps: from 1400 to 350 Hz
        // it stands at 700 halfway through. Both frequencies must be above zero for the ratio and
        // its power to work.
        double cutoff = from_hz * std::pow(to_hz / from_hz, t / seconds);
        // Decay is the time in which the level falls to about 37 percent, so it should be well
        // below the length. With 0.045 over 0.2 s the burst ends near 1 percent.
        out[i] = static_cast<float>(filter.step(noise.next(), cutoff, resonance).band * std::exp(-t / decay));
    }
    return out;
}

// A sine whose pitch glides exponentially, with an exponential decay.
Mono sweep(double seconds, double from_hz, double to_hz, double decay) {
    Mono out(samples_for(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // The phase is summed in cycles, sample by sample, because the pitch keeps changing;
        // multiplying the current pitch by t would bend the glide. It needs no wrapping here since
        // the sine repeats by itself.
        phase += from_hz * std::pow(to_hz / from_hz, t / seconds) / RATE;
        out[i] = static_cast<float>(std::sin(2 * M_PI * phase) * std::exp(-t / decay));
    }
    return out;
}

// A throaty vowel: a buzzing source through three formant filters.
// pitch(t) and the formants are given by the caller.
template <typename Pitch>
Mono voice(double seconds, Pitch pitch, const double formants[3], double breath, double grit, std::uint32_t seed) {
    Mono out(samples_for(seconds));
    Noise noise(seed);
    Filter f1, f2, f3;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // This draw and the one for the breath come from the same generator, so adding, removing
        // or reordering draws changes the sound that a seed gives.
        double hz = pitch(t) * (1.0 + 0.03 * noise.next());  // rough, unsteady throat
        phase += hz / RATE;
        phase -= std::floor(phase);
        double source = saw(phase, hz / RATE) * (1 - breath) + noise.next() * breath;
        // The filters run side by side on the same source and each keeps its own state, so they
        // can't be merged into one object. The weights 1, 0.7 and 0.35 make the higher formants
        // quieter.
        double v = f1.step(source, formants[0], 6).band + 0.7 * f2.step(source, formants[1], 7).band +
                   0.35 * f3.step(source, formants[2], 8).band;
        // The tanh holds the output between -1 and 1. A larger grit drives it harder into the
        // curve and roughens the tone.
        out[i] = static_cast<float>(std::tanh(v * grit));
    }
    return out;
}

// Fading comes first, so that the level is set on the sound as it will finally be heard.
Mono finished(Mono sound) {
    fade_ends(sound);
    normalise(sound);
    return sound;
}

}  // namespace

Mono dig_sound() {
    Mono out = noise_burst(0.2, 1400, 350, 0.045, 1.5, 1);
    // A softer second bite starts 55 ms in. Its seed differs from the first, otherwise both layers
    // would share the same noise.
    mix_into(out, noise_burst(0.14, 900, 300, 0.03, 1.5, 2), samples_for(0.055), 0.7);
    mix_into(out, sweep(0.12, 140, 60, 0.03), 0, 0.8);
    return finished(out);
}

Mono click_sound() {
    Mono out(samples_for(0.035));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        phase += 1760.0 / RATE;
        phase -= std::floor(phase);
        out[i] = static_cast<float>(pulse(phase, 1760.0 / RATE, 0.5) * std::exp(-t / 0.008));
    }
    mix_into(out, noise_burst(0.01, 5000, 5000, 0.003, 1, 3), 0, 0.5);
    return finished(out);
}

Mono drop_sound() {
    Mono out = sweep(0.28, 420, 85, 0.07);
    mix_into(out, noise_burst(0.12, 600, 200, 0.03, 1.2, 4), 0, 0.6);
    return finished(out);
}

Mono pickup_sound() {
    // Two quick rising notes with a bright square tone, then a sparkle.
    Mono out;
    // The buffer starts empty, so this relies on mix_into lengthening it as the notes are added.
    const double notes[3] = {midi_to_hz(81), midi_to_hz(88), midi_to_hz(93)};
    for (int n = 0; n < 3; ++n) {
        Mono tone(samples_for(n == 2 ? 0.22 : 0.07));
        double phase = 0;
        for (size_t i = 0; i < tone.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            phase += notes[n] / RATE;
            phase -= std::floor(phase);
            double v = 0.6 * pulse(phase, notes[n] / RATE, 0.25) + 0.4 * triangle(phase);
            tone[i] = static_cast<float>(v * std::exp(-t / (n == 2 ? 0.07 : 0.04)));
        }
        // The notes start at 0, 60 and 120 ms. The first two last 70 ms, so each runs 10 ms into
        // the next and leaves no gap.
        mix_into(out, tone, samples_for(0.06 * n));
    }
    return finished(out);
}

Mono jump_sound() {
    // Roaring noise that opens up, with a low rumble under it.
    const double seconds = 0.55;
    Mono out(samples_for(seconds));
    Noise noise(5);
    Filter filter;
    double rumble_phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // The filter opens from 300 Hz towards 3000 in the first 0.12 s, then closes towards a
        // floor of 500 Hz; when the sound ends it is still near 1040.
        double cutoff = t < 0.12 ? 300 + t / 0.12 * 2700 : 3000 * std::exp(-(t - 0.12) / 0.25) + 500;
        double amp = envelope(t, 0.02, 0.2, 0.6, 0.35, 0.08);
        rumble_phase += (70 + 30 * t) / RATE;
        rumble_phase -= std::floor(rumble_phase);
        double v = filter.step(noise.next(), cutoff, 0.9).low + 0.35 * saw(rumble_phase, 70.0 / RATE);
        out[i] = static_cast<float>(v * amp);
    }
    return finished(out);
}

Mono explosion_sound() {
    const double seconds = 1.7;
    Mono out(samples_for(seconds));
    Noise noise(6);
    Filter filter;
    double sub_phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        // The cutoff starts at 5200 Hz and sinks towards 200, so the blast turns from a bright
        // crash into a dull roar.
        double cutoff = 200 + 5000 * std::exp(-t / 0.12);
        double body = filter.step(noise.next(), cutoff, 0.7).low * std::exp(-t / 0.45);
        // The crack falls in a straight line to zero at 30 ms, so it stops without a step. Until
        // then each sample takes two noise values, one for the body and one for the crack.
        double crack = t < 0.03 ? noise.next() * (1 - t / 0.03) : 0;
        sub_phase += (35 + 50 * std::exp(-t / 0.1)) / RATE;
        double sub = std::sin(2 * M_PI * sub_phase) * std::exp(-t / 0.35);
        // The three layers can add up to more than 1, and the tanh rounds those peaks off instead
        // of cutting them.
        out[i] = static_cast<float>(std::tanh(1.5 * (body * 1.6 + crack * 0.8 + sub)));
    }
    return finished(out);
}

Mono scream_sound() {
    static const double AH[3] = {780, 1180, 2700};
    // The pitch climbs from 320 Hz to 695 at 0.25 s, where the falling branch starts at the same
    // 695, so there is no jump. It ends near 209 Hz.
    Mono out = voice(
        1.0, [](double t) { return t < 0.25 ? 320 + 1500 * t : 695 * std::exp(-(t - 0.25) * 1.6); }, AH, 0.15, 1.2, 7);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(envelope(i / double(RATE), 0.03, 0.5, 0.7, 0.75, 0.1));
    return finished(out);
}

Mono chilli_turn_sound() {
    // A yelp that jumps up, then the sizzle of a burnt tongue.
    static const double OW[3] = {500, 900, 2400};
    Mono out = voice(0.45, [](double t) { return 220 + 900 * t; }, OW, 0.1, 2.5, 8);
    for (size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(envelope(i / double(RATE), 0.02, 0.3, 0.6, 0.32, 0.05));
    Mono sizzle = noise_burst(0.6, 6000, 3500, 0.25, 0.8, 9);
    // The product of the two sines moves the gain between 0.2 and 1, which gives an uneven
    // crackle. It counts samples, not seconds, so its speed depends on RATE.
    for (size_t i = 0; i < sizzle.size(); ++i) sizzle[i] *= static_cast<float>(0.6 + 0.4 * std::sin(i * 0.013) * std::sin(i * 0.0021));
    // The sizzle enters at 0.3 s, under the last 0.15 s of the yelp.
    mix_into(out, sizzle, samples_for(0.3), 0.8);
    return finished(out);
}

Mono chilli_eat_sound() {
    // Three crunches, then a pleased, low hum that rises.
    Mono out;
    // Crunches of 70 ms start at 0, 0.13 and 0.26 s, each with its own seed so that they differ.
    // The last ends at 0.33 s, before the hum enters at 0.42.
    for (int n = 0; n < 3; ++n) mix_into(out, noise_burst(0.07, 2500, 900, 0.02, 1.3, 10 + n), samples_for(0.13 * n), 1.0);
    static const double MM[3] = {260, 1000, 2200};
    Mono hum = voice(0.6, [](double t) { return 120 + 60 * t; }, MM, 0.05, 1.5, 14);
    for (size_t i = 0; i < hum.size(); ++i) hum[i] *= static_cast<float>(envelope(i / double(RATE), 0.08, 0.3, 0.8, 0.45, 0.08));
    mix_into(out, hum, samples_for(0.42), 0.9);
    return finished(out);
}

}  // namespace snd
