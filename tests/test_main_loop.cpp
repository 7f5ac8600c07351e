// Tests of the per-frame loop's rules: ESC, F2, the death delay, the game's start and the first present.
#include <allegro.h>

#include "core/game_state.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/play.h"
#include "session/session.h"
#include "support/game_fixture.h"
#include "world/blasts.h"

namespace {

// Checks the rules of a pass of play by setting fields of the shared `game` state, running passes
// with chosen keys held and reading back what changed. Tests on this fixture begin in a freshly
// started game and go through run(), which pairs each play_pass() with one virtual tick, so frame
// counts here are exact numbers of passes. Tests on the plain GameTest call start_game() or
// update_music() themselves, because they look at what those calls do to the state they find.
class MainLoopTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        start_game();
    }

    // Runs `frames` passes with `scancode` held (0 for none); returns the
    // pass after which the game was over, or 0 if it still runs.
    int run(int frames, int scancode = 0, int second_scancode = 0)
    {
        // Counting from 1 leaves 0 free to mean that the game still runs.
        for (int n = 1; n <= frames; ++n) {
            // Keys are let go before each pass, so a key held by an earlier run() can't leak into
            // this one.
            release_all_keys();
            if (scancode)
                key[scancode] = 1;
            if (second_scancode)
                key[second_scancode] = 1;
            const bool running = play_pass();
            // The clock moves on even after the pass that ends the game, since the result is
            // looked at only afterwards.
            advance_virtual_tick();
            if (!running)
                return n;
        }
        release_all_keys();
        return 0;
    }
};

TEST_F(MainLoopTest, EscCountIsKeptAcrossReleaseAndActsOnTheEighthHeldFrame)
{
    // 3 held frames, then 10 without the key, then 4 held make 7, one short of the limit; the next
    // held frame is the eighth and ends the game, which also sets the count back to 0.
    EXPECT_EQ(run(3, KEY_ESC), 0);
    EXPECT_EQ(game.esc_hold_count, 3);
    EXPECT_EQ(run(10), 0);
    EXPECT_EQ(game.esc_hold_count, 3);
    EXPECT_EQ(run(4, KEY_ESC), 0);
    EXPECT_EQ(run(1, KEY_ESC), 1);
    EXPECT_EQ(game_end_cause, END_ESC);
    EXPECT_EQ(game.esc_hold_count, 0);
}

TEST_F(MainLoopTest, EscWithTheMenuOpenClosesItAndTheHeroKeysActInThatFrame)
{
    game.inventory_open = FLAG_SET;
    // F2 is a hero key: while the menu takes the keys it does nothing.
    EXPECT_EQ(run(7, KEY_ESC, KEY_F2), 0);
    EXPECT_EQ(game.inventory_open, FLAG_SET);
    EXPECT_EQ(game.show_framerate, 0);
    // The eighth ESC frame closes the menu before the hero keys are read, so F2, held all along,
    // acts in that same pass.
    EXPECT_EQ(run(1, KEY_ESC, KEY_F2), 0);
    EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
    EXPECT_EQ(game.show_framerate, 1);
    EXPECT_EQ(game.game_running, FLAG_SET);
    // Eight more frames of ESC end the game.
    EXPECT_EQ(run(8, KEY_ESC), 8);
}

TEST_F(MainLoopTest, F2HeldTogglesTheFramerateOnEveryFrame)
{
    // The key is never seen as released between these passes, yet the value flips each time: 0 to
    // 1, 1 to 0 and so on.
    const int expected[] = {1, 0, 1, 0, 1};
    for (int value : expected) {
        run(1, KEY_F2);
        EXPECT_EQ(game.show_framerate, value);
    }
    run(3);
    EXPECT_EQ(game.show_framerate, 1);
}

TEST_F(MainLoopTest, HeroKeysDoNothingByNightOrWhenDeadButEscStillWorks)
{
    // The first round is night with a living hero, the second is day with a dead one, so each
    // condition is tried alone.
    for (int32_t night : {FLAG_SET, FLAG_CLEAR}) {
        game.is_night = night;
        game.day_clock = 4000;  // far from dawn and dusk
        game.hero_pose = night ? POSE_RIGHT : POSE_DEAD;
        game.inventory_open_repeat = 0;
        run(3, KEY_F2);
        EXPECT_EQ(game.show_framerate, 0);
        run(8, KEY_SPACE);
        EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
    }
    // The hero is still dead here, but only 3 + 8 + 8 = 19 passes have gone by since, so it is ESC
    // and not the death delay that ends the game.
    EXPECT_EQ(run(8, KEY_ESC), 8);
}

