// Fuzz target: the Ogg checks and the bounded decoding on fuzzer bytes, written to a file as sounds are read.
//
// A sound taken must be what the checks promise (1 or 2 channels, a rate and
// a length within their bounds), decoded and read as silence alike; a file
// refused must say why. Whatever the bytes, nothing is written outside the
// sample.
#include <allegro.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/input_file.h"
#include "media/ogg_reader.h"

namespace {

// Whether a sample taken is within the checks' bounds.
bool within_bounds(const SAMPLE* sample, const std::string& refusal)
{
    return refusal.empty() && sample->bits == 16 && sample->freq >= LOWEST_SOUND_RATE
           && sample->freq <= HIGHEST_SOUND_RATE && sample->len > 0
           && sample->len <= static_cast<unsigned long>(sample->freq) * 60 * LONGEST_SOUND_MINUTES;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
    if (!started)
        std::abort();
    const char* file = input_file("sound.ogg", data, size);
    std::string decoded_refusal;
    std::string silence_refusal;
    SAMPLE* decoded = read_ogg(file, decoded_refusal);
    SAMPLE* silence = read_ogg_silence(file, silence_refusal);
    if ((decoded == nullptr && decoded_refusal.empty()) || (silence == nullptr && silence_refusal.empty()))
        __builtin_trap();  // a file that is there refused without a word
    if ((decoded && !within_bounds(decoded, decoded_refusal)) || (silence && !within_bounds(silence, silence_refusal)))
        __builtin_trap();  // a sample beyond what the checks promise
    if (decoded && (!silence || silence->len != decoded->len || silence->freq != decoded->freq
                    || silence->stereo != decoded->stereo))
        __builtin_trap();  // the decoded sound and its headers' silence disagree
    if (decoded)
        destroy_sample(decoded);
    if (silence)
        destroy_sample(silence);
    return 0;
}
