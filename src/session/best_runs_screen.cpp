// The best-runs screen: the table, opened from the title; the arrows choose a run and ENTER watches it.
#include "session/best_runs_screen.h"

#include <allegro.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "media/images.h"
#include "media/lettering.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "play/mute_mark.h"
#include "session/best_runs.h"
#include "session/command_line.h"
#include "session/recording.h"
#include "session/screens.h"
#include "session/start_up.h"
#include "session/watch.h"

namespace {

// The columns, where the picture's heads stand.
constexpr int PLACE_X = 44;
constexpr int DATE_X = 84;
constexpr int ENDING_X = 300;
constexpr int DAY_X = 470;
constexpr int ZOMBIES_X = 540;
constexpr int DISTANCE_X = 660;
constexpr int FIRST_ROW_Y = 128;
// Row 9, the tenth, stands at 128 + 9 * 38 = 470, still above the note at 500; a longer table or a
// wider step would run into it.
constexpr int ROW_STEP = 38;
constexpr int CURSOR_X = 36;           // the ring around the chosen row
constexpr int CURSOR_ABOVE_ROW = 7;
constexpr int CURSOR_SOURCE_Y = 600;
constexpr int CURSOR_WIDTH = 728;
constexpr int CURSOR_HEIGHT = 30;
constexpr int NOTE_Y = 500;            // under the rows: what stops the chosen run being watched
constexpr int WHOLE_WAY = 1000;

// Indexed by a run's ending, so the words must stand in the order of the ending codes; one left
// out would hand a null pointer to the lettering.
const char* const SHORT_ENDINGS[RUN_ENDING_COUNT] = {"CROSSED", "CAUGHT", "GAVE UP"};

void draw_row(int row, const Run& run)
{
    const int y = FIRST_ROW_Y + row * ROW_STEP;
    char text[32];
    std::snprintf(text, sizeof text, "%d", row + 1);
    draw_lettering(back_buffer, PLACE_X, y, text, BODY_LETTERING);
    const time_t moment = static_cast<time_t>(run.ended);
    struct tm local = {};
    // Without the test, a moment that localtime_r refuses would print the place number again,
    // still in text; such a row goes without a date.
    if (localtime_r(&moment, &local) && std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) > 0)
        draw_lettering(back_buffer, DATE_X, y, text, BODY_LETTERING);
    draw_lettering(back_buffer, ENDING_X, y, SHORT_ENDINGS[run.ending], BODY_LETTERING);
    std::snprintf(text, sizeof text, "%d", run.day);
    draw_lettering(back_buffer, DAY_X, y, text, BODY_LETTERING);
    std::snprintf(text, sizeof text, "%d", run.kills);
    draw_lettering(back_buffer, ZOMBIES_X, y, text, BODY_LETTERING);
    // Distance counts in thousandths of the way, and whole division rounds down: 455 shows as 45%,
    // 999 as 99%.
    std::snprintf(text, sizeof text, "%d%%", run.distance * 100 / WHOLE_WAY);
    draw_lettering(back_buffer, DISTANCE_X, y, text, BODY_LETTERING);
}

void draw_table(int chosen)
{
    blit(best_runs_image, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (best_runs.empty()) {
        draw_lettering_centred(back_buffer, SCREEN_WIDTH / 2, FIRST_ROW_Y + ROW_STEP, "NO RUNS YET: PLAY A GAME",
                               BODY_LETTERING);
        return;
    }
    for (int row = 0; row < static_cast<int>(best_runs.size()); ++row)
        draw_row(row, best_runs[row]);
    // Drawn after the rows: masked_blit leaves out the mask colour, so the row's words show
    // through the ring. For row 2 its top is 128 + 76 - 7 = 197.
    masked_blit(best_runs_image, back_buffer, 0, CURSOR_SOURCE_Y, CURSOR_X,
                FIRST_ROW_Y + chosen * ROW_STEP - CURSOR_ABOVE_ROW, CURSOR_WIDTH, CURSOR_HEIGHT);
    const Run& run = best_runs[chosen];
    // The same two cases in which watch_run returns at once, so the note tells why ENTER does
    // nothing.
    if (run.recording.empty())
        draw_lettering_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, "THIS RUN WAS NOT RECORDED", BODY_LETTERING);
    else if (run.recording_missing)
        draw_lettering_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, "ITS RECORDING IS MISSING", BODY_LETTERING);
}

