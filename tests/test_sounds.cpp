// Tests of the sound rules: the music's stop order, free voices, the music upkeep, the player's volumes and the mix's headroom.
#include <allegro.h>
#include <logg.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/voices.h"
#include "play/play.h"
#include "support/game_fixture.h"

namespace {

TEST_F(GameTest, StopAllMusicStopsTheFourPiecesInItsOrderAndIsHarmlessTwice)
{
    stop_all_music();
    stop_all_music();
    const char* order[] = {"intromuzak.ogg", "nighttimemuzak.ogg", "muzak.ogg", "successworld1muzak.ogg"};
    ASSERT_EQ(sound_log_count, 8);
    for (int e = 0; e < 8; ++e) {
        EXPECT_TRUE(sound_log[e].stop);
        EXPECT_STREQ(sound_log[e].file, order[e % 4]);
    }
}

// The player's volumes act in the mixer alone: the log, and so the replay
// driver's output, keeps what the game asks for.
TEST_F(GameTest, EveryPlayIsFullVolumeAtItsOwnRateWithoutLoopWhateverThePlayersVolumes)
{
    set_sound_volumes(30, 0);
    play_sound(dig_sound, PAN_LEFT);
    play_sound(zombie_growls[11], PAN_CENTRE);
    ASSERT_EQ(sound_log_count, 2);
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(sound_log[e].volume, 255);
        EXPECT_EQ(sound_log[e].frequency, 1000);
        EXPECT_EQ(sound_log[e].loop, 0);
    }
    EXPECT_EQ(sound_log[0].pan, 64);
    EXPECT_STREQ(sound_log[1].file, "zombiesound11.ogg");
}

// A volume over 100 would take the mix past the bound its levels keep.
TEST_F(GameTest, TheVolumesStayBetweenSilenceAndFullAndAResetMakesThemFull)
{
    set_sound_volumes(150, -5);
    EXPECT_EQ(music_volume(), 100);
    EXPECT_EQ(effects_volume(), 0);
    set_sound_volumes(40, 70);
    EXPECT_EQ(music_volume(), 40);
    EXPECT_EQ(effects_volume(), 70);
    reset_sounds();
    EXPECT_EQ(music_volume(), 100);
    EXPECT_EQ(effects_volume(), 100);
}

// A change of one kind's loudness is heard at once on every voice of that
// kind and on none of the other's; a voice started later starts at it.
TEST_F(GameTest, EachVolumeActsOnItsOwnKindOfVoiceAlone)
{
    load_sounds_once();
    const int music = play_sound(day_music, PAN_CENTRE);
    const int effect = play_sound(dig_sound, PAN_LEFT);
    ASSERT_GE(music, 0);
    ASSERT_GE(effect, 0);
    const struct {
        int music_percent, effects_percent;
    } steps[] = {{40, 100}, {40, 20}, {100, 20}, {0, 70}};
    for (const auto& step : steps) {
        set_sound_volumes(step.music_percent, step.effects_percent);
        SCOPED_TRACE(std::to_string(step.music_percent) + "% music, " + std::to_string(step.effects_percent) + "% effects");
        EXPECT_EQ(voice_volume(music), MOST_VOLUME * step.music_percent / 100);
        EXPECT_EQ(voice_volume(effect), MOST_VOLUME * step.effects_percent / 100);
        const int later = play_sound(jump_sound, PAN_CENTRE);
        EXPECT_EQ(voice_volume(later), MOST_VOLUME * step.effects_percent / 100);
        stop_voices_of(jump_sound.sample);
    }
}

// The title's speech is an effect: the effects' loudness is its own, and a
// change of the music's leaves it as it was.
TEST_F(GameTest, TheTitlesSpeechSoundsAtTheEffectsVolume)
{
    load_sounds_once();
    set_sound_volumes(100, 40);
    const int speech = play_sound(intro_speech, PAN_CENTRE);
    ASSERT_GE(speech, 0);
    EXPECT_EQ(voice_volume(speech), MOST_VOLUME * 40 / 100);
    set_sound_volumes(10, 40);
    EXPECT_EQ(voice_volume(speech), MOST_VOLUME * 40 / 100);
    set_sound_volumes(10, 80);
    EXPECT_EQ(voice_volume(speech), MOST_VOLUME * 80 / 100);
}

TEST_F(GameTest, TheCatalogueIsInLoadOrder)
{
    EXPECT_STREQ(sound_catalogue[0]->file, "muzak.ogg");
    EXPECT_STREQ(sound_catalogue[4]->file, "introspeech.ogg");
    EXPECT_STREQ(sound_catalogue[15]->file, "zombiechilliyum.ogg");
    EXPECT_STREQ(sound_catalogue[16]->file, "zombiesound0.ogg");
    EXPECT_STREQ(sound_catalogue[27]->file, "zombiesound11.ogg");
    EXPECT_STREQ(sound_catalogue[28]->file, "mario.ogg");
}

