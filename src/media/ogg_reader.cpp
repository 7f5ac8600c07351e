// Ogg reading: a sound file's headers checked before anything is decoded, and its decoding bounded.
#include "media/ogg_reader.h"

#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/refused_file.h"

namespace {

constexpr int SAMPLE_BYTES = 2;  // 16 bits, as the mixer takes them
constexpr int UNSIGNED_SAMPLES = 0;
constexpr int HOST_BIG_ENDIAN = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
constexpr int LARGEST_READ = 1 << 20;

// What the headers of a checked file promise.
struct SoundShape {
    int channels;
    int rate;
    int frames;
};

// Why the opened `ogg` is not a sound the game plays; empty when it is.
std::string refusal_of(OggVorbis_File& ogg, SoundShape& shape)
{
    const long streams = ov_streams(&ogg);
    if (streams != 1)
        return std::to_string(streams) + " streams chained, not one";
    const vorbis_info* info = ov_info(&ogg, 0);
    if (info == nullptr)
        return "no stream";
    if (info->channels < 1 || info->channels > 2)
        return std::to_string(info->channels) + " channels, not 1 or 2";
    if (info->rate < LOWEST_SOUND_RATE || info->rate > HIGHEST_SOUND_RATE)
        return "a rate of " + std::to_string(info->rate) + " frames a second, not " + std::to_string(LOWEST_SOUND_RATE) + " to "
               + std::to_string(HIGHEST_SOUND_RATE);
    const ogg_int64_t frames = ov_pcm_total(&ogg, -1);
    if (frames <= 0 || frames > static_cast<ogg_int64_t>(info->rate) * 60 * LONGEST_SOUND_MINUTES)
        return "a length of " + std::to_string(frames) + " frames, not 1 up to "
               + std::to_string(LONGEST_SOUND_MINUTES) + " minutes";
    shape = {info->channels, static_cast<int>(info->rate), static_cast<int>(frames)};
    return "";
}

// Opens `file` for the decoder and checks its headers; false, with the
// refusal (empty for a missing file), when it is not a sound the game plays.
bool open_checked(const char* file, OggVorbis_File& ogg, SoundShape& shape, std::string& refusal)
{
    struct stat status = {};
    const int opened = open_data_file(file, status, refusal);
    if (opened < 0)
        return false;
    FILE* stream = fdopen(opened, "rb");
    if (stream == nullptr) {
        refusal = std::string("cannot be read: ") + std::strerror(errno);
        close(opened);
        return false;
    }
    if (ov_open_callbacks(stream, &ogg, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        refusal = "not an Ogg Vorbis sound";
        std::fclose(stream);
        return false;
    }
    refusal = refusal_of(ogg, shape);
    if (refusal.empty())
        return true;
    ov_clear(&ogg);  // closes the file too
    return false;
}

// Decodes the rest of `ogg` into `sample`, never past its end; the refusal
// when the stream is damaged or holds more or fewer frames than promised.
std::string decode_into(OggVorbis_File& ogg, SAMPLE* sample, const SoundShape& shape)
{
    const size_t frame_bytes = static_cast<size_t>(shape.channels) * SAMPLE_BYTES;
    const size_t all = static_cast<size_t>(shape.frames) * frame_bytes;
    auto* into = static_cast<char*>(sample->data);
    size_t done = 0;
    int section = 0;
    for (;;) {
        char beyond[4096];  // where a stream longer than promised would go on
        const bool full = done == all;
        const size_t asked = full ? sizeof beyond : std::min<size_t>(all - done, LARGEST_READ);
        const long got = ov_read(&ogg, full ? beyond : into + done, static_cast<int>(asked), HOST_BIG_ENDIAN,
                                 SAMPLE_BYTES, UNSIGNED_SAMPLES, &section);
        if (got == 0)
            break;
        if (got < 0)
            return "damaged after " + std::to_string(done / frame_bytes) + " frames";
        if (full)
            return "more frames than the " + std::to_string(shape.frames) + " its length says";
        done += static_cast<size_t>(got);
    }
    if (done < all)
        return std::to_string(done / frame_bytes) + " frames of the " + std::to_string(shape.frames)
               + " its length says";
    return "";
}

}  // namespace

SAMPLE* read_ogg(const char* file, std::string& refusal)
{
    OggVorbis_File ogg;
    SoundShape shape = {};
    if (!open_checked(file, ogg, shape, refusal))
        return nullptr;
    SAMPLE* sample = create_sample(8 * SAMPLE_BYTES, shape.channels > 1, shape.rate, shape.frames);
    refusal = sample ? decode_into(ogg, sample, shape) : "too long for the memory left";
    ov_clear(&ogg);
    if (sample && !refusal.empty()) {
        destroy_sample(sample);
        sample = nullptr;
    }
    return sample;
}

SAMPLE* read_ogg_silence(const char* file, std::string& refusal)
{
    OggVorbis_File ogg;
    SoundShape shape = {};
    if (!open_checked(file, ogg, shape, refusal))
        return nullptr;
    ov_clear(&ogg);
    SAMPLE* sample = create_sample(8 * SAMPLE_BYTES, shape.channels > 1, shape.rate, shape.frames);
    void* silence = sample ? std::calloc(static_cast<size_t>(shape.frames) * shape.channels, SAMPLE_BYTES) : nullptr;
    if (!silence) {
        if (sample)
            destroy_sample(sample);
        refusal = "too long for the memory left";
        return nullptr;
    }
    std::free(sample->data);
    sample->data = silence;
    return sample;
}
