// The rules' state: everything a game's rules keep from one pass to the next, in one plain record.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/input.h"
#include "core/random.h"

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

constexpr int32_t MAP_COLUMNS = 256;
constexpr int32_t MAP_ROWS = 32;
constexpr int32_t MAP_CELLS = MAP_COLUMNS * MAP_ROWS;

// A bomb's explosion while it runs.
struct Blast {
    int32_t x;       // world x of the explosion picture's top-left corner, a multiple of 32
    int32_t y;       // world y of the same corner, a multiple of 32
    int32_t frame;   // picture shown, 0..7 of blast_images
    int32_t active;  // flag: -1 while running, 0 when the record is free
    int32_t cell;    // the bomb's cell in tile_map; 0 again when the blast ends
};
constexpr int MAX_BLASTS = 128;

// One zombie of the night's wave. Its pictures are frames first_frame ..
// first_frame + 2 (walk, walk, climb) of the zombie banks, looked up where
// it is drawn.
struct Zombie {
    int32_t first_frame;      // index of its first frame in zombie_images
    int32_t x;                // world x of the top-left corner
    int32_t y;                // world y of the top-left corner
    int32_t anim_counter;     // steps taken; walking frame (anim_counter / 8) % 2
    int32_t facing;           // FACING_RIGHT or FACING_LEFT
    int32_t type;             // 0..9
    int32_t speed;            // pixels per step: 1, or 2 when fast
    int32_t step_divisor;     // steps when rand() % step_divisor is 0; 1..6
    int32_t action;           // ACT_ code of the last action
    int32_t alive;            // flag: -1 while it exists, 0 once destroyed
    int32_t overlay_frame;    // type 3: parachute frame 0..5
    int32_t fall_count;       // passes spent falling, 0..80
};
constexpr int MAX_ZOMBIES = 128;

constexpr int INVENTORY_SLOTS = 16;

// Why the last game ended.
enum GameEndCause { END_NONE, END_ESC, END_DEATH, END_WIN };

// Every value the rules read and change, held by no module: each module names
// its part (tile_map, zombies, blasts, ...) as a reference into the one record,
// which core/game_state.h's `game` is. It holds no picture or sound, only
// numbers, so a copy of it is the game at one moment, and giving the copy back
// is the game again from there. Default member values are the program-start
// values; the rest start at 0.
struct Rules {
    // The view switches, the game's go-on and the voices the rules hold
    int32_t story_enabled = FLAG_SET;     // the story screen comes before each game
    int32_t show_framerate = 0;           // 1 while the framerate text is drawn
    int32_t game_running = FLAG_CLEAR;    // the game's passes go on after this one
    int32_t music_voice = -1;             // voice of the day or night music, -1..255, below 0 for none
    int32_t jump_voice = -1;              // voice of the last jump sound, -1..255, below 0 for none
    int32_t esc_hold_count = 0;           // 0..7: passes with ESC down since ESC last acted
    int32_t inventory_open_repeat = 0;    // 0..7: passes with SPACE down since SPACE last opened the menu

    // Camera and hero
    int32_t camera_x = 0;                 // world x of the view's left edge, 0..7392
    int32_t camera_y = 0;                 // world y of the view's top edge, 0..424
    int32_t hero_x = 0;                   // hero's screen x, 0..768
    int32_t hero_y = 0;                   // hero's screen y, -1024..HERO_MAX_Y; negative above the view
    int32_t hero_pose = POSE_RIGHT;       // pose code
    int32_t saved_pose = POSE_RIGHT;      // pose stored at nightfall, restored at dawn
    int32_t hero_anim_counter = 0;        // one per walking or digging key action; only grows
    float walk_speed_right = 1.0f;        // pixels per pass walking right, 1.0..3.0
    float walk_speed_left = 1.0f;         // pixels per pass walking left, 1.0..3.0
    int32_t fall_counter = 0;             // -20..80: negative rising, positive falling, tenths of a pixel per pass
    int32_t jump_frames = 0;              // 0..16: rising passes left in the current jump
    int32_t jump_energy = 0;              // 0..2048: spent by jumping, refilled otherwise
    int32_t hero_jumping = FLAG_CLEAR;    // set from a granted jump to the first pass that is not rising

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

    // The world and what lives in it
    int32_t tile_map[MAP_CELLS];     // world/tile_map: row-major tile codes
    Blast blasts[MAX_BLASTS];        // world/blasts: every record, running or free
    int32_t blast_pacing_counter;    // world/blasts: one advance per four visits
    int32_t dig_left_counter;        // world/dig: the cadence counters, one per direction
    int32_t dig_right_counter;
    int32_t dig_down_counter;
    Zombie zombies[MAX_ZOMBIES];     // zombies/zombie: those below zombie_count are tonight's wave
    int32_t inventory[INVENTORY_SLOTS];  // hero/inventory: item numbers, occupied slots first
    int32_t panel_blink_counter;     // hero/inventory: the open menu's cursor blink
    int32_t sleep_anim_counter;      // hero/hero_animation: passes since he fell asleep
    int32_t hero_still_frame;        // hero/hero_animation: his sleeping or dead frame this pass

    // The game's course
    int32_t death_passes;            // play/play: passes counted with the hero dead
    GameEndCause game_end_cause;     // play/play: why the last game ended
    bool paused;                     // play/pause: the game's own pause
    SavedRandom random;              // core/random: the sequence's place
    Input input;                     // core/input: this pass's keys
    bool game_starting;              // core/input: the next read is a game's first
};

// A copy is the whole state: no pointer, no owner, nothing a copy must follow.
static_assert(std::is_trivially_copyable<Rules>::value, "the rules' state copies as plain bytes");
