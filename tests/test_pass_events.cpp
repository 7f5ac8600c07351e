// Tests of the pass's events: each reaches its module in the order the rules noted it, and a full table is no silent loss.
#include <allegro.h>

#include <string>
#include <vector>

#include "core/pass_events.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/keyboard.h"
#include "play/pass_events_player.h"
#include "render/world_layers.h"
#include "support/game_fixture.h"
#include "support/picture_swaps.h"
#include "world/tile_map.h"
#include "world/world_build.h"

namespace {

class PassEventsTest : public GameTest {
protected:
    void TearDown() override { swaps.restore_all(); }

    PictureSwaps swaps;
};

std::vector<std::string> logged_sounds()
{
    std::vector<std::string> logged;
    for (int e = 0; e < sound_log_count; ++e)
        logged.push_back(sound_log[e].stop ? std::string("stop ") + sound_log[e].file
                                           : std::string("play ") + sound_log[e].file + "@"
                                                 + std::to_string(sound_log[e].pan));
    return logged;
}

// A chilli set over a cell and a crater partly over it: the crater, noted
// last, is what shows where they meet; the sounds and the music's stop keep
// their order; the presses waiting are gone; the table is empty after.
TEST_F(PassEventsTest, EachEventReachesItsModuleInTheOrderItWasNoted)
{
    const int chilli = makecol(10, 220, 30), crater = makecol(200, 30, 30);
    swaps.replace(tile_images[CODE_CHILLI], TILE_SIZE, TILE_SIZE, chilli);
    swaps.replace(crater_images[2], TILE_SIZE, TILE_SIZE, crater);
    const int32_t cell = 20 * MAP_COLUMNS + 30;
    clear_sound_log();
    simulate_keypress(KEY_A << 8 | 'a');
    read_keyboard();
    ASSERT_TRUE(key_press_waiting());

    note_sound(RULE_SOUND_CLICK, PAN_CENTRE);
    change_cell(cell, CODE_CHILLI, false);
    note_crater(2, cell_left(cell) + 16, cell_top(cell));
    note_music_stopped();
    note_sound(static_cast<RuleSound>(RULE_SOUND_FIRST_GROWL + 11), PAN_CENTRE);
    note_sound(RULE_SOUND_DIG, PAN_LEFT);
    note_presses_taken();
    EXPECT_EQ(tile_map[cell], CODE_CHILLI);  // the map at once
    EXPECT_EQ(pass_event_count(), 7);
    EXPECT_EQ(sound_log_count, 0);           // the rest waits for the player
    play_pass_events();

    EXPECT_EQ(pass_event_count(), 0);
    EXPECT_EQ(getpixel(level_layer, cell_left(cell) + 8, cell_top(cell) + 8), chilli);
    EXPECT_EQ(getpixel(level_layer, cell_left(cell) + 24, cell_top(cell) + 8), crater);
    const std::vector<std::string> expected = {
        "play click.ogg@128",   "stop intromuzak.ogg", "stop nighttimemuzak.ogg",
        "stop muzak.ogg",       "stop successworld1muzak.ogg",
        std::string("play ") + zombie_growls[11].file + "@128", "play dig.ogg@64"};
    EXPECT_EQ(logged_sounds(), expected);
    read_keyboard();
    EXPECT_FALSE(key_press_waiting());
}

// Rules run again and again with no one playing their events: the program
// says so and stops rather than drop one.
TEST(PassEventsTableTest, AFullTableStopsTheProgramWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    clear_pass_events();
    EXPECT_DEATH(
        {
            for (int e = 0; e <= PASS_EVENTS_CAPACITY; ++e)
                note_music_stopped();
        },
        "duskdigger: more than [0-9]+ events in one pass");
    EXPECT_EQ(pass_event_count(), 0);
}

}  // namespace
