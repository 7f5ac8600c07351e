// The best-runs screen: the table, opened from the title; the arrows choose a run and ENTER watches it.
#include "screens/best_runs_screen.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "core/printable.h"
#include "kept/best_runs.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/processes.h"
#include "platform/quit.h"
#include "render/drawing.h"
#include "render/key_words.h"
#include "screens/frame_loop.h"
#include "screens/menu_keys.h"
#include "screens/screens.h"
#include "screens/start_up.h"
#include "scripts/recording_file.h"

namespace {

// The columns, where the picture's heads stand.
constexpr int PLACE_X = 44;
constexpr int DATE_X = 84;
constexpr int ENDING_X = 300;
constexpr int DAY_X = 470;
constexpr int ZOMBIES_X = 540;
constexpr int DISTANCE_X = 660;
constexpr int FIRST_ROW_Y = 128;
constexpr int ROW_STEP = 38;
constexpr int CURSOR_X = 36;           // the ring around the chosen row
constexpr int CURSOR_ABOVE_ROW = 7;
constexpr int CURSOR_SOURCE_Y = 600;   // the ring lies under the table in the picture, at CURSOR_X
constexpr int CURSOR_WIDTH = 728;
constexpr int CURSOR_HEIGHT = 30;
constexpr int NOTE_Y = 500;            // under the rows: what stops the chosen run being watched

const char* const SHORT_ENDINGS[RUN_ENDING_COUNT] = {"CROSSED", "CAUGHT", "GAVE UP"};

void draw_row(int row, const Run& run)
{
    const int y = FIRST_ROW_Y + row * ROW_STEP;
    char text[32];
    std::snprintf(text, sizeof text, "%d", row + 1);
    draw_words(back_buffer, PLACE_X, y, text, BODY_LETTERING);
    write_run_date(run, text, sizeof text);
    draw_words(back_buffer, DATE_X, y, text, BODY_LETTERING);
    draw_words(back_buffer, ENDING_X, y, SHORT_ENDINGS[run.ending], BODY_LETTERING);
    std::snprintf(text, sizeof text, "%d", run.day);
    draw_words(back_buffer, DAY_X, y, text, BODY_LETTERING);
    std::snprintf(text, sizeof text, "%d", run.kills);
    draw_words(back_buffer, ZOMBIES_X, y, text, BODY_LETTERING);
    std::snprintf(text, sizeof text, "%d%%", percent_of_way(run));
    draw_words(back_buffer, DISTANCE_X, y, text, BODY_LETTERING);
}

void draw_table(int chosen)
{
    draw_copy(best_runs_image, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_menu_hints(back_buffer, BEST_RUNS_HINTS);
    if (best_runs.empty()) {
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, FIRST_ROW_Y + ROW_STEP, "NO RUNS YET: PLAY A GAME",
                           BODY_LETTERING);
        return;
    }
    for (int row = 0; row < static_cast<int>(best_runs.size()); ++row)
        draw_row(row, best_runs[row]);
    draw_masked(best_runs_image, back_buffer, CURSOR_X, CURSOR_SOURCE_Y, CURSOR_X,
                FIRST_ROW_Y + chosen * ROW_STEP - CURSOR_ABOVE_ROW, CURSOR_WIDTH, CURSOR_HEIGHT);
    const Run& run = best_runs[chosen];
    if (run.recording.empty())
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, "THIS RUN WAS NOT RECORDED", BODY_LETTERING);
    else if (run.recording_missing)
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, "ITS RECORDING IS MISSING", BODY_LETTERING);
    else if (run.other_rules)
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, "RECORDED BY ANOTHER VERSION", BODY_LETTERING);
}

// Whether the run's game can be watched: its recording read as --watch reads it.
bool can_watch(const Run& run)
{
    Script script;
    std::string problem;
    std::string warning;  // the program started to show it says it again
    if (!read_recording(run.recording.c_str(), script, problem, warning)) {
        std::cerr << "duskdigger: " << problem << '\n';
        return false;
    }
    if (run.game > script.games) {
        std::cerr << "duskdigger: " << printable(run.recording) << " holds no game " << run.game << '\n';
        return false;
    }
    return true;
}

// The watching program's standard output, a line at a time: its first end
// line is the run's own, and the showing stops there. The line is for the
// one who starts --watch himself; the player's terminal is not written to.
bool saw_end_line(const StartedProgram& from, std::string& pending)
{
    read_program_output(from, pending);
    return pending.find('\n') != std::string::npos;
}

// The table's state through a visit, and the viewer it started, while one is up.
int chosen_row = 0;
bool keys_let_go = false;
bool enter_was_down = true;
bool leaving = false;
StartedProgram viewer;  // the watching program, while it runs
bool viewer_stopped = false;
std::string viewer_lines;

