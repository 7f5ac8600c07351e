// Game state: every scalar variable of the game, in one process-wide record.
#pragma once

#include <atomic>
#include <cstdint>

// Hero poses, held in hero_pose and saved_pose.
constexpr int32_t POSE_RIGHT = 1;
constexpr int32_t POSE_LEFT = 4;
constexpr int32_t POSE_DIG_DOWN = 9;
constexpr int32_t POSE_DIG_RIGHT = 10;
constexpr int32_t POSE_DIG_LEFT = 11;
constexpr int32_t POSE_ASLEEP = 16;
constexpr int32_t POSE_DEAD = 32;

// Flags hold -1 when set and 0 when clear.
constexpr int32_t FLAG_SET = -1;
constexpr int32_t FLAG_CLEAR = 0;

constexpr int32_t SCREEN_WIDTH = 800;
constexpr int32_t SCREEN_HEIGHT = 600;
constexpr int32_t HERO_SIZE = 32;
constexpr int32_t HERO_MAX_Y = SCREEN_HEIGHT - HERO_SIZE;  // lowest screen y of the hero: 568

// The five key-repeat counters of the open inventory menu.
enum MenuKey { MENU_KEY_RIGHT, MENU_KEY_LEFT, MENU_KEY_UP, MENU_KEY_DOWN, MENU_KEY_SPACE, MENU_KEY_COUNT };

// Default member values are the program-start values. The four atomics are
// shared with the library's timer thread.
struct GameState {
    // Program, display and timing
    int32_t windowed_mode = 1;            // 1 in the start-up window, 0 after F1 chose the library's own mode
    int32_t story_enabled = FLAG_SET;     // the story screen comes before each game
    int32_t show_framerate = 0;           // 1 while the framerate text is drawn
    int32_t game_running = FLAG_CLEAR;    // the per-frame loop goes on after this frame
    std::atomic<int32_t> tick_count{0};   // 60 Hz ticks since start-up; only grows
    std::atomic<int32_t> frame_count{0};  // frames drawn with the framerate text on, this second
    std::atomic<int32_t> last_framerate{0};     // frame_count of the last whole second
    std::atomic<int32_t> success_countdown{0};  // at most 5: seconds before the success screen takes a key
    int32_t music_voice = -1;             // voice of the day or night music, -1..255, below 0 for none
    int32_t jump_voice = -1;              // voice of the last jump sound, -1..255, below 0 for none
    int32_t esc_hold_count = 0;           // 0..7: frames with ESC down since ESC last acted
    int32_t inventory_open_repeat = 0;    // 0..7: frames with SPACE down since SPACE last opened the menu

    // Camera and hero
    int32_t camera_x = 0;                 // world x of the view's left edge, 0..7392
    int32_t camera_y = 0;                 // world y of the view's top edge, 0..424
    int32_t hero_x = 0;                   // hero's screen x, 0..768
    int32_t hero_y = 0;                   // hero's screen y, -1024..HERO_MAX_Y; negative above the view
    int32_t hero_pose = POSE_RIGHT;       // pose code
    int32_t saved_pose = POSE_RIGHT;      // pose stored at nightfall, restored at dawn
    int32_t hero_anim_counter = 0;        // one per walking or digging key action; only grows
    float walk_speed_right = 1.0f;        // pixels per frame walking right, 1.0..3.0
    float walk_speed_left = 1.0f;         // pixels per frame walking left, 1.0..3.0
    int32_t fall_counter = 0;             // -20..80: negative rising, positive falling, tenths of a pixel per frame
    int32_t jump_frames = 0;              // 0..16: rising frames left in the current jump
    int32_t jump_energy = 0;              // 0..2048: spent by jumping, refilled otherwise
    int32_t hero_jumping = FLAG_CLEAR;    // set from a granted jump to the first frame that is not rising

    // Day and night
    int32_t day_clock = 0;                // time of day, 0..8128
    int32_t is_night = FLAG_CLEAR;        // night is in progress
    int32_t day_number = 0;               // the current day, from 1 in a game

    // Zombies and score
    int32_t zombie_count = 0;             // 0..128: zombie records in play tonight
    int32_t kills = 0;                    // zombies destroyed by bombs this game
    int32_t landing_counter = 0;          // paces the landed parachutists

    // Inventory
    int32_t inventory_open = FLAG_CLEAR;  // the menu is shown and takes the keys
    int32_t inventory_cursor = 0;         // 0..15: slot under the cursor
    int32_t inventory_cursor_x = 0;       // 208..424: screen x of the cursor
    int32_t inventory_cursor_y = 0;       // 158..374: screen y of the cursor
    int32_t last_pickup_cell = 0;         // cell index of the last pick-up test
    int32_t last_drop_cell = 0;           // cell index of the last drop
    int32_t menu_key_counters[MENU_KEY_COUNT] = {0, 0, 0, 0, 0};  // 0..7 each, indexed by MenuKey
};

extern GameState game;

// Puts every field back to its program-start value, as if the program had just
// started; for tools and tests that run many games in one process.
void reset_game_state();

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

// The record's rules kept aside and given back, for a viewer that jumps about
// a recording: every field but the display's mode and the timer's atomics,
// which belong to the program's run and not to the game shown.
constexpr int GAME_STATE_FIELDS_MOST = 64;
struct SavedGameState {
    double values[GAME_STATE_FIELDS_MOST];     // by the field table's order; the skipped unused
    int32_t menu_key_counters[MENU_KEY_COUNT];  // as in GameState
};
void save_game_state(SavedGameState& saved);
void restore_game_state(const SavedGameState& saved);