// A sample of a tenth of a second holds its voice for six ticks.
class MusicVoiceTest : public GameTest {
protected:
    SAMPLE* short_piece = nullptr;
    SAMPLE* saved = nullptr;
    void SetUp() override
    {
        GameTest::SetUp();
        short_piece = create_sample(16, FALSE, 22050, 2205);
        saved = day_music.sample;
        day_music.sample = short_piece;
    }
    void TearDown() override
    {
        stop_all_music();
        day_music.sample = saved;
        destroy_sample(short_piece);
    }
};

TEST_F(MusicVoiceTest, MusicThatHasEndedStartsAgainOnTheNextUpkeep)
{
    update_music();
    const int voice = game.music_voice;
    ASSERT_GE(voice, 0);
    EXPECT_FALSE(voice_free(voice));
    for (int tick = 0; tick < 5; ++tick) {
        advance_virtual_tick();
        update_music();
    }
    EXPECT_EQ(plays_of("muzak.ogg"), 1);
    advance_virtual_tick();
    EXPECT_TRUE(voice_free(voice));
    update_music();
    EXPECT_EQ(plays_of("muzak.ogg"), 2);
}

TEST_F(MusicVoiceTest, StoppingTheMusicFreesItsVoice)
{
    update_music();
    stop_all_music();
    EXPECT_TRUE(voice_free(game.music_voice));
    update_music();
    EXPECT_EQ(plays_of("muzak.ogg"), 2);
}

TEST_F(GameTest, AVoiceBelowZeroIsFreeAndAMissingSoundIsNeverPlayed)
{
    EXPECT_TRUE(voice_free(-1));
    EXPECT_TRUE(voice_free(-7));
    Sound missing = {"nothing.ogg", nullptr, SOUND_CENTRED};
    EXPECT_EQ(play_sound(missing, PAN_CENTRE), -1);
    EXPECT_EQ(plays_of("nothing.ogg"), 1);  // asked for, though nothing could sound
}

// Two threads share the decoding: each sample must still be its own file's,
// and the game's own decoding gives what the library's decoder gives.
TEST_F(GameTest, EverySoundIsDecodedIntoItsOwnCatalogueEntry)
{
    load_sounds();
    for (const Sound* sound : sound_catalogue) {
        SAMPLE* alone = logg_load(sound->file);
        ASSERT_EQ(sound->sample == nullptr, alone == nullptr) << sound->file;
        if (!alone)
            continue;
        EXPECT_EQ(sound->sample.load()->len, alone->len) << sound->file;
        EXPECT_EQ(sound->sample.load()->freq, alone->freq) << sound->file;
        EXPECT_EQ(sound->sample.load()->bits, alone->bits) << sound->file;
        EXPECT_EQ(sound->sample.load()->stereo, alone->stereo) << sound->file;
        EXPECT_EQ(sound->sample.load()->loop_start, alone->loop_start) << sound->file;
        EXPECT_EQ(sound->sample.load()->loop_end, alone->loop_end) << sound->file;
        const size_t bytes = static_cast<size_t>(alone->len) * (alone->bits / 8) * (alone->stereo ? 2 : 1);
        EXPECT_EQ(std::memcmp(sound->sample.load()->data, alone->data, bytes), 0) << sound->file;
        destroy_sample(alone);
    }
}

