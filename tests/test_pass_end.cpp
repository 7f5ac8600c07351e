// Tests of the frame step's order: what a pass's picture shows of what moved in that pass.
#include <allegro.h>

#include "core/game_state.h"
#include "core/hold.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "play/pass_end.h"
#include "sky/day_clock.h"
#include "support/game_fixture.h"
#include "support/hero_fixture.h"
#include "support/picture_swaps.h"
#include "world/blasts.h"

namespace {

constexpr int FIRST_SLEEP_FRAME = 15;  // of hero_images, shown from the first pass of the night

class PassEndTest : public GameTest {
protected:
    void TearDown() override { swaps.restore_all(); }

    PictureSwaps swaps;
};

// The blast's pacing is one visit short of an advance, so this pass moves it
// on; its picture must still show where it stood.
TEST_F(PassEndTest, APassShowsABlastBeforeItMovesOn)
{
    const int before = makecol(250, 20, 40), after = makecol(20, 250, 40);
    swaps.replace(blast_images[0], blast_images[0]->w, blast_images[0]->h, before);
    swaps.replace(blast_images[1], blast_images[1]->w, blast_images[1]->h, after);
    finish_pass();  // the camera settles on the hero
    const int32_t x = (game.camera_x / 32 + 3) * 32, y = (game.camera_y / 32 + 3) * 32;
    blasts[0] = {x, y, 0, FLAG_SET, 0};
    blast_pacing_counter = 3;

    finish_pass();
    EXPECT_EQ(getpixel(back_buffer, x - game.camera_x + 32, y - game.camera_y + 32), before);
    EXPECT_EQ(blasts[0].frame, 1);
}

// Nightfall's pose is animated in the pass that brings it: the hero shown
// asleep at once, in his first sleeping picture.
TEST_F(PassEndTest, TheFirstPassOfTheNightShowsTheHeroInHisFirstSleepingPicture)
{
    const int asleep = makecol(30, 60, 250);
    swaps.replace(hero_images[FIRST_SLEEP_FRAME], 32, 32, asleep);
    game.day_clock = NIGHTFALL_CLOCK - DAY_CLOCK_STEP;
    game.hero_pose = POSE_RIGHT;
    game.hero_x = 368;  // where a game starts him, clear of the score bar
    game.hero_y = 288;

    finish_pass();
    ASSERT_EQ(game.hero_pose, POSE_ASLEEP);
    EXPECT_EQ(getpixel(back_buffer, game.hero_x + 16, game.hero_y + 16), asleep);
}

class DropPictureTest : public HeroTest {
protected:
    void TearDown() override { swaps.restore_all(); }

    PictureSwaps swaps;
};

// SPACE in the open menu drops the bomb into his cell in the pass's input
// step: the picture of that same pass shows it, the cell repainted before
// the picture is composed, not at the pass's end. The point looked at is in
// his cell, right of his frame.
TEST_F(DropPictureTest, AnItemDroppedInAPassIsInThatPassesPicture)
{
    const int bomb = makecol(240, 200, 10);
    swaps.replace(tile_images[CODE_BOMB], TILE_SIZE, TILE_SIZE, bomb);
    const int32_t cell = (GROUND_ROW - 1) * MAP_COLUMNS + START_COLUMN;
    const int32_t seen_x = START_X + HERO_SIZE + 10;
    const int32_t seen_y = cell_top(cell) + 14;
    ASSERT_EQ(cell_index(seen_x, seen_y), cell);
    // The view, wherever the camera took it, shows this point of the world.
    const auto shown = [&] { return getpixel(back_buffer, seen_x - game.camera_x, seen_y - game.camera_y); };
    inventory[0] = ITEM_BOMB;
    game.day_clock = 3000;  // past the morning's banner, before the evening's
    play_passes(1);
    ASSERT_NE(shown(), bomb);

    game.inventory_open = FLAG_SET;
    game.menu_key_counters[MENU_KEY_SPACE] = HOLD_FRAMES_LIMIT;
    play_passes(1, {KEY_SPACE});
    ASSERT_EQ(tile_map[cell], CODE_BOMB);
    EXPECT_EQ(shown(), bomb);
}

}  // namespace
