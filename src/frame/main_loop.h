// Main loop: start-up, the cycle of title screen and games, and one pass of play per tick.
#pragma once

#include <cstdint>

struct ProgramOptions;

// The program's main function: start-up, then title, story and games until
// the player quits, or the watched script. Returns the exit code.
int game_main(const ProgramOptions& options);

void start_game();
// Runs passes, one per 60 Hz tick, until the game is over.
void play_game();
// One pass of play: input, motion, zombies, present and compose; everything
// but the wait for the next tick. True while the game goes on.
bool play_pass();
void end_game();
void update_music();
void hero_input();

// Kept across passes of one game.
extern int32_t frame_start_tick;  // tick_count at the top of the pass
extern int32_t death_frames;      // passes counted with the hero dead

// Why the last game ended.
enum GameEndCause { END_NONE, END_ESC, END_DEATH, END_WIN };
extern GameEndCause game_end_cause;
// "esc", "death" or "win": as the replay driver and recordings name it.
const char* end_cause_name(GameEndCause cause);

// Shown when the hero reaches the right end of the world; the replay driver
// and tests may set it to null to skip the screen.
extern void (*win_screen)();

constexpr int32_t DEATH_DELAY_FRAMES = 180;
constexpr int32_t END_OF_GAME_TICKS = 60;  // the last picture of a game stays a second
constexpr int32_t WINNING_LINE_X = 8096;
