// Tests of the sound rules: the music's stop order, free voices and the music upkeep.
#include <allegro.h>
#include <logg.h>

#include <cstring>

#include "core/game_state.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/headless.h"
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

TEST_F(GameTest, EveryPlayIsFullVolumeAtItsOwnRateWithoutLoop)
{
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
    Sound missing = {"nothing.ogg", nullptr};
    EXPECT_EQ(play_sound(missing, PAN_CENTRE), -1);
    EXPECT_EQ(plays_of("nothing.ogg"), 1);  // asked for, though nothing could sound
}

// Two threads share the decoding: each sample must still be its own file's.
TEST_F(GameTest, EverySoundIsDecodedIntoItsOwnCatalogueEntry)
{
    load_sounds();
    for (const Sound* sound : sound_catalogue) {
        SAMPLE* alone = logg_load(sound->file);
        ASSERT_EQ(sound->sample == nullptr, alone == nullptr) << sound->file;
        if (!alone)
            continue;
        EXPECT_EQ(sound->sample->len, alone->len) << sound->file;
        EXPECT_EQ(sound->sample->freq, alone->freq) << sound->file;
        EXPECT_EQ(sound->sample->bits, alone->bits) << sound->file;
        EXPECT_EQ(sound->sample->stereo, alone->stereo) << sound->file;
        const size_t bytes = static_cast<size_t>(alone->len) * (alone->bits / 8) * (alone->stereo ? 2 : 1);
        EXPECT_EQ(std::memcmp(sound->sample->data, alone->data, bytes), 0) << sound->file;
        destroy_sample(alone);
    }
}

}  // namespace