// The replay driver's sounds: each as long, as fast and in as many channels
// as its decoded self, so every voice ends on the same frame, and silent.
// Where a file is missing or is no Ogg file, the sound stays null.
TEST_F(GameTest, EverySilentSoundIsAsLongAsItsDecodedSelf)
{
    load_sounds_once();
    SAMPLE* decoded[SOUND_COUNT];
    for (int s = 0; s < SOUND_COUNT; ++s)
        decoded[s] = sound_catalogue[s]->sample;
    load_silent_sounds();
    for (int s = 0; s < SOUND_COUNT; ++s) {
        const SAMPLE* silent = sound_catalogue[s]->sample;
        const char* file = sound_catalogue[s]->file;
        ASSERT_NE(decoded[s], nullptr) << file;
        ASSERT_NE(silent, nullptr) << file;
        EXPECT_EQ(silent->len, decoded[s]->len) << file;
        EXPECT_EQ(silent->loop_end, decoded[s]->loop_end) << file;
        EXPECT_EQ(silent->freq, decoded[s]->freq) << file;
        EXPECT_EQ(silent->bits, decoded[s]->bits) << file;
        EXPECT_EQ(silent->stereo, decoded[s]->stereo) << file;
        EXPECT_EQ(silent->priority, decoded[s]->priority) << file;
        const short* samples = static_cast<const short*>(silent->data);
        const size_t count = static_cast<size_t>(silent->len) * (silent->stereo ? 2 : 1);
        EXPECT_TRUE(std::all_of(samples, samples + count, [](short v) { return v == 0; })) << file;
    }

    char folder[] = "/tmp/duskdigger-sounds.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string not_ogg = std::string(folder) + "/" + day_music.file;
    FILE* file = std::fopen(not_ogg.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("OggS, or so it says\n", file);
    std::fclose(file);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    for (Sound* sound : sound_catalogue)
        destroy_sample(sound->sample);
    load_silent_sounds();
    EXPECT_EQ(chdir(here), 0);
    std::remove(not_ogg.c_str());
    rmdir(folder);
    for (int s = 0; s < SOUND_COUNT; ++s) {
        EXPECT_EQ(sound_catalogue[s]->sample, nullptr) << sound_catalogue[s]->file;
        sound_catalogue[s]->sample = decoded[s];
    }
}

TEST_F(GameTest, OnlyAPlacedSoundIsHeardOffCentre)
{
    const struct {
        const Sound& sound;
        int asked_pan;
        int heard_pan;
    } cases[] = {
        {dig_sound, PAN_LEFT, PAN_LEFT},
        {dig_sound, PAN_RIGHT, PAN_RIGHT},
        {dig_sound, PAN_CENTRE, PAN_CENTRE},
        {explosion_sound, PAN_LEFT, PAN_CENTRE},
        {night_music, PAN_RIGHT, PAN_CENTRE},
    };
    for (const auto& c : cases) {
        clear_sound_log();
        play_sound(c.sound, c.asked_pan);
        ASSERT_EQ(sound_log_count, 1);
        EXPECT_EQ(sound_log[0].pan, c.heard_pan) << c.sound.file << " asked at " << c.asked_pan;
    }
}

// The largest distance from silence of any sample of `sample`, as a share of full scale.
double peak_of(const SAMPLE* sample)
{
    const auto* data = static_cast<const unsigned short*>(sample->data);
    const long values = static_cast<long>(sample->len) * (sample->stereo ? 2 : 1);
    long peak = 0;
    for (long i = 0; i < values; ++i)
        peak = std::max(peak, std::labs(static_cast<long>(data[i]) - 0x8000));
    return peak / 32768.0;
}

// The loudest moment the mixer can make: each sound started at every place the
// game can ask for it, at the volume and pan the log says it is heard at, each
// voice at its peak on its louder side after the mixer's levels; then the
// MIXER_VOICES loudest voices, no sample on more than MOST_VOICES_PER_SAMPLE,
// sounding at once with their peaks aligned. Their sum stays below full scale,
// and not needlessly far below it: the quiet moments are as loud as it allows.
TEST_F(GameTest, TheLoudestVoicesThatCanSoundAtOnceStayBelowFullScale)
{
    load_sounds_once();
    struct Voice {
        const char* file;
        double peak;  // the voice's peak on its louder side, of full scale
    };
    Voice loudest[SOUND_COUNT];
    for (int s = 0; s < SOUND_COUNT; ++s) {
        const Sound& sound = *sound_catalogue[s];
        ASSERT_NE(sound.sample, nullptr) << sound.file;
        ASSERT_EQ(sound.sample.load()->bits, 16) << sound.file;
        loudest[s] = {sound.file, 0.0};
        for (int pan : {PAN_LEFT, PAN_CENTRE, PAN_RIGHT}) {
            clear_sound_log();
            play_sound(sound, pan);
            ASSERT_EQ(sound_log_count, 1);
            const double peak = peak_of(sound.sample) * voice_gain(sound_log[0].volume, sound_log[0].pan);
            loudest[s].peak = std::max(loudest[s].peak, peak);
        }
    }
    std::sort(loudest, loudest + SOUND_COUNT, [](const Voice& a, const Voice& b) { return a.peak > b.peak; });

    double sum = 0.0;
    int voices = 0;
    for (const Voice& voice : loudest)
        for (int copy = 0; copy < MOST_VOICES_PER_SAMPLE && voices < MIXER_VOICES; ++copy, ++voices)
            sum += voice.peak;
    ASSERT_EQ(voices, MIXER_VOICES);
    EXPECT_LT(sum, 1.0) << "the loudest voice, " << loudest[0].file << ", peaks at " << loudest[0].peak << " of full scale";
    constexpr double most_headroom = 0.891;  // 1 dB below full scale
    EXPECT_GT(sum, most_headroom) << "the output level leaves more headroom than the loudest mix needs";
}

}  // namespace
