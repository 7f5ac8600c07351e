// Game state: the rules' record and the program's run, in one process-wide value, and the scalars by name.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/rules.h"

// The rules' record, and what belongs to the program's run rather than to
// the game: the display's mode and the four atomics shared with the
// library's timer thread. A snapshot copies the Rules part alone.
struct GameState : Rules {
    int32_t windowed_mode = 1;            // 1 in the start-up window, 0 after F1 chose the library's own mode
    std::atomic<int32_t> tick_count{0};   // 60 Hz ticks since start-up; only grows
    std::atomic<int32_t> frame_count{0};  // frames drawn with the framerate text on, this second
    std::atomic<int32_t> last_framerate{0};     // frame_count of the last whole second
    std::atomic<int32_t> success_countdown{0};  // at most 5: seconds before the success screen takes a key
};

extern GameState game;

// Puts every field back to its program-start value, as if the program had just
// started; for tools and tests that run many games in one process.
void reset_game_state();

// A GameState's values as one plain record, the atomics read into plain
// numbers: a game kept aside while another runs (scripts/side_game.h).
struct GameStateValues : Rules {
    int32_t windowed_mode;
    int32_t tick_count;
    int32_t frame_count;
    int32_t last_framerate;
    int32_t success_countdown;
};
// `game`'s values copied into `kept`.
void copy_game_state(GameStateValues& kept);
// `game` takes the values of `kept`, and `kept` the values `game` had.
void swap_game_state(GameStateValues& kept);

// The player's two view switches, flipped by their keys and on the options screen.
void flip_story();
void flip_framerate();

// The fields by name, for the replay driver's output and its `set` command.
enum FieldKind { FIELD_INT, FIELD_FLOAT, FIELD_ATOMIC };
struct GameStateField {
    const char* name;  // the field's name in GameState
    FieldKind kind;    // how the field is stored
    void* address;     // where it lives in `game`
    double lowest;     // the range of values the game is built for: a script's `set` is held to it
    double highest;
};
extern const GameStateField game_state_fields[];
extern const int game_state_field_count;

const GameStateField* find_game_state_field(const char* name);
double read_game_state_field(const GameStateField& field);
void write_game_state_field(const GameStateField& field, double value);