// The recording's games up to the run's own: the showing ends on its end line.
bool read_run(const Run& run, Script& script)
{
    std::string problem;
    if (!read_recording(run.recording.c_str(), script, problem)) {
        std::cerr << "duskdigger: " << problem << '\n';
        return false;
    }
    if (run.game > script.games) {
        std::cerr << "duskdigger: " << run.recording << " holds no game " << run.game << '\n';
        return false;
    }
    // A SCRIPT_GAME command stands between two games, the first having none before it. For
    // run.game 2, the first one raises the number to 2, the second to 3, and the script is cut
    // there. A run in the last game leaves the script whole.
    int game_number = 1;
    for (size_t at = 0; at < script.commands.size(); ++at)
        if (script.commands[at].kind == SCRIPT_GAME && ++game_number > run.game) {
            script.commands.resize(at);
            break;
        }
    script.games = run.game;
    return true;
}

// A game watched here is no part of the session being recorded.
void watch_run(Run& run)
{
    Script script;
    if (run.recording.empty() || run.recording_missing)
        return;
    if (!read_run(run, script)) {
        // run is the entry in best_runs itself, so the next draw_table shows the note, and another
        // ENTER does not read the file again. A recording too short for its game is marked the
        // same way.
        run.recording_missing = true;
        return;
    }
    finish_loading();
    stop_all_music();
    hold_recording(true);
    watch_script(script, run.recording.c_str(), run.game, std::cout);
    hold_recording(false);
    hide_display(false);
    enter_screen(intro_music);
}

// The key that opened the screen, or the viewer's ESC, acts here only once let go.
bool every_key_up()
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        if (key_down(static_cast<InputKey>(k)))
            return false;
    return !key[KEY_ENTER];
}

}  // namespace

void run_best_runs_screen()
{
    load_best_runs();
    enter_screen(intro_music);
    int chosen = 0;
    bool keys_let_go = false;
    bool enter_was_down = true;
    while (!quit_requested()) {
        const int32_t frame_tick = game.tick_count;
        read_input();
        // ENTER and SPACE count as one key: one pressed while the other is held is no new press.
        // The press is found by comparing with the last pass.
        const bool enter_down = key[KEY_ENTER] || key_down(INPUT_SPACE);
        // The pass that finds the keys up does nothing more, so a press acts from the next pass
        // on.
        if (!keys_let_go) {
            keys_let_go = every_key_up();
        } else if (key_pressed(INPUT_ESC)) {
            break;
        } else if (key_pressed(INPUT_M)) {
            toggle_mute();
        } else if (enter_down && !enter_was_down && !best_runs.empty()) {
            watch_run(best_runs[chosen]);
            // The key that ended the showing may still be down; without this, ESC would close the
            // table too.
            keys_let_go = false;
        } else if (key_pressed(INPUT_UP) && chosen > 0) {
            --chosen;
        } else if (key_pressed(INPUT_DOWN) && chosen + 1 < static_cast<int>(best_runs.size())) {
            // In an empty table 0 + 1 < 0 fails, so chosen stays 0.
            ++chosen;
        }
        enter_was_down = enter_down;
        draw_table(chosen);
        present_picture(back_buffer, SCREEN_WIDTH, SCREEN_HEIGHT);
        show_mute_mark(MUTE_MARK_TOP_ON_SCREENS);
        wait_for_tick_after(frame_tick);
    }
    leave_screen();
}

// Takes the first run as the best, from best_runs as it stands, without loading it. size must be
// at least 1, for an empty table still writes the closing zero; longer text is cut to fit.
void describe_best_run(char* line, int size)
{
    if (best_runs.empty()) {
        line[0] = '\0';
        return;
    }
    const Run& best = best_runs.front();
    if (best.ending == RUN_CROSSED)
        std::snprintf(line, size, "BEST RUN: CROSSED THE VALLEY ON DAY %d", best.day);
    else
        std::snprintf(line, size, "BEST RUN: %d%% OF THE WAY, DAY %d, %d %s", best.distance * 100 / WHOLE_WAY,
                      best.day, best.kills, best.kills == 1 ? "ZOMBIE" : "ZOMBIES");
}
