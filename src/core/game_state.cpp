// Game state: the one record of every scalar game variable, and its field table.
#include "core/game_state.h"

#include <cstring>
#include <new>
#include <utility>

#include "core/hold.h"

// Holds the one `game` object and gives three ways to work on it: as a whole (reset, copy, swap),
// through the two view switches, and field by field by name. The named path starts with
// find_game_state_field, whose entry is then handed to the read or write function, which picks its
// cast by the entry's kind. The table keeps raw addresses inside `game`, and core/input.cpp binds
// references into it, so `game` has to stay at one address.
GameState game;

// The atomic members make GameState unassignable, so the object is destroyed and built again in
// the same storage, which keeps pointers and references into it good.
void reset_game_state()
{
    game.~GameState();
    new (&game) GameState();
}

void copy_game_state(GameStateValues& kept)
{
    // Assigns the Rules base alone; the fields outside it follow one by one, each atomic loaded
    // separately.
    static_cast<Rules&>(kept) = game;
    kept.windowed_mode = game.windowed_mode;
    kept.tick_count = game.tick_count;
    kept.frame_count = game.frame_count;
    kept.last_framerate = game.last_framerate;
    kept.success_countdown = game.success_countdown;
}

// `kept` must be filled beforehand, since its values go live in `game`.
void swap_game_state(GameStateValues& kept)
{
    std::swap(static_cast<Rules&>(kept), static_cast<Rules&>(game));
    std::swap(kept.windowed_mode, game.windowed_mode);
    // exchange stores the new count and returns the old in one step, so a tick from the timer
    // thread cannot fall between a read and a write. With 10 kept and 50 in `game`, `game` ends
    // with 10 and `kept` with 50.
    kept.tick_count = game.tick_count.exchange(kept.tick_count);
    kept.frame_count = game.frame_count.exchange(kept.frame_count);
    kept.last_framerate = game.last_framerate.exchange(kept.last_framerate);
    kept.success_countdown = game.success_countdown.exchange(kept.success_countdown);
}

void flip_story()
{
    // Compares with the FLAG_ constants rather than testing for zero; a value other than
    // FLAG_CLEAR becomes FLAG_CLEAR.
    game.story_enabled = game.story_enabled == FLAG_CLEAR ? FLAG_SET : FLAG_CLEAR;
}

void flip_framerate()
{
    game.show_framerate = game.show_framerate == 0 ? 1 : 0;
}

// One token gives both the name and the address, so they cannot drift apart. The address becomes a
// void*, so the compiler won't notice a macro that doesn't fit the field's type.
#define INT_FIELD(name, lowest, highest) {#name, FIELD_INT, &game.name, lowest, highest}
#define FLOAT_FIELD(name, lowest, highest) {#name, FIELD_FLOAT, &game.name, lowest, highest}
#define ATOMIC_FIELD(name, lowest, highest) {#name, FIELD_ATOMIC, &game.name, lowest, highest}

namespace {
// Counters that only grow: far below where they would overflow in any session.
constexpr double COUNTER_MOST = 1e9;
// The library's voice numbers, or -1 for none.
constexpr double VOICE_MOST = 255;
// A cell index of the map, or -1 (NO_CELL) above it.
constexpr double CELL_MOST = 256 * 32 - 1;
}

// In the order the replay driver prints them, each with its range; the menu key counters are
// an array and are not listed.
const GameStateField game_state_fields[] = {
    INT_FIELD(windowed_mode, 0, 1),
    INT_FIELD(story_enabled, FLAG_SET, FLAG_CLEAR),
    INT_FIELD(show_framerate, 0, 1),
    INT_FIELD(game_running, FLAG_SET, FLAG_CLEAR),
    ATOMIC_FIELD(tick_count, 0, COUNTER_MOST),
    ATOMIC_FIELD(frame_count, 0, COUNTER_MOST),
    ATOMIC_FIELD(last_framerate, 0, COUNTER_MOST),
    ATOMIC_FIELD(success_countdown, -COUNTER_MOST, 5),
    INT_FIELD(music_voice, -1, VOICE_MOST),
    INT_FIELD(jump_voice, -1, VOICE_MOST),
    INT_FIELD(esc_hold_count, 0, HOLD_FRAMES_LIMIT),
    INT_FIELD(inventory_open_repeat, 0, HOLD_FRAMES_LIMIT),
    INT_FIELD(camera_x, 0, 7392),
    INT_FIELD(camera_y, 0, 424),
    INT_FIELD(hero_x, 0, 768),
    INT_FIELD(hero_y, -1024, HERO_MAX_Y),
    INT_FIELD(hero_pose, POSE_RIGHT, POSE_DEAD),
    INT_FIELD(saved_pose, POSE_RIGHT, POSE_DEAD),
    INT_FIELD(hero_anim_counter, 0, COUNTER_MOST),
    FLOAT_FIELD(walk_speed_right, 1.0, 3.0),
    FLOAT_FIELD(walk_speed_left, 1.0, 3.0),
    INT_FIELD(fall_counter, -20, 80),
    INT_FIELD(jump_frames, 0, 16),
    INT_FIELD(jump_energy, 0, 2048),
    INT_FIELD(hero_jumping, FLAG_SET, FLAG_CLEAR),
    INT_FIELD(day_clock, 0, 8128),
    INT_FIELD(is_night, FLAG_SET, FLAG_CLEAR),
    INT_FIELD(day_number, 0, 1000000),
    INT_FIELD(zombie_count, 0, 128),
    INT_FIELD(kills, 0, COUNTER_MOST),
    INT_FIELD(landing_counter, 0, COUNTER_MOST),
    INT_FIELD(inventory_open, FLAG_SET, FLAG_CLEAR),
    INT_FIELD(inventory_cursor, 0, 15),
    INT_FIELD(inventory_cursor_x, 208, 424),
    INT_FIELD(inventory_cursor_y, 158, 374),
    INT_FIELD(last_pickup_cell, -1, CELL_MOST),
    INT_FIELD(last_drop_cell, -1, CELL_MOST),
};
// Counted here because the header declares the array without a size.
const int game_state_field_count = sizeof game_state_fields / sizeof game_state_fields[0];

const GameStateField* find_game_state_field(const char* name)
{
    for (const GameStateField& field : game_state_fields)
        if (std::strcmp(field.name, name) == 0)
            return &field;
    // An unlisted name gives null, so callers check before reading or writing.
    return nullptr;
}

// A double holds every int32_t and float exactly, so nothing is lost.
double read_game_state_field(const GameStateField& field)
{
    switch (field.kind) {
    case FIELD_INT: return *static_cast<int32_t*>(field.address);
    case FIELD_FLOAT: return *static_cast<float*>(field.address);
    case FIELD_ATOMIC: return static_cast<std::atomic<int32_t>*>(field.address)->load();
    }
    return 0;
}

// Applies no range itself: the caller keeps `value` within lowest and highest.
void write_game_state_field(const GameStateField& field, double value)
{
    switch (field.kind) {
    // The cast drops the fraction, so 2.9 is stored as 2.
    case FIELD_INT: *static_cast<int32_t*>(field.address) = static_cast<int32_t>(value); break;
    case FIELD_FLOAT: *static_cast<float*>(field.address) = static_cast<float>(value); break;
    case FIELD_ATOMIC: static_cast<std::atomic<int32_t>*>(field.address)->store(static_cast<int32_t>(value)); break;
    }
}

