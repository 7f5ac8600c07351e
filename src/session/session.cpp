// The session: start-up, then the cycle of title, story, games and success screen until the player quits.
#include "session/session.h"

#include <iostream>
#include <string>

#include "core/game_state.h"
#include "kept/best_runs.h"
#include "kept/kept_sessions.h"
#include "kept/settings.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/quit.h"
#include "platform/system.h"
#include "play/play.h"
#include "screens/continue_game.h"
#include "screens/game_summary.h"
#include "screens/play_screen.h"
#include "screens/screens.h"
#include "screens/start_up.h"
#include "screens/title.h"
#include "screens/viewer_screen.h"
#include "scripts/recording.h"
#include "session/command_line.h"
#include "world/tile_map.h"

namespace {
// As a refused command line: the file appeared between the check and the window.
constexpr int RECORDING_REFUSED = 2;
}

bool play_game(bool continued)
{
    run_play_screen(continued);
    const bool play_again = end_game();
    if (game_end_cause == END_WIN && !play_again)
        run_success_screen();
    return play_again;
}

// Between games, never during a pass: the table's file work is done here.
bool end_game()
{
    stop_all_music();
    if (quit_requested())
        return false;
    const Run run = finished_run();
    return show_game_summary(run, enter_run(run));
}

int game_main(const ProgramOptions& options)
{
    load_initial_level();
    load_settings();
    override_display_for_this_run(options.full_screen, options.window, options.scale);
    guard_display_changes(finish_loading);
    // A recording watched opens its window only once it is known it can be
    // shown, where its pictures can be made before the window.
    if (!start_system() || ((!options.watching || !window_can_wait()) && !open_program_window()))
        return quit_exit_code();
    use_settings();
    std::string problem;
    if (!options.record_path.empty() && !start_recording(options.record_path.c_str(), problem)) {
        std::cerr << "duskdigger: " << problem << '\n';
        return RECORDING_REFUSED;
    }
    if (options.watching) {
        load_everything();
        return watch_script(options.watched, options.watched_path, options.first_shown_game, options.at_pass, std::cout,
                            open_program_window);
    }
    start_loading();
    // Found before this session's own recording is made, which is newer.
    offer_unfinished_game();
    start_keeping_session(options.record_path);
    load_best_runs();
    bool play_again = false;  // ENTER on the summary: the next game without the title and the story
    while (!quit_requested()) {
        bool continued = false;
        if (!play_again) {
            run_title_screen();
            finish_loading();
            continued = title_chose_continue();
            if (!quit_requested() && !continued && game.story_enabled == FLAG_SET)
                run_story_screen();
        }
        if (quit_requested())
            break;
        if (continued) {
            continue_offered_game();
        } else {
            withdraw_offer();
            start_recorded_game();
        }
        play_again = play_game(continued);
    }
    finish_loading();
    return quit_exit_code();
}
