// Ogg reading: a sound file's headers checked before anything is decoded, and its decoding bounded.
//
// No sound file reaches a decoder that trusts it: a damaged header can claim
// a negative or enormous length, hundreds of channels or no rate at all, and
// a decoder that sizes its memory by the header and writes what the stream
// holds writes outside it. Here the headers are checked first and the
// decoding never writes past the sample made for them.
#pragma once

#include <string>

struct SAMPLE;

// Longer than any piece the game could play: its longest music lasts 38 s.
constexpr int LONGEST_SOUND_MINUTES = 10;
constexpr long LOWEST_SOUND_RATE = 8000;
constexpr long HIGHEST_SOUND_RATE = 192000;

// The sound of `file` decoded whole, when it is one Ogg Vorbis stream of 1
// or 2 channels, 8,000 to 192,000 frames a second, from one frame up to
// LONGEST_SOUND_MINUTES long, and holds exactly the frames its pages'
// positions give: 16-bit unsigned samples, stereo for 2 channels, at the
// file's rate, the library's default priority and its loop the whole
// sound, as the library's own Ogg decoder lays them out. Null for anything
// else, with `refusal` saying why in a few words, or left empty when there
// is no such file.
SAMPLE* read_ogg(const char* file, std::string& refusal);

// Silence of the length, rate and channels of `file`, with the same checks
// of its headers but nothing decoded: for a run never heard that must time
// its voices as the game does. Its memory comes from calloc: the large ones
// are never touched, so they cost no time.
SAMPLE* read_ogg_silence(const char* file, std::string& refusal);