// The viewer is gone: the table's music again.
void stop_watching()
{
    let_go_of_program(viewer);
    enter_screen(intro_music);
}

// A game's replay rests on all that the games before it in its session left
// behind, which a program just started has and this one, in the middle of a
// session, has not: the run is shown by the program started again with
// --watch FILE --game N, in a window of its own over this one.
void watch_run(Run& run)
{
    if (run.recording.empty() || run.recording_missing || run.other_rules)
        return;
    if (!can_watch(run)) {
        run.recording_missing = true;
        return;
    }
    stop_all_music();
    if (!start_this_program({"--watch", run.recording, "--game", std::to_string(run.game)}, viewer)) {
        enter_screen(intro_music);
        return;
    }
    viewer_stopped = false;
    viewer_lines.clear();
}

// Each tick while the viewer is up: it is told to stop at its game's end
// line, or when this program is asked to end, and the table comes back once it has.
void wait_on_viewer()
{
    if (!viewer_stopped && (quit_requested() || saw_end_line(viewer, viewer_lines))) {
        ask_program_to_end(viewer);
        viewer_stopped = true;
    }
    if (program_ended(viewer))
        stop_watching();
}

// The key that opened the screen, or the viewer's ESC, acts here only once let go.
bool every_key_up()
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        if (key_down(static_cast<InputKey>(k)))
            return false;
    return !keyboard_holds(GAME_KEY_ENTER);
}

// The table's picture loads with the game's: a player quicker than the loader waits for it here.
void open_table()
{
    finish_loading();
    load_best_runs();
    enter_screen(intro_music);
    chosen_row = 0;
    keys_let_go = false;
    enter_was_down = true;
    leaving = false;
}

// The menus' keys move the ring and go back; ENTER and the items key watch, in the step.
bool take_table_press(const KeyPress& press)
{
    if (!keys_let_go || viewer.id >= 0 || leaving)
        return false;
    switch (menu_ask_of(press, keyboard.alt_down)) {
    case MENU_BACK: leaving = true; break;  // at once, in the step: the table is not shown again
    case MENU_UP: chosen_row = chosen_row > 0 ? chosen_row - 1 : 0; break;
    case MENU_DOWN:
        chosen_row = chosen_row + 1 < static_cast<int>(best_runs.size()) ? chosen_row + 1 : chosen_row;
        break;
    default: break;
    }
    return false;
}

ScreenStep table_step()
{
    if (leaving)
        return SCREEN_LEAVES;
    if (viewer.id >= 0) {
        wait_on_viewer();
        return SCREEN_GOES_ON;
    }
    // ALT+ENTER is the full-screen switch, not a choice.
    const bool enter_down = (keyboard_holds(GAME_KEY_ENTER) && !keyboard.alt_down) || key_down(INPUT_SPACE);
    if (!keys_let_go) {
        keys_let_go = every_key_up();
    } else if (enter_down && !enter_was_down && !best_runs.empty()) {
        watch_run(best_runs[chosen_row]);
        keys_let_go = false;
    }
    enter_was_down = enter_down;
    return SCREEN_GOES_ON;
}

void draw_the_table()
{
    if (viewer.id < 0)
        draw_table(chosen_row);
}

// While the viewer's window is over the table, nothing of it is shown.
FramePush table_push()
{
    return viewer.id >= 0 ? PUSH_NOTHING : PUSH_WHOLE;
}

// A program asked to end takes its viewer with it.
void close_table()
{
    if (viewer.id >= 0) {
        if (!viewer_stopped)
            ask_program_to_end(viewer);
        wait_for_program(viewer);
        stop_watching();
    }
    leave_screen();
}

const Screen table_screen = {
    open_table,                     // enter
    take_table_press,               // take_press
    table_step,                     // step
    nullptr,                        // after_step
    draw_the_table,                 // draw
    table_push,                     // push
    close_table,                    // leave
    nullptr,                        // switched
    {SWITCH_NEW_DOWN, SWITCH_OFF},  // switches: M, as on the title
    false,                          // reads_own_input
    true,                           // keeps_settings
    MUTE_MARK_ON_SCREENS,           // mute_mark
    SCREEN_CLOSING_REST_TICKS,      // closing_rest_ticks
    nullptr,                        // waits_for_input
};

}  // namespace

void run_best_runs_screen()
{
    run_screen(table_screen);
}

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
        std::snprintf(line, size, "BEST RUN: %d%% OF THE WAY, DAY %d, %d %s", percent_of_way(best),
                      best.day, best.kills, best.kills == 1 ? "ZOMBIE" : "ZOMBIES");
}
