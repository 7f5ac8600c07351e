// Seeking in a watched game: after any jump the rules and the picture are those of a straight run.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "hero/inventory.h"
#include "media/images.h"
#include "platform/display.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/world_layers.h"
#include "scripts/progress_bar.h"
#include "scripts/recorded_pauses.h"
#include "scripts/script.h"
#include "scripts/seek.h"
#include "support/game_fixture.h"
#include "support/same_pixels.h"
#include "world/blasts.h"
#include "world/tile_map.h"
#include "zombies/zombie.h"

namespace {

// Dusk with bombs ahead: a walk, a pause (passes 61 to 82), a dig, then a
// night of zombies and blasts, a day, and a second night until they catch him.
const char* const GAME =
    "set day_clock 7400\n"
    "tile 16 23 97\ntile 17 23 97\ntile 24 23 97\ntile 25 23 97\ntile 26 23 97\n"
    "hold 60 RIGHT\nhold 1 P\nwait 20\nhold 1 P\nhold 60 RIGHT\nhold 40 DOWN\nhold 30 LEFT\nwait 5000\n";

// Everything the rules hold, as lines of text (a failure shows their
// difference); the timer's counters are the program's.
std::string rules_state()
{
    std::ostringstream out;
    for (int f = 0; f < game_state_field_count; ++f)
        if (game_state_fields[f].kind != FIELD_ATOMIC)
            out << game_state_fields[f].name << '=' << read_game_state_field(game_state_fields[f]) << '\n';
    for (int32_t counter : game.menu_key_counters)
        out << counter << ' ';
    out << "\ninventory";
    for (int32_t slot : inventory)
        out << ' ' << slot;
    for (int z = 0; z < game.zombie_count; ++z)
        out << "\nzombie " << zombies[z].x << ',' << zombies[z].y << ',' << zombies[z].alive << ',' << zombies[z].action;
    for (const Blast& blast : blasts)
        if (blast.active)
            out << "\nblast " << blast.x << ',' << blast.y << ',' << blast.frame;
    uint32_t map_sum = 0;
    for (int32_t cell : tile_map)
        map_sum = map_sum * 31 + static_cast<uint32_t>(cell);
    out << "\nmap " << map_sum << "\ndraws " << rand_draws() << "\npaused " << game_paused() << "\ndeath "
        << death_passes << '\n';
    return out.str();
}

struct Moment {
    std::string state;
    BITMAP* picture;   // back_buffer after the pass
    BITMAP* level;     // the level layer
};

// The world-sized layers, compared a row at a time.
bool same_rows(BITMAP* a, BITMAP* b)
{
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(a->line[y], b->line[y], static_cast<size_t>(a->w) * sizeof(uint32_t)) != 0)
            return false;
    return true;
}

BITMAP* copy_of(BITMAP* picture)
{
    BITMAP* copy = create_bitmap(picture->w, picture->h);
    blit(picture, copy, 0, 0, 0, 0, picture->w, picture->h);
    return copy;
}

class SeekTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The sounds hold voices as long as the game's do: a jump must give
        // back the voices of its pass with the voice numbers the rules keep.
        load_sounds_once();
        std::istringstream in(GAME);
        std::ostringstream errors;
        ASSERT_TRUE(parse_script(in, "seek", script, errors, SCRIPT_REPLAY)) << errors.str();
        prepare_seeking();
    }
    void TearDown() override
    {
        for (Moment& moment : straight) {
            destroy_bitmap(moment.picture);
            destroy_bitmap(moment.level);
        }
    }

    // The program as at its start, whatever ran before in this process, its
    // world built (a new game puts back the world the last build kept):
    // every run plays the same game.
    void start_fresh()
    {
        reset_program();
        build_world_layers();
        start_game();
    }

    // Every pass composed, as the game shows them; the moments after the
    // passes `kept` are kept. Returns the passes run.
    int run_straight(const std::vector<int>& kept)
    {
        start_fresh();
        ScriptPlace place;
        std::ostringstream errors;
        int passes = 0;
        straight.resize(kept.size());
        blasting.clear();
        paused.clear();
        night.clear();
        while (run_script_pass(script, "seek", hooks, place, errors) == STEP_PASS) {
            passes += 1;
            if (game_paused())
                paused.push_back(passes);
            if (game.is_night == FLAG_SET)
                night.push_back(passes);
            if (std::any_of(std::begin(blasts), std::end(blasts), [](const Blast& blast) { return blast.active; }))
                blasting.push_back(passes);
            for (size_t k = 0; k < kept.size(); ++k)
                if (kept[k] == passes)
                    straight[k] = {rules_state(), copy_of(back_buffer), copy_of(level_layer)};
        }
        return passes;
    }

    void start_surveyed()
    {
        start_fresh();
        std::ostringstream errors;
        ASSERT_EQ(survey_game(script, "seek", hooks, place, errors), STEP_PASS) << errors.str();
    }

    // Jumps to each of the `targets` the straight run kept, in turn, each
    // from where the one before left the game.
    void expect_jumps_as_straight(const std::vector<int>& targets, int passes)
    {
        start_surveyed();
        int game_pass = 0;
        std::ostringstream errors;
        for (size_t t = 0; t < targets.size(); ++t) {
            const int target = targets[t];
            seek_pass(target, script, "seek", hooks, place, game_pass, errors);
            ASSERT_EQ(game_pass, target);
            const Moment& expected = straight[t];
            EXPECT_EQ(rules_state(), expected.state) << "at pass " << target;
            EXPECT_TRUE(same_pixels(back_buffer, expected.picture)) << "at pass " << target;
            EXPECT_TRUE(same_rows(level_layer, expected.level)) << "at pass " << target;
            EXPECT_EQ(place.game_ended, target == passes) << "at pass " << target;
        }
    }

    Script script;
    ScriptRunHooks hooks;
    ScriptPlace place;
    std::vector<Moment> straight;
    std::vector<int> blasting;  // the straight run's passes after which a blast was in flight
    std::vector<int> paused;    // those after which the game stood paused
    std::vector<int> night;     // those that ended at night
};

TEST_F(SeekTest, TheSurveyKnowsTheGameAndPutsItBackAtItsStart)
{
    const int passes = run_straight({1});
    start_surveyed();
    EXPECT_EQ(surveyed_passes(), passes);
    ASSERT_EQ(night_band_count(), 2);
    EXPECT_GT(night_band(0).first, 100);
    EXPECT_LT(night_band(0).last + 1, night_band(1).first) << "a day between";
    EXPECT_EQ(night_band(1).last, passes);
    std::ostringstream errors;
    ASSERT_EQ(run_script_pass(script, "seek", hooks, place, errors), STEP_PASS);
    EXPECT_EQ(rules_state(), straight[0].state);
}

// Forward and back, across the night's blasts, into the pause and out of it,
// to the first pass and to the last.
TEST_F(SeekTest, AfterEveryJumpTheStateAndPicturesAreThoseOfAStraightRun)
{
    const int passes = run_straight({});
    ASSERT_GT(passes, 400);
    const std::vector<int> targets = {passes / 2, 300, passes, 310, 301, 60, 61, 70, 82, 83, 1, passes - 1, 2, 250};
    run_straight(targets);
    expect_jumps_as_straight(targets, passes);
}

// Back from late in a blast to early in it, forward within it and back to its
// first pass: each time the blasts are those of that pass, not those the
// game stood at when the jump was made.
TEST_F(SeekTest, AJumpBackWithinABlastShowsItAsItWasThen)
{
    const int passes = run_straight({});
    ASSERT_GE(blasting.size(), 4u) << "the night meets the bombs";
    const int first = blasting.front();
    int last = first;
    while (std::find(blasting.begin(), blasting.end(), last + 1) != blasting.end())
        last += 1;
    ASSERT_GE(last - first, 3) << "a blast runs for passes";
    const std::vector<int> targets = {last, first + 1, last - 1, first};
    run_straight(targets);
    expect_jumps_as_straight(targets, passes);
}

