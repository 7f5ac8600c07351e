// The best-runs screen: the table, opened from the title; the arrows choose a run and ENTER watches it.
#include "screens/best_runs_screen.h"

#include <allegro.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "core/printable.h"
#include "kept/best_runs.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "platform/quit.h"
#include "play/mute_mark.h"
#include "render/drawing.h"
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
bool saw_end_line(int from, std::string& pending)
{
    char chunk[512];
    ssize_t got;
    while ((got = read(from, chunk, sizeof chunk)) > 0)
        pending.append(chunk, static_cast<size_t>(got));
    return pending.find('\n') != std::string::npos;
}

// A game's replay rests on all that the games before it in its session left
// behind, which a program just started has and this one, in the middle of a
// session, has not: the run is shown by the program started again with
// --watch FILE --game N, in a window of its own over this one.
void watch_run(Run& run)
{
    if (run.recording.empty() || run.recording_missing)
        return;
    if (!can_watch(run)) {
        run.recording_missing = true;
        return;
    }
    int output[2];
    if (pipe2(output, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    const std::string game_number = std::to_string(run.game);
    stop_all_music();
    const pid_t viewer = fork();
    if (viewer == 0) {
        dup2(output[1], STDOUT_FILENO);
        execl("/proc/self/exe", "duskdigger", "--watch", run.recording.c_str(), "--game", game_number.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string pending;
    bool ended = viewer < 0;
    bool stopped = false;
    while (!ended) {
        const int32_t tick = game.tick_count;
        if (!stopped && (quit_requested() || saw_end_line(output[0], pending))) {
            kill(viewer, SIGTERM);
            stopped = true;
        }
        ended = waitpid(viewer, nullptr, WNOHANG) == viewer;
        wait_for_tick_after(tick);
    }
    close(output[0]);
    enter_screen(intro_music);
}

// The key that opened the screen, or the viewer's ESC, acts here only once let go.
bool every_key_up()
{
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        if (key_down(static_cast<InputKey>(k)))
            return false;
    return !scancode_down(KEY_ENTER);
}

}  // namespace

// The table's picture loads with the game's: a player quicker than the loader waits for it here.
void run_best_runs_screen()
{
    finish_loading();
    load_best_runs();
    enter_screen(intro_music);
    int chosen = 0;
    bool keys_let_go = false;
    bool enter_was_down = true;
    while (!quit_requested()) {
        const int32_t frame_tick = game.tick_count;
        read_input();
        // ALT+ENTER is the full-screen switch, not a choice.
        const bool enter_down = (scancode_down(KEY_ENTER) && !keyboard.alt_down) || key_down(INPUT_SPACE);
        if (!keys_let_go) {
            keys_let_go = every_key_up();
        } else if (key_pressed(INPUT_ESC)) {
            break;
        } else if (key_pressed(INPUT_M)) {
            toggle_mute();
        } else if (enter_down && !enter_was_down && !best_runs.empty()) {
            watch_run(best_runs[chosen]);
            keys_let_go = false;
        } else if (key_pressed(INPUT_UP) && chosen > 0) {
            --chosen;
        } else if (key_pressed(INPUT_DOWN) && chosen + 1 < static_cast<int>(best_runs.size())) {
            ++chosen;
        }
        enter_was_down = enter_down;
        draw_table(chosen);
        present_picture(back_buffer);
        show_mute_mark(MUTE_MARK_TOP_ON_SCREENS);
        wait_for_tick_after(frame_tick);
    }
    leave_screen();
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
