// The ghost: the best run played again aside into the table of where its digger stood, and the player's game untouched by it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hero/hero_position.h"
#include "kept/best_runs.h"
#include "media/images.h"
#include "play/pass_end.h"
#include "play/play.h"
#include "render/frame.h"
#include "render/ghost_draw.h"
#include "render/hero_draw.h"
#include "render/world_layers.h"
#include "replay/replay.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "scripts/script.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"
#include "support/same_pixels.h"
#include "support/files.h"

namespace {

// A session of three games: the first walked and given up, the second
// caught by the first night's zombies, standing still, which draws on the
// random numbers the program's start left (the world's first build among
// them); they leave the third those numbers and the hero's walking count.
// The third walks, digs, jumps (his legs drawn apart) and turns back.
const char best_session[] =
    "hold 70 RIGHT\nhold 20 ESC\nwait 3\ngame\nwait 9000\ngame\nhold 60 RIGHT\nhold 40 DOWN\n"
    "hold 30 UP RIGHT\nwait 25\nhold 50 LEFT\nhold 15 UP\nwait 30\n";
constexpr int BEST_GAME = 3;

// The player's game, digging down, right and left, and jumping.
const char players_game[] = "hold 50 RIGHT\nhold 40 DOWN\nhold 20 RIGHT\nhold 40 DOWN LEFT\nhold 30 UP\nwait 40\n";

Script recording_of(const char* text)
{
    Script script;
    std::istringstream in(text);
    std::ostringstream errors;
    EXPECT_TRUE(parse_script(in, "best", script, errors, SCRIPT_RECORDING)) << errors.str();
    return script;
}

std::vector<GhostPass> driver_passes;
void note_driver_pass(int)
{
    const HeroLook look = hero_look();
    driver_passes.push_back(
        {hero_world_x(), hero_world_y(), static_cast<int16_t>(look.body), static_cast<int16_t>(look.legs)});
}

ReplayOptions unseen_options(std::ostream& out, void (*after_frame)(int))
{
    ReplayOptions options;
    options.out = &out;
    options.pictures = false;
    options.with_zombies = true;
    options.after_frame = after_frame;
    return options;
}

// The program as it starts, the real valley built (a program reset leaves none).
void start_afresh()
{
    reset_program();
    build_world_layers();
}

class GhostTest : public GameTest {};

// The driver's passes of game `game` of the script, from the program's start: those after the end of the one before.
std::vector<GhostPass> driver_passes_of_game(const std::string& text, int game)
{
    start_afresh();
    driver_passes.clear();
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(run_replay_script(in, "best", unseen_options(out, note_driver_pass), errors), 0) << errors.str();
    const std::string printed = out.str();
    size_t over = 0;
    for (int g = 1; g < game; ++g) {
        over = printed.find("\"event\":\"game_over\"", over + 1);
        if (over == std::string::npos)
            return {};
    }
    const size_t before = game == 1 ? 0 : static_cast<size_t>(json_number(printed.substr(over - 1), "frame"));
    const size_t end = printed.find("\"event\":\"game_over\"", over + 1);
    const size_t last = end == std::string::npos ? driver_passes.size()
                                                 : static_cast<size_t>(json_number(printed.substr(end - 1), "frame"));
    return {driver_passes.begin() + static_cast<long>(before), driver_passes.begin() + static_cast<long>(last)};
}

TEST_F(GhostTest, TheTableHoldsWhereTheReplayDriverPutsTheHeroInTheRunsGame)
{
    const struct {
        const char* name;
        std::string text;
        int game;
    } runs[] = {
        {"the scripted session", best_session, BEST_GAME},
        // As the window game recorded it: every game ends on its recorded pass
        // only when it is played from the program's start.
        {"a kept session", file_text(RECORDINGS_DIR "/kept_session_caught_walked_gave_up.txt"), 2},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        const std::vector<GhostPass> run = driver_passes_of_game(r.text, r.game);
        ASSERT_GT(run.size(), 200u);
        // Made in the middle of a session, from its own program start all the same.
        start_afresh();
        std::istringstream player_in(players_game);
        std::ostringstream out;
        std::ostringstream errors;
        ASSERT_EQ(run_replay_script(player_in, "player", unseen_options(out, nullptr), errors), 0) << errors.str();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(run_ghost(recording_of(r.text.c_str()), r.game));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(ghost_pass_count, static_cast<int>(run.size()));
        std::set<std::pair<int, int>> places;
        int first_difference = -1;
        for (int p = 0; p < ghost_pass_count && first_difference < 0; ++p)
            if (ghost_passes[p].world_x != run[p].world_x || ghost_passes[p].world_y != run[p].world_y
                || ghost_passes[p].body != run[p].body || ghost_passes[p].legs != run[p].legs)
                first_difference = p + 1;
        EXPECT_EQ(first_difference, -1) << "the first pass that differs";
        for (int p = 0; p < ghost_pass_count; ++p)
            places.insert({ghost_passes[p].world_x, ghost_passes[p].world_y});
        EXPECT_GT(places.size(), 30u) << "the run goes somewhere";
    }
}

TEST_F(GhostTest, TheScriptedRunJumps)
{
    start_afresh();
    ASSERT_TRUE(run_ghost(recording_of(best_session), BEST_GAME));
    bool legs_seen = false;
    for (int p = 0; p < ghost_pass_count; ++p)
        legs_seen = legs_seen || ghost_passes[p].legs != NO_PICTURE;
    EXPECT_TRUE(legs_seen) << "a jump rises in it: his legs drawn apart";
}

TEST_F(GhostTest, NoGameOfThatNumberMakesNoGhost)
{
    start_afresh();
    EXPECT_FALSE(run_ghost(recording_of(best_session), BEST_GAME + 1));
    EXPECT_EQ(ghost_pass_count, 0);
    EXPECT_FALSE(run_ghost(recording_of(best_session), 0));
}

// The player's game digs (cells and their layers change), the ghost made in the middle of it: what the driver prints of every pass (the rules, the
// voices, the sounds) and the layers at the end are those of the game alone.
constexpr int GHOST_MADE_AFTER = 95;  // passes of the player's game, a hole dug

void make_ghost_midway(int frame)
{
    if (frame == GHOST_MADE_AFTER) {
        EXPECT_TRUE(run_ghost(recording_of(best_session), BEST_GAME));
    }
}

struct PlayedGame {
    std::string printed;
    BITMAP* level;
    BITMAP* backdrop;
    uint32_t layer_changes;
};

PlayedGame play(void (*after_frame)(int))
{
    reset_program();
    build_world_layers();
    const uint32_t changes_at_start = world_layers_changes();
    std::istringstream in(players_game);
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(run_replay_script(in, "player", unseen_options(out, after_frame), errors), 0) << errors.str();
    draw_world_layers();  // as the next composed picture would
    PlayedGame played = {out.str(), create_bitmap(level_layer->w, level_layer->h),
                         create_bitmap(backdrop_layer->w, backdrop_layer->h), world_layers_changes() - changes_at_start};
    blit(level_layer, played.level, 0, 0, 0, 0, level_layer->w, level_layer->h);
    blit(backdrop_layer, played.backdrop, 0, 0, 0, 0, backdrop_layer->w, backdrop_layer->h);
    return played;
}

TEST_F(GhostTest, ThePlayersGameIsUntouchedByMakingAGhost)
{
    const PlayedGame alone = play(nullptr);
    const PlayedGame beside = play(make_ghost_midway);
    EXPECT_GT(ghost_pass_count, 0);
    EXPECT_EQ(beside.printed, alone.printed);
    EXPECT_TRUE(same_pixels(beside.level, alone.level));
    EXPECT_TRUE(same_pixels(beside.backdrop, alone.backdrop));
    EXPECT_GT(alone.layer_changes, 2u) << "the player's game digs";
    EXPECT_EQ(beside.layer_changes, alone.layer_changes);
    for (const PlayedGame* played : {&alone, &beside}) {
        destroy_bitmap(played->level);
        destroy_bitmap(played->backdrop);
    }
}

}  // namespace

