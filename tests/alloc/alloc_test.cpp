// Counts heap allocations made during play: a pass of the game must allocate nothing.
// malloc is replaced for the whole process (the library's C code included) and
// counts while counting is switched on.
#include <allegro.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "kept/best_runs.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input_devices.h"
#include "play/pause.h"
#include "play/play.h"
#include "render/ghost_draw.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "scripts/recording.h"
#include "support/game_fixture.h"
#include "support/replay_runner.h"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
// A place for a debugger's breakpoint when the count is not 0.
__attribute__((noinline)) void allocation_during_play()
{
    ++allocations;
}
void note_allocation()
{
    if (counting)
        allocation_during_play();
}
}

void* malloc(size_t size)
{
    note_allocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    note_allocation();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size)
{
    note_allocation();
    return __libc_realloc(pointer, size);
}
void* memalign(size_t alignment, size_t size)
{
    note_allocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    note_allocation();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : 12;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    note_allocation();
    return __libc_memalign(alignment, size);
}
}

namespace {

// Holds a different set of keys every few frames, so walking, digging,
// jumping, the menu and its drops, pausing and muting all run.
void press_for_frame(int frame)
{
    release_all_keys();
    const int pattern[][2] = {{KEY_RIGHT, 0}, {KEY_RIGHT, KEY_UP}, {KEY_DOWN, 0}, {KEY_LEFT, 0}, {KEY_SPACE, 0},
                              {KEY_DOWN, KEY_SPACE}, {KEY_F2, 0}, {KEY_P, KEY_M}, {KEY_LEFT, 0}, {KEY_P, 0}, {0, 0}};
    const int* keys = pattern[(frame / 20) % 11];
    for (int k = 0; k < 2; ++k)
        if (keys[k])
            key[keys[k]] = 1;
}

// Recording too: every pass's keys go into the recording's own buffer.
TEST(Allocation, AThousandPassesByDayAndByNightAllocateNothing)
{
    start_headless_once();
    load_sounds_once();
    reset_program();
    int passes_paused = 0;
    const std::string recording_path = make_temp_dir() + "/session.txt";
    std::string problem;
    ASSERT_TRUE(start_recording(recording_path.c_str(), problem)) << problem;
    start_game();
    game.day_clock = 7600;  // night falls early in the run, so zombies move and draw
    game.day_number = 30;   // a full wave of 128
    for (int frame = 0; frame < 1000; ++frame) {
        press_for_frame(frame);
        counting = true;
        play_pass();
        counting = false;
        passes_paused += game_paused() ? 1 : 0;
        advance_virtual_tick();
        if (game.game_running == FLAG_CLEAR)
            start_game();
    }
    finish_recording();
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(game.tick_count, 999);
    EXPECT_GE(passes_paused, 40) << "a whole pause, from one P to the next, should be among the passes";
}

// The window game's passes with the best run's ghost beside them, its table
// made before play, and a split at a dawn among them.
TEST(Allocation, PassesWithTheGhostAndItsSplitAllocateNothing)
{
    start_headless_once();
    reset_program();
    const std::string recording = make_temp_dir() + "/best.txt";
    std::ofstream(recording) << "hold 200 RIGHT\nhold 100 RIGHT UP\nwait 300\nhold 200 LEFT\nwait 500\n";
    ::Run best;
    best.recording = recording;
    best.game = 1;
    best_runs = {best};
    start_game();
    start_game_summary();
    start_ghost_for_game();
    ASSERT_GT(ghost_pass_count, 1000);
    for (int frame = 0; frame < 1000; ++frame) {
        press_for_frame(frame);
        counting = true;
        ghost_follows_pass();
        play_pass();
        counting = false;
        // A night the next pass's start finds, and a dawn the one after: the split's words written and drawn.
        if (frame % 400 == 0)
            game.is_night = FLAG_SET;
        else if (frame % 400 == 1)
            game.is_night = FLAG_CLEAR;
        advance_virtual_tick();
        if (game.game_running == FLAG_CLEAR)
            start_game();
    }
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
