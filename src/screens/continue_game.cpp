// Continuing a game the program's end cut off: offered on the title, rebuilt from its recording without pictures, shown paused at its last pass.
#include "screens/continue_game.h"

#include <cstdio>
#include <iostream>

#include "kept/kept_sessions.h"
#include "kept/unfinished_game.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/focus.h"
#include "play/pass_end.h"
#include "scripts/recording.h"
#include "scripts/side_game.h"
#include "screens/game_summary.h"
#include "screens/start_up.h"

namespace {

constexpr long long PASSES_PER_SECOND = 60;

UnfinishedGame offered;
Run offered_run;  // how far the offered game went, as its summary would say

// The passes of the script's last game.
long long last_game_passes(const Script& script)
{
    long long passes = 0;
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == SCRIPT_GAME)
            passes = 0;
        else if (command.kind == SCRIPT_PASSES)
            passes += command.passes;
    }
    return passes;
}

const Script* rebuilt = nullptr;  // the script being rebuilt, for the hooks

void rebuilt_game_started(int game_number)
{
    if (game_number == rebuilt->games)
        start_game_summary();
}

void rebuilt_game_over(int, GameEndCause)
{
    record_game_end();
}

// Neither seen nor heard while it lasts; what it started stops as it ends.
class Unshown {
public:
    Unshown()
    {
        hide_display(true);
        keep_quiet(true);
    }
    ~Unshown()
    {
        keep_quiet(false);
        hide_display(false);
    }
    Unshown(const Unshown&) = delete;
    Unshown& operator=(const Unshown&) = delete;
};

}  // namespace

bool rebuild_game(const Script& script, const char* name, bool composed)
{
    rebuilt = &script;
    const long long last_passes = last_game_passes(script);
    {
        const PassPictures unseen(false);
        start_recorded_game();
    }
    rebuilt_game_started(1);
    ScriptRunHooks hooks;
    hooks.game_started = rebuilt_game_started;
    hooks.game_over = rebuilt_game_over;
    hooks.compose_kept_pictures = composed;
    ScriptPlace place;
    long long game_pass = 0;
    for (;;) {
        const bool in_last_game = place.game_number == script.games;
        // Without pictures but the ones a pause keeps, and the last pass's.
        hooks.compose_every_pass = composed && in_last_game && game_pass + 1 == last_passes;
        const PassPictures pictures(hooks.compose_every_pass);
        const ScriptStep step = run_script_pass(script, name, hooks, place, std::cerr);
        if (step == STEP_PASS && in_last_game) {
            note_pass_played();
            game_pass += 1;
        }
        if (step != STEP_PASS && step != STEP_GAME_STARTED)
            return step == STEP_SCRIPT_DONE && !place.game_ended;
    }
}

void offer_unfinished_game()
{
    let_go_of_unfinished_game(offered);
    if (!find_unfinished_game(earlier_session_recordings(), offered))
        return;
    wait_for_loading();
    static SideGame before;  // the program as it started, given back after the run
    copy_running_game(before);
    bool unfinished;
    {
        const Unshown unshown;
        const RecordingHeld unrecorded;
        unfinished = rebuild_game(offered.script, offered.path.c_str(), false);
        offered_run = finished_run();
    }
    exchange_running_game(before);
    if (!unfinished)
        let_go_of_unfinished_game(offered);
}

bool game_offered()
{
    return !offered.path.empty();
}

void describe_offered_game(char* line, int size)
{
    if (!game_offered()) {
        line[0] = '\0';
        return;
    }
    const long long seconds = offered_run.passes / PASSES_PER_SECOND;
    std::snprintf(line, size, "CONTINUE: %d%% OF THE WAY, DAY %d, %lld:%02lld PLAYED", percent_of_way(offered_run),
                  offered_run.day, seconds / 60, seconds % 60);
}

void continue_offered_game()
{
    {
        const Unshown unshown;
        rebuild_game(offered.script, offered.path.c_str(), true);
    }
    // The session's recording holds the game now: the old one may go.
    let_go_of_unfinished_game(offered);
    note_focus_loss();
}

void withdraw_offer()
{
    let_go_of_unfinished_game(offered);
}

void reset_continue_game()
{
    let_go_of_unfinished_game(offered);
    offered_run = Run();
    rebuilt = nullptr;
}