TEST_F(MainLoopTest, DeathDelayEndsTheGameOnThe181stFrameAfterTheCatch)
{
    game.hero_pose = POSE_DEAD;
    // The count starts at 0 because start_game() clears death_passes; 180 passes leave the game
    // running and one more ends it.
    EXPECT_EQ(run(180), 0);
    EXPECT_EQ(death_passes, 180);
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(game_end_cause, END_DEATH);
}

TEST_F(MainLoopTest, PassingTheWinningLineEndsTheGameAndTheSessionThenShowsTheSuccessScreen)
{
    // The hero's world x is camera_x + hero_x: 7392 + 704 = 8096 plays on, 7392 + 705 = 8097 wins.
    game.camera_x = 7392;
    game.hero_x = 704;  // world x 8096: not yet past the line
    EXPECT_EQ(run(1), 0);
    game.camera_x = 7392;
    game.hero_x = 705;
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(game_end_cause, END_WIN);
    EXPECT_EQ(plays_of("successworld1muzak.ogg"), 0) << "a pass shows no screen";

    // The session's game: the winning pass, then the success screen, which a
    // key held once its countdown is over leaves.
    start_game();
    // Set after start_game(), which puts the camera and the hero back at their starting places.
    game.camera_x = 7392;
    game.hero_x = 705;
    clear_sound_log();
    // play_game() returns only when its screens are done, so the key that leaves the success
    // screen has to come from the tick hook.
    virtual_tick_hook = [] {
        game.success_countdown = 0;
        key[KEY_A] = 1;
        simulate_keypress(KEY_A << 8);
    };
    play_game();
    // The hook is global and would go on pressing A in later ticks.
    virtual_tick_hook = nullptr;
    EXPECT_EQ(game_end_cause, END_WIN);
    EXPECT_EQ(plays_of("successworld1muzak.ogg"), 1);
}

TEST_F(GameTest, StartGameWritesEveryGameStartValueAndKeepsTheRest)
{
    // A previous game left everything in odd states.
    game.camera_x = 17; game.camera_y = 18; game.hero_x = 19; game.hero_y = 20;
    // The values given to the fields that start_game() resets differ from the ones expected below,
    // so a reset left out shows up.
    game.jump_energy = 5; game.fall_counter = 40; game.day_clock = 4000; game.day_number = 9;
    game.hero_pose = POSE_DEAD; game.is_night = FLAG_SET; game.jump_frames = 3; game.zombie_count = 50;
    game.inventory_cursor_x = 424; game.inventory_cursor_y = 374; game.inventory_cursor = 15;
    game.walk_speed_left = 2.5f; game.walk_speed_right = 3.0f; game.kills = 12; game.inventory_open = FLAG_SET;
    for (int32_t& slot : inventory)
        slot = 1;
    for (Blast& blast : blasts)
        blast = {64, 96, 3, FLAG_SET, 300};
    // This counter lies outside `game`, so resetting that structure alone would miss it.
    death_passes = 77;
    // Kept fields.
    game.show_framerate = 1; game.saved_pose = POSE_DIG_LEFT; game.hero_jumping = FLAG_SET;
    game.music_voice = 5; game.jump_voice = 6; game.esc_hold_count = 5; game.inventory_open_repeat = 4;
    game.story_enabled = 0; game.hero_anim_counter = 99; game.landing_counter = 7;
    game.last_pickup_cell = 1000; game.last_drop_cell = 1001; game.menu_key_counters[MENU_KEY_UP] = 6;

    start_game();

    EXPECT_EQ(game.camera_x, 800); EXPECT_EQ(game.camera_y, 424);
    EXPECT_EQ(game.hero_x, 368); EXPECT_EQ(game.hero_y, 288);
    EXPECT_EQ(game.jump_energy, 2048); EXPECT_EQ(game.fall_counter, 0);
    EXPECT_EQ(game.day_clock, 0); EXPECT_EQ(game.day_number, 1);
    EXPECT_EQ(game.hero_pose, POSE_RIGHT); EXPECT_EQ(game.is_night, FLAG_CLEAR);
    EXPECT_EQ(game.jump_frames, 0); EXPECT_EQ(game.zombie_count, 0);
    EXPECT_EQ(game.inventory_cursor_x, 208); EXPECT_EQ(game.inventory_cursor_y, 158);
    EXPECT_EQ(game.inventory_cursor, 0); EXPECT_EQ(game.inventory_open, FLAG_CLEAR);
    EXPECT_EQ(game.walk_speed_right, 1.0f); EXPECT_EQ(game.walk_speed_left, 1.0f);
    EXPECT_EQ(game.game_running, FLAG_SET); EXPECT_EQ(game.kills, 0);
    EXPECT_EQ(death_passes, 0);
    for (int32_t slot : inventory)
        EXPECT_EQ(slot, 0);
    for (const Blast& blast : blasts) {
        EXPECT_EQ(blast.active, 0);
        EXPECT_EQ(blast.cell, 300);  // only the flag is cleared
    }

    EXPECT_EQ(game.show_framerate, 1); EXPECT_EQ(game.saved_pose, POSE_DIG_LEFT);
    EXPECT_EQ(game.hero_jumping, FLAG_SET); EXPECT_EQ(game.music_voice, 5); EXPECT_EQ(game.jump_voice, 6);
    EXPECT_EQ(game.esc_hold_count, 5); EXPECT_EQ(game.inventory_open_repeat, 4);
    EXPECT_EQ(game.story_enabled, 0); EXPECT_EQ(game.hero_anim_counter, 99);
    EXPECT_EQ(game.landing_counter, 7); EXPECT_EQ(game.last_pickup_cell, 1000);
    EXPECT_EQ(game.last_drop_cell, 1001); EXPECT_EQ(game.menu_key_counters[MENU_KEY_UP], 6);
}