// The survey notes the stretch in which the game stood paused, as a
// straight run finds it, and nothing around it.
TEST_F(SeekTest, TheSurveyNotesWhereTheGameStoodPaused)
{
    run_straight({});
    ASSERT_GT(paused.size(), 10u);
    const int first = paused.front();
    const int last = paused.back();
    ASSERT_EQ(last - first + 1, static_cast<int>(paused.size())) << "one stretch";
    start_surveyed();
    for (int pass : {first, (first + last) / 2, last}) {
        RecordedPause stretch = {};
        ASSERT_TRUE(recorded_pause_at(pass, stretch)) << "at pass " << pass;
        EXPECT_EQ(stretch.first, first);
        EXPECT_EQ(stretch.last, last);
    }
    RecordedPause none = {};
    EXPECT_FALSE(recorded_pause_at(first - 1, none));
    EXPECT_FALSE(recorded_pause_at(last + 1, none));
}

// A game paused more often than the survey notes: its later pauses are not
// known, the ones before are, each found on its own.
TEST(RecordedPauses, PastTheMostNotedTheLaterPausesAreUnknown)
{
    forget_recorded_pauses();
    for (int stretch = 0; stretch <= MOST_RECORDED_PAUSES; ++stretch) {
        note_paused_pass(3 * stretch + 1);
        note_paused_pass(3 * stretch + 2);
    }
    RecordedPause found = {};
    ASSERT_TRUE(recorded_pause_at(2, found));
    EXPECT_EQ(found.first, 1);
    const int last_noted = 3 * (MOST_RECORDED_PAUSES - 1) + 1;
    ASSERT_TRUE(recorded_pause_at(last_noted + 1, found));
    EXPECT_EQ(found.first, last_noted);
    EXPECT_FALSE(recorded_pause_at(last_noted + 2, found)) << "between two pauses";
    EXPECT_FALSE(recorded_pause_at(last_noted + 3, found)) << "the pause past the most noted";
    forget_recorded_pauses();
}

// A game short enough for each pass to take a column or more of the bar:
// the night's colour starts at the column of its first pass that ends at
// night, and the day's fills the column before.
TEST_F(SeekTest, TheBarsNightStartsWithTheFirstPassAtNight)
{
    std::istringstream in("set day_clock 7400\nwait 250\nhold 8 ESC\n");
    std::ostringstream errors;
    script = Script{};
    ASSERT_TRUE(parse_script(in, "dusk", script, errors, SCRIPT_REPLAY)) << errors.str();
    const int passes = run_straight({});
    ASSERT_LE(passes, PROGRESS_TRACK_WIDTH);
    ASSERT_FALSE(night.empty());
    const int first_night = night.front();
    start_surveyed();
    start_progress_bar();
    present_progress_bar(first_night / 2, 0, true);
    BITMAP* shown = display_bitmap();
    const int y = PROGRESS_BAR_TOP + PROGRESS_TRACK_Y + PROGRESS_TRACK_HEIGHT / 2;
    const int day = getpixel(shown, PROGRESS_TRACK_X, y);
    const int dark = getpixel(shown, PROGRESS_TRACK_X + PROGRESS_TRACK_WIDTH - 1, y);
    ASSERT_NE(day, dark) << "the game ends at night";
    const int night_x = PROGRESS_TRACK_X + (first_night - 1) * PROGRESS_TRACK_WIDTH / passes;
    EXPECT_EQ(getpixel(shown, night_x - 1, y), day);
    EXPECT_EQ(getpixel(shown, night_x, y), dark);
}

}  // namespace
