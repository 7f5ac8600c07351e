// Tests of jumping and falling: the rise, the energy, exact landings, ceilings, the air and the night.
#include <allegro.h>

#include <algorithm>
#include <cstdlib>

#include "core/game_state.h"
#include "hero/jump.h"
#include "media/sounds.h"
#include "support/hero_fixture.h"
#include "world/dig.h"
#include "world/tile_map.h"

namespace {

using JumpTest = HeroTest;

// Plays frames until the hero stands still on the ground again (at most
// `limit`); returns the highest point reached (smallest world y).
int32_t play_until_landed(int limit, std::initializer_list<int> keys = {})
{
    int32_t highest = world_y();
    for (int n = 0; n < limit; ++n) {
        play_passes(1, keys);
        highest = std::min(highest, world_y());
        if (game.jump_frames == 0 && game.fall_counter == 0 && hero_supported())
            break;
    }
    return highest;
}

TEST_F(JumpTest, OneFrameOfUpLiftsTheHeroFifteenPixelsAndHeLandsWhereHeStarted)
{
    play_passes(1, {KEY_UP});
    EXPECT_EQ(world_y(), STANDING_Y - 1);
    EXPECT_EQ(game.fall_counter, -10);
    EXPECT_EQ(game.jump_frames, 15);
    EXPECT_EQ(game.hero_jumping, FLAG_SET);
    EXPECT_EQ(game.jump_energy, 2048 - 16);  // a rising frame refills nothing
    play_passes(14);
    EXPECT_EQ(world_y(), STANDING_Y - 15);
    EXPECT_EQ(game.hero_jumping, FLAG_SET);
    play_passes(1);  // the jump ends: no motion, the counter cleared
    EXPECT_EQ(world_y(), STANDING_Y - 15);
    EXPECT_EQ(game.jump_frames, 0);
    EXPECT_EQ(game.fall_counter, 0);
    EXPECT_EQ(game.hero_jumping, FLAG_CLEAR);
    EXPECT_EQ(play_until_landed(100), STANDING_Y - 15);
    EXPECT_EQ(world_y(), STANDING_Y);
}

TEST_F(JumpTest, UpHeldFromFullEnergyRises274PixelsOver142Frames)
{
    int rising_frames = 0;
    int32_t before = world_y();
    for (int n = 0; n < 150; ++n) {
        play_passes(1, {KEY_UP});
        if (world_y() < before)
            ++rising_frames;
        ASSERT_LE(world_y(), before) << "frame " << n + 1;
        before = world_y();
        if (n + 1 == 10) {
            EXPECT_EQ(world_y(), STANDING_Y - 10);  // 1 pixel a frame, then 2
        }
        if (n + 1 == 128) {
            EXPECT_EQ(game.jump_energy, 0);  // 128 granted tests paid for
        }
    }
    EXPECT_EQ(rising_frames, 142);
    EXPECT_EQ(world_y(), STANDING_Y - 274);
    EXPECT_EQ(game.fall_counter, 7);  // hanging, 7 frames after the jump ended
    EXPECT_EQ(game.jump_energy, 8 * 2);
    EXPECT_EQ(play_until_landed(400), STANDING_Y - 274);
    EXPECT_EQ(world_y(), STANDING_Y);
}

TEST_F(JumpTest, AJumpFromTheGroundNeedsNoEnergyButKeepingItGoingDoes)
{
    game.jump_energy = 0;
    play_passes(15, {KEY_UP});
    EXPECT_EQ(world_y(), STANDING_Y - 15);
    EXPECT_EQ(game.fall_counter, FIRST_IMPULSE);  // never re-armed
    EXPECT_EQ(play_until_landed(100), STANDING_Y - 15);
    // Standing on an item counts as support.
    cell_at(START_COLUMN, GROUND_ROW - 1) = CODE_CHILLI;
    place_hero(START_X, STANDING_Y - TILE_SIZE);
    game.jump_energy = 2048;
    play_passes(1, {KEY_UP});
    EXPECT_EQ(game.jump_frames, 15);
}

TEST_F(JumpTest, TheFallLandsExactlyOnTheFirstOccupiedCellUnderTheCentre)
{
    // A chilli in row 20 of his column is the first thing under him; the
    // column beside it (under his frame but not his centre) does not count.
    cell_at(START_COLUMN, 20) = CODE_CHILLI;
    cell_at(START_COLUMN - 1, 18) = EARTH;
    for (int32_t height : {1, 9, 10, 57, 133, 400}) {
        place_hero(START_X, 20 * TILE_SIZE - HERO_SIZE - height);
        game.fall_counter = 0;
        int frames = 0;
        while (!(game.fall_counter == 0 && hero_supported()) && frames < 300) {
            apply_gravity();
            ++frames;
            ASSERT_LE(world_y(), 20 * TILE_SIZE - HERO_SIZE) << "height " << height;
        }
        EXPECT_EQ(world_y(), 20 * TILE_SIZE - HERO_SIZE) << "height " << height;
    }
    // Nine frames of hanging, then a tenth of the counter per frame, from high
    // above the map's top down to 8 pixels a frame.
    cell_at(START_COLUMN, 20) = CODE_EMPTY;
    place_hero(START_X, -400);
    game.fall_counter = 0;
    for (int n = 0; n < 9; ++n)
        apply_gravity();
    EXPECT_EQ(world_y(), -400);
    EXPECT_EQ(game.fall_counter, 9);
    apply_gravity();
    EXPECT_EQ(world_y(), -399);
    for (int n = 0; n < 150; ++n)
        apply_gravity();
    EXPECT_EQ(game.fall_counter, FALLING_CAP);
    const int32_t y = world_y();
    apply_gravity();
    EXPECT_EQ(world_y(), y + 8);
}

TEST_F(JumpTest, AJumpOnTheFrameAfterALandingKeepsTheFallsCounter)
{
    place_hero(START_X, STANDING_Y - 100);
    while (world_y() != STANDING_Y)
        play_passes(1);
    const int32_t landing_counter = game.fall_counter;
    ASSERT_GE(landing_counter, 10);  // still the fall's value on the landing frame
    play_passes(1, {KEY_UP});
    EXPECT_EQ(game.fall_counter, landing_counter - 1);
    EXPECT_EQ(world_y(), STANDING_Y - (landing_counter - 1) / 10);
    // Held on, the counter falls by one a frame down to 0, where a new jump
    // starts at -10 and goes on to -20; he rises a tenth of it a frame.
    int32_t expected = landing_counter - 1;
    for (int n = 0; n < landing_counter + 15; ++n) {
        expected = expected == 0 ? FIRST_IMPULSE : std::max(expected - 1, STRONGEST_IMPULSE);
        const int32_t before = world_y();
        play_passes(1, {KEY_UP});
        ASSERT_EQ(game.fall_counter, expected) << "frame " << n + 2;
        ASSERT_EQ(before - world_y(), std::abs(expected / 10));
    }
    EXPECT_EQ(game.fall_counter, STRONGEST_IMPULSE);
}

TEST_F(JumpTest, HeldUnderACeilingTheHeroEndsUpTo22PixelsInsideItAndFallsBack)
{
    fill_row(17, 0, MAP_COLUMNS - 1, EARTH);  // world y 544..575
    int32_t highest = world_y();
    for (int n = 0; n < 150; ++n) {
        play_passes(1, {KEY_UP});
        highest = std::min(highest, world_y());
    }
    EXPECT_EQ(18 * TILE_SIZE - highest, 22);
    EXPECT_EQ(game.jump_frames, 0);
    play_until_landed(200);
    EXPECT_EQ(world_y(), STANDING_Y);
}

TEST_F(JumpTest, AnythingOverheadRefusesTheJumpAndAboveTheMapIsOpenAir)
{
    cell_at(START_COLUMN, GROUND_ROW - 2) = CODE_BOMB;  // the cell 8 pixels above his head
    play_passes(1, {KEY_UP});
    EXPECT_EQ(game.jump_frames, 0);
    EXPECT_EQ(game.jump_energy, 2048);
    EXPECT_EQ(plays_of("jumpbig.ogg"), 0);

    // High above the world's top, in the middle of a held jump, nothing is overhead.
    game.camera_y = 0;
    place_hero(START_X, -300);
    game.jump_frames = 5;
    game.fall_counter = -20;
    EXPECT_TRUE(try_jump());
    place_hero(START_X, 0);  // his head probe is 8 pixels above the map's top edge
    EXPECT_TRUE(try_jump());
}

TEST_F(JumpTest, UpInTheAirIsRefusedOnceTheJumpHasEnded)
{
    for (int32_t counter : {0, 5, 30}) {
        place_hero(START_X, STANDING_Y - 200);
        game.fall_counter = counter;
        game.jump_frames = 0;
        game.jump_energy = 2048;
        EXPECT_FALSE(try_jump());
        play_passes(1, {KEY_UP});
        EXPECT_EQ(game.jump_frames, 0);
        EXPECT_EQ(game.fall_counter, counter + 1);
        EXPECT_EQ(game.jump_energy, 2048);
    }
    EXPECT_EQ(plays_of("jumpbig.ogg"), 0);
}

TEST_F(JumpTest, ASleepingHeroStillFallsIntoAHoleAndCannotJump)
{
    game.is_night = FLAG_SET;
    game.day_clock = 4000;
    game.hero_pose = POSE_ASLEEP;
    cell_at(START_COLUMN, GROUND_ROW) = CODE_EMPTY;
    cell_at(START_COLUMN, GROUND_ROW + 1) = CODE_EMPTY;  // a hole two cells deep
    play_passes(1, {KEY_UP});
    EXPECT_EQ(game.jump_frames, 0);
    play_passes(200);
    EXPECT_EQ(world_y(), STANDING_Y + 2 * TILE_SIZE);
    EXPECT_EQ(game.hero_pose, POSE_ASLEEP);
}

TEST_F(JumpTest, TheJumpSoundIsNotRestartedWhileItStillPlays)
{
    // A sample of 20 ticks stands in for the jump sound.
    SAMPLE* sample = create_sample(8, 0, 600, 200);
    SAMPLE* const kept = jump_sound.sample;
    jump_sound.sample = sample;
    play_passes(30, {KEY_UP});
    jump_sound.sample = kept;
    destroy_sample(sample);
    // Granted on frames 1 to 30: played on frames 1 and 21 only.
    EXPECT_EQ(plays_of("jumpbig.ogg", 128), 2);
}

// The jump of the last pass has finished; its voice number is free. A dig
// stroke earlier in this pass (walking into the wall on his right comes
// before the jump key) starts on the lowest free voice, that very number,
// so the voice the jump would test is sounding again and the jump is not
// started. Without the stroke the jump starts on that number.
TEST_F(JumpTest, ADigEarlierInThePassTakesTheFinishedJumpsVoiceAndTheJumpIsNotStarted)
{
    SAMPLE* const sample = create_sample(8, 0, 600, 200);
    SAMPLE* const kept_dig = dig_sound.sample;
    SAMPLE* const kept_jump = jump_sound.sample;
    SAMPLE* const kept_music = day_music.sample;
    dig_sound.sample = sample;
    jump_sound.sample = sample;
    day_music.sample = nullptr;  // the day's music, loaded or not, takes no voice
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "a stroke first" : "no stroke");
        SetUp();
        // Close to the next column: pushed against it, and striking it.
        place_hero(START_X + 24, STANDING_Y);
        cell_at(START_COLUMN + 1, GROUND_ROW - 1) = wall ? EARTH : CODE_EMPTY;
        dig_right_counter = 7;  // the next call that finds the wall strikes
        game.jump_voice = 0;
        ASSERT_TRUE(voice_free(0));
        play_passes(1, {KEY_RIGHT, KEY_UP});
        EXPECT_EQ(game.jump_frames, JUMP_LENGTH - 1);  // granted either way, and risen once
        EXPECT_EQ(plays_of("dig.ogg", PAN_RIGHT), wall ? 1 : 0);
        EXPECT_EQ(plays_of("jumpbig.ogg"), wall ? 0 : 1);
        EXPECT_EQ(game.jump_voice, 0);
        EXPECT_FALSE(voice_free(0));
    }
    dig_sound.sample = kept_dig;
    jump_sound.sample = kept_jump;
    day_music.sample = kept_music;
    destroy_sample(sample);
}

TEST_F(JumpTest, EnergyRefillsTwoAFrameExceptWhileRising)
{
    game.jump_energy = 100;
    play_passes(10);
    EXPECT_EQ(game.jump_energy, 120);
    game.jump_energy = 2047;
    play_passes(1);
    EXPECT_EQ(game.jump_energy, 2048);
    game.jump_energy = 10;
    play_passes(1, {KEY_UP});
    EXPECT_EQ(game.jump_energy, 0);
}

TEST_F(JumpTest, TheLowestScreenPositionHoldsTheHeroUpUntilTheCameraFollows)
{
    game.camera_y = 100;
    place_hero(START_X, 100 + HERO_MAX_Y);  // far above the ground, at the screen's bottom
    game.fall_counter = 50;
    apply_gravity();
    EXPECT_EQ(game.hero_y, HERO_MAX_Y);
    EXPECT_EQ(game.fall_counter, 0);
    EXPECT_TRUE(try_jump());
}

}  // namespace