// Looks at every third pixel of every third row, about one in nine, which finds a frame left white
// but could miss a small mark.
bool all_black(BITMAP* bitmap)
{
    const int black = makecol(0, 0, 0);
    for (int y = 0; y < bitmap->h; y += 3)
        for (int x = 0; x < bitmap->w; x += 3)
            if (getpixel(bitmap, x, y) != black)
                return false;
    return true;
}

// Compares every second pixel of every second row. The bounds come from `a`, so `b` must be at
// least as large.
bool same_pixels(BITMAP* a, BITMAP* b)
{
    for (int y = 0; y < a->h; y += 2)
        for (int x = 0; x < a->w; x += 2)
            if (getpixel(a, x, y) != getpixel(b, x, y))
                return false;
    return true;
}

TEST_F(GameTest, TheFirstPassPresentsBlackAndEachPassPresentsTheFrameBefore)
{
    // Both bitmaps start white, so black found later must have been put there by start_game() or
    // the pass.
    clear_to_color(display_bitmap(), makecol(255, 255, 255));
    clear_to_color(back_buffer, makecol(255, 255, 255));
    start_game();
    EXPECT_TRUE(all_black(display_bitmap()));
    // Whitened again so that the black seen next comes from the pass itself: it presents the back
    // buffer as start_game() left it, before the new frame shows.
    clear_to_color(display_bitmap(), makecol(255, 255, 255));
    play_pass();
    EXPECT_TRUE(all_black(display_bitmap()));

    // The second pass draws over the back buffer, so the first pass's frame is copied to compare
    // with what the second one presents.
    BITMAP* composed = create_bitmap(back_buffer->w, back_buffer->h);
    blit(back_buffer, composed, 0, 0, 0, 0, back_buffer->w, back_buffer->h);
    play_pass();
    EXPECT_TRUE(same_pixels(display_bitmap(), composed));
    destroy_bitmap(composed);
}

TEST_F(GameTest, UpdateMusicPlaysDayOrNightMusicOnlyWhenItsVoiceIsFree)
{
    game.music_voice = -1;
    update_music();
    EXPECT_EQ(plays_of("muzak.ogg", 128), 1);
    // Freed again, since the first call may have stored the voice it started.
    game.music_voice = -1;
    game.is_night = FLAG_SET;
    update_music();
    EXPECT_EQ(plays_of("nighttimemuzak.ogg", 128), 1);
}

}  // namespace
