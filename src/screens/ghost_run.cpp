// The ghost's run: the best run played again from its recording, aside and unseen, into the ghost's table.
#include "screens/ghost_run.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/game_state.h"
#include "core/pass_events.h"
#include "core/random.h"
#include "hero/hero_position.h"
#include "kept/best_runs.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/focus.h"
#include "platform/input_devices.h"
#include "platform/voices.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/ghost_draw.h"
#include "render/hero_draw.h"
#include "render/world_layers.h"
#include "screens/game_summary.h"
#include "scripts/recording.h"
#include "scripts/recording_file.h"
#include "scripts/side_game.h"
#include "world/tile_map.h"
#include "world/world_build.h"

namespace {

SideGame player_game;  // the player's game, kept aside while the ghost's runs
// The player's world as built, which a build of the ghost's overwrites: the
// layers are drawn from it (render/world_layers.h).
int32_t player_built_map[MAP_CELLS];
int32_t player_map_backup[MAP_CELLS];
int wanted_game = 0;   // the game of the script whose passes fill the table
int running_game = 1;
int passes_played = 0;  // of the player's game
int32_t start_x = 0;    // the player's hero's world x as his game started
bool was_night = false;  // at the end of the player's last pass

// As the replay driver's passes: the sound log of one pass, the virtual clock moved on after it.
bool ghost_before_pass()
{
    clear_sound_log();
    return true;
}

void ghost_after_pass(int)
{
    advance_virtual_tick();
    if (running_game != wanted_game || ghost_pass_count >= MOST_GHOST_PASSES)
        return;
    const HeroLook look = hero_look();
    ghost_passes[ghost_pass_count++] = {hero_world_x(), hero_world_y(), static_cast<int16_t>(look.body),
                                        static_cast<int16_t>(look.legs)};
}

void ghost_game_started(int game_number)
{
    running_game = game_number;
}

// The running records as the program's start has them, the game then
// started as the driver starts one: its speech, then the world and the hero.
void start_from_program_start()
{
    // The blasts, the dig, the zombies, the inventory, the hero's animation and
    // the game's course are all the rules' record; the clock's thread moves the
    // counts beside it.
    static_cast<Rules&>(game) = Rules{};
    reset_random();
    clear_pass_events();
    end_pause();
    headless_voices = HeadlessVoices{};
    game_sounds = GameSounds{};
    virtual_clock = VirtualClock{};
    keyboard = KeyboardState{};
    device_pad = DevicePad{};
    key_presses = KeyPresses{};
    keep_quiet(true);
    restore_world();  // the program start's build of the world, and its random draws
    play_sound(intro_speech, PAN_CENTRE);
    start_recorded_game();
}

// Every pass of the script up to the end of the wanted game, within the time.
bool run_script_games(const Script& script)
{
    ScriptRunHooks hooks;
    hooks.before_pass = ghost_before_pass;
    hooks.after_pass = ghost_after_pass;
    hooks.game_started = ghost_game_started;
    hooks.compose_every_pass = false;
    hooks.compose_kept_pictures = false;
    ScriptPlace place;
    const auto started = std::chrono::steady_clock::now();
    constexpr int PASSES_BETWEEN_LOOKS = 4096;
    std::ostream nowhere(nullptr);  // a run that cannot go on is no ghost, and says nothing
    ScriptStep step = STEP_PASS;
    while ((step == STEP_PASS || step == STEP_GAME_STARTED) && running_game <= wanted_game
           && ghost_pass_count < MOST_GHOST_PASSES) {
        step = run_script_pass(script, "ghost", hooks, place, nowhere);
        if (place.passes_run % PASSES_BETWEEN_LOOKS == 0
            && std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
                > MOST_GHOST_RUN_SECONDS)
            return false;
        if (running_game == wanted_game && place.game_ended)
            break;
    }
    return step != STEP_FAILED;
}

}  // namespace

bool run_ghost(const Script& script, int game)
{
    ghost_pass_count = 0;
    if (game < 1 || game > script.games)
        return false;
    wanted_game = game;
    running_game = 1;
    copy_running_game(player_game);
    std::memcpy(player_built_map, built_map, sizeof built_map);
    std::memcpy(player_map_backup, tile_map_backup, sizeof tile_map_backup);
    simulate_voices(true);
    hold_world_layers(true);
    // The player's window may have lost the focus (a continued game pauses
    // so): the run's own game starts would take that loss for themselves.
    const bool focus_lost = take_focus_loss();
    bool made = false;
    {
        const RecordingHeld unrecorded;
        const PassPictures unseen(false);
        start_from_program_start();
        made = run_script_games(script);
        drive_input_from(nullptr);  // the run may stop in the middle of a script's command
    }
    exchange_running_game(player_game);
    std::memcpy(built_map, player_built_map, sizeof built_map);
    std::memcpy(tile_map_backup, player_map_backup, sizeof tile_map_backup);
    simulate_voices(false);
    hold_world_layers(false);
    if (focus_lost)
        note_focus_loss();
    if (!made)
        ghost_pass_count = 0;
    return ghost_pass_count > 0;
}

void start_ghost_for_game()
{
    show_ghost(false);
    passes_played = static_cast<int>(std::min<long long>(game_passes(), MOST_GHOST_PASSES));
    start_x = game_start_x();
    was_night = game.is_night == FLAG_SET;
    set_ghost_pass(passes_played);
    ghost_pass_count = 0;
    if (!ghost_chosen() || best_runs.empty())
        return;
    const Run& best = best_runs.front();
    if (best.recording.empty() || best.recording_missing || best.other_rules || best.game < 1)
        return;
    Script script;
    std::string problem;
    std::string warning;
    if (!read_recording(best.recording.c_str(), script, problem, warning))
        return;
    make_ghost_outlines();
    show_ghost(run_ghost(script, best.game));
}

bool write_split(char* words, int size, int day, int player_x, int best_x, int start_x)
{
    const long long way = WINNING_LINE_X - start_x > 0 ? WINNING_LINE_X - start_x : 1;
    const long long gap = static_cast<long long>(player_x - best_x) * 100 / way;
    if (gap == 0)
        std::snprintf(words, static_cast<size_t>(size), "DAY %d  LEVEL WITH YOUR BEST", day);
    else if (gap > 0)
        std::snprintf(words, static_cast<size_t>(size), "DAY %d  +%lld%% AHEAD OF YOUR BEST", day, gap);
    else
        std::snprintf(words, static_cast<size_t>(size), "DAY %d  %lld%% BEHIND YOUR BEST", day, -gap);
    return gap >= 0;
}

// The best run's place at the pass the player's game has reached, or his
// last when his game ended sooner.
void ghost_follows_pass()
{
    const bool dawn = was_night && game.is_night == FLAG_CLEAR;
    was_night = game.is_night == FLAG_SET;
    if (dawn && ghost_pass_count > 0) {
        const int best = (passes_played < ghost_pass_count ? passes_played : ghost_pass_count) - 1;
        char words[MOST_SPLIT_LETTERS + 1];
        const bool ahead = write_split(words, sizeof words, game.day_number, hero_world_x(),
                                       ghost_passes[best < 0 ? 0 : best].world_x, start_x);
        show_split(words, ahead);
    }
    set_ghost_pass(++passes_played);
}

void reset_ghost_run()
{
    passes_played = 0;
    start_x = 0;
    was_night = false;
    wanted_game = 0;
    running_game = 1;
    reset_ghost();
}