namespace {

TEST(GhostSplitWords, SayTheDayAndTheGapInHundredthsOfTheWay)
{
    constexpr int START = 1168;  // where a game puts the hero
    const struct {
        int day, player_x, best_x;
        const char* words;
        bool ahead;
    } cases[] = {
        {2, START + 400, START + 200, "DAY 2  +2% AHEAD OF YOUR BEST", true},
        {3, START + 200, START + 900, "DAY 3  10% BEHIND YOUR BEST", false},
        {2, START + 50, START + 50, "DAY 2  LEVEL WITH YOUR BEST", true},
        {2, START + 50, START + 60, "DAY 2  LEVEL WITH YOUR BEST", true},
        {2, START + 60, START + 50, "DAY 2  LEVEL WITH YOUR BEST", true},
        {4, START, START + 70, "DAY 4  1% BEHIND YOUR BEST", false},
        {12, WINNING_LINE_X, START, "DAY 12  +100% AHEAD OF YOUR BEST", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        char words[MOST_SPLIT_LETTERS + 1];
        EXPECT_EQ(write_split(words, sizeof words, c.day, c.player_x, c.best_x, START), c.ahead);
        EXPECT_STREQ(words, c.words);
    }
}

// A game that has a best run beside it, from its table and recording as the
// window game finds them; a continued one has played `passes_before`.
void start_beside_best_run(const std::string& folder, int passes_before = 0)
{
    const std::string recording = folder + "/best.txt";
    std::ofstream(recording) << best_session;
    Run best;
    best.recording = recording;
    best.game = BEST_GAME;
    best_runs = {best};
    start_game();
    start_game_summary();
    for (int p = 0; p < passes_before; ++p)
        note_pass_played();
    start_ghost_for_game();
}

// The strip under the morning banner where the split stands, as composed after a night passed at this pass.
BITMAP* strip_composed_after_dawn(int passes_later)
{
    game.is_night = FLAG_SET;
    ghost_follows_pass();
    game.is_night = FLAG_CLEAR;
    game.day_number = 2;
    for (int p = 0; p <= passes_later; ++p)
        ghost_follows_pass();
    draw_frame();
    BITMAP* strip = create_bitmap(SCREEN_WIDTH, 24);
    blit(back_buffer, strip, 0, 0 + 398, 0, 0, SCREEN_WIDTH, 24);
    return strip;
}

TEST_F(GhostTest, AtDawnTheSplitShowsUnderTheBannerForTwoSecondsOnlyBesideAGhost)
{
    const std::string folder = make_temp_dir();
    for (const bool chosen : {true, false}) {
        SCOPED_TRACE(chosen ? "the ghost shown" : "the ghost hidden");
        start_afresh();
        choose_ghost(chosen);
        start_beside_best_run(folder);
        EXPECT_EQ(ghost_pass_count > 0, chosen);
        game.day_clock = 3000;  // no banner of its own in the strip
        BITMAP* const at_dawn = strip_composed_after_dawn(0);
        BITMAP* const nearly_two_seconds = strip_composed_after_dawn(SPLIT_PASSES - 3);
        BITMAP* const after = strip_composed_after_dawn(SPLIT_PASSES + 1);
        EXPECT_EQ(!same_pixels(at_dawn, after), chosen);
        EXPECT_EQ(!same_pixels(nearly_two_seconds, after), chosen);
        for (BITMAP* strip : {at_dawn, nearly_two_seconds, after})
            destroy_bitmap(strip);
    }
    run_shell("rm -rf '" + folder + "'");
}

// A continued game has its passes so far counted by its summary: the ghost
// stands where the best run stood at that pass, not at the best run's start.
TEST_F(GhostTest, AContinuedGamesGhostGoesOnFromThePassTheGameReached)
{
    const std::string folder = make_temp_dir();
    constexpr int PASSES_BEFORE = 150;
    start_afresh();
    start_beside_best_run(folder);
    for (int p = 0; p <= PASSES_BEFORE; ++p)
        ghost_follows_pass();
    GhostPass played_on = {};
    ASSERT_TRUE(ghost_now(played_on));

    start_afresh();
    start_beside_best_run(folder, PASSES_BEFORE);
    ghost_follows_pass();
    GhostPass continued = {};
    ASSERT_TRUE(ghost_now(continued));
    EXPECT_EQ(continued.world_x, played_on.world_x);
    EXPECT_EQ(continued.world_y, played_on.world_y);
    EXPECT_NE(played_on.world_x, ghost_passes[0].world_x) << "the best run has moved by then";
    run_shell("rm -rf '" + folder + "'");
}

}  // namespace
