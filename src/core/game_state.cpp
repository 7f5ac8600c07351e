// Game state: the one record of every scalar game variable, and its field table.
#include "core/game_state.h"

#include <cstring>
#include <new>

GameState game;

void reset_game_state()
{
    game.~GameState();
    new (&game) GameState();
}

#define INT_FIELD(name) {#name, FIELD_INT, &game.name}
#define FLOAT_FIELD(name) {#name, FIELD_FLOAT, &game.name}
#define ATOMIC_FIELD(name) {#name, FIELD_ATOMIC, &game.name}

// In the order of the record; the menu key counters are an array and are not listed.
const GameStateField game_state_fields[] = {
    INT_FIELD(windowed_mode),
    INT_FIELD(story_enabled),
    INT_FIELD(show_framerate),
    INT_FIELD(game_running),
    ATOMIC_FIELD(tick_count),
    ATOMIC_FIELD(frame_count),
    ATOMIC_FIELD(last_framerate),
    ATOMIC_FIELD(success_countdown),
    INT_FIELD(music_voice),
    INT_FIELD(jump_voice),
    INT_FIELD(esc_hold_count),
    INT_FIELD(inventory_open_repeat),
    INT_FIELD(camera_x),
    INT_FIELD(camera_y),
    INT_FIELD(hero_x),
    INT_FIELD(hero_y),
    INT_FIELD(hero_pose),
    INT_FIELD(saved_pose),
    INT_FIELD(hero_anim_counter),
    FLOAT_FIELD(walk_speed_right),
    FLOAT_FIELD(walk_speed_left),
    INT_FIELD(fall_counter),
    INT_FIELD(jump_frames),
    INT_FIELD(jump_energy),
    INT_FIELD(hero_jumping),
    INT_FIELD(day_clock),
    INT_FIELD(is_night),
    INT_FIELD(day_number),
    INT_FIELD(zombie_count),
    INT_FIELD(kills),
    INT_FIELD(landing_counter),
    INT_FIELD(inventory_open),
    INT_FIELD(inventory_cursor),
    INT_FIELD(inventory_cursor_x),
    INT_FIELD(inventory_cursor_y),
    INT_FIELD(last_pickup_cell),
    INT_FIELD(last_drop_cell),
};
const int game_state_field_count = sizeof game_state_fields / sizeof game_state_fields[0];

const GameStateField* find_game_state_field(const char* name)
{
    for (const GameStateField& field : game_state_fields)
        if (std::strcmp(field.name, name) == 0)
            return &field;
    return nullptr;
}

double read_game_state_field(const GameStateField& field)
{
    switch (field.kind) {
    case FIELD_INT: return *static_cast<int32_t*>(field.address);
    case FIELD_FLOAT: return *static_cast<float*>(field.address);
    case FIELD_ATOMIC: return static_cast<std::atomic<int32_t>*>(field.address)->load();
    }
    return 0;
}

void write_game_state_field(const GameStateField& field, double value)
{
    switch (field.kind) {
    case FIELD_INT: *static_cast<int32_t*>(field.address) = static_cast<int32_t>(value); break;
    case FIELD_FLOAT: *static_cast<float*>(field.address) = static_cast<float>(value); break;
    case FIELD_ATOMIC: static_cast<std::atomic<int32_t>*>(field.address)->store(static_cast<int32_t>(value)); break;
    }
}
