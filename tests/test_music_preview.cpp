// Tests of the music's preview: the day music's first two bars, faded out, heard as music only when no music plays.
#include <allegro.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "media/music_preview.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/voices.h"
#include "support/game_fixture.h"

namespace {

constexpr int SILENCE = 0x8000;

int voices_sounding()
{
    int count = 0;
    for (int voice = 0; voice < VIRTUAL_VOICE_COUNT; ++voice)
        count += voice_in_use(voice) ? 1 : 0;
    return count;
}

int ticks_of(const SAMPLE* sample)
{
    return static_cast<int>(static_cast<long long>(sample->len) * 60 / sample->freq);
}

// Two bars of four beats at the day music's 120 a minute: four seconds, as
// the music begins, ending on silence without a step: the fade only ever
// brings a sample nearer silence than the music had it.
TEST_F(GameTest, ThePreviewIsTheDayMusicsFirstTwoBarsFadingOut)
{
    load_sounds_once();
    preview_music();
    const SAMPLE* const phrase = music_preview.sample.load();
    const SAMPLE* const music = day_music.sample.load();
    ASSERT_NE(phrase, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(phrase->freq, music->freq);
    EXPECT_EQ(phrase->stereo, music->stereo);
    EXPECT_EQ(phrase->bits, 16);
    ASSERT_EQ(phrase->len, static_cast<unsigned long>(music->freq) * 4);
    const int channels = music->stereo ? 2 : 1;
    const auto* heard = static_cast<const uint16_t*>(phrase->data);
    const auto* played = static_cast<const uint16_t*>(music->data);
    const size_t values = phrase->len * channels;
    const size_t last_beat = values - static_cast<size_t>(music->freq / 2) * channels;
    EXPECT_EQ(std::memcmp(heard, played, last_beat * sizeof(uint16_t)), 0) << "the bars as the music has them";
    int louder = 0;
    for (size_t at = last_beat; at < values; ++at)
        louder += std::abs(heard[at] - SILENCE) > std::abs(played[at] - SILENCE) ? 1 : 0;
    EXPECT_EQ(louder, 0) << "samples of the last beat louder than the music's";
    for (int channel = 0; channel < channels; ++channel)
        EXPECT_EQ(heard[values - channels + channel], SILENCE) << "channel " << channel;
    EXPECT_NE(std::memcmp(heard + last_beat, played + last_beat, (values - last_beat) * sizeof(uint16_t)), 0)
        << "no fade at all";
}

// While the title's music plays, a change is heard on it; once it has ended
// the phrase plays, at the music's volume, and a second press starts it again
// rather than sound it twice. It goes like any music when a screen or a game
// stops the music.
TEST_F(GameTest, ThePreviewPlaysAsMusicOnlyWhenNoMusicPlays)
{
    load_sounds_once();
    set_sound_volumes(30, 100);
    play_sound(intro_music, PAN_CENTRE);
    preview_music();
    EXPECT_EQ(plays_of(music_preview.file), 0) << "over the title's music";
    EXPECT_EQ(voices_sounding(), 1);

    stop_all_music();
    preview_music();
    ASSERT_EQ(plays_of(music_preview.file), 1);
    ASSERT_EQ(voices_sounding(), 1);
    int voice = 0;
    while (!voice_in_use(voice))
        ++voice;
    EXPECT_EQ(voice_volume(voice), MOST_VOLUME * 30 / 100);
    set_sound_volumes(70, 100);
    EXPECT_EQ(voice_volume(voice), MOST_VOLUME * 70 / 100);

    const int length = ticks_of(music_preview.sample.load());
    for (int tick = 0; tick < length / 2; ++tick)
        advance_virtual_tick();
    preview_music();
    EXPECT_EQ(plays_of(music_preview.file), 2);
    EXPECT_EQ(voices_sounding(), 1) << "the phrase sounding twice";
    for (int tick = 0; tick < length - 1; ++tick)
        advance_virtual_tick();
    EXPECT_EQ(voices_sounding(), 1) << "the second press's phrase cut short";
    advance_virtual_tick();
    EXPECT_EQ(voices_sounding(), 0) << "the phrase goes on past its length";

    preview_music();
    stop_all_music();
    EXPECT_EQ(voices_sounding(), 0) << "the phrase goes on after the music is stopped";
}

// Before the day music is decoded there is no phrase, and nothing plays.
TEST_F(GameTest, NoPreviewBeforeTheDayMusicIsDecoded)
{
    load_sounds_once();
    SAMPLE* const decoded = day_music.sample.exchange(nullptr);
    preview_music();
    EXPECT_EQ(plays_of(music_preview.file), 0);
    EXPECT_EQ(voices_sounding(), 0);
    day_music.sample.store(decoded);
    preview_music();
    EXPECT_EQ(plays_of(music_preview.file), 1);
}

}  // namespace
