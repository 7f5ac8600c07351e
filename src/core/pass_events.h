// The pass's events: what the rules decided that the media, the renderer and the input must carry out, in order.
#pragma once

#include <cstdint>

#include "core/rules.h"

// Where a sound is heard: the mixer's pan, 0 the far left, 255 the far right.
constexpr int PAN_LEFT = 64;
constexpr int PAN_CENTRE = 128;
constexpr int PAN_RIGHT = 192;

// Every sound the rules make; the player of the events knows the sample of each.
constexpr int RULE_GROWL_COUNT = 12;
enum RuleSound {
    RULE_SOUND_YAWN,
    RULE_SOUND_EXPLOSION,
    RULE_SOUND_HERO_DEAD,
    RULE_SOUND_CLICK,
    RULE_SOUND_DIG,
    RULE_SOUND_DROP,
    RULE_SOUND_JUMP,
    RULE_SOUND_PICKUP,
    RULE_SOUND_SCREAM,
    RULE_SOUND_CHILLI,
    RULE_SOUND_CHILLI_YUM,
    RULE_SOUND_RARE_SPAWN,
    RULE_SOUND_FIRST_GROWL,  // growl n is RULE_SOUND_FIRST_GROWL + n, n below RULE_GROWL_COUNT
    RULE_SOUND_COUNT = RULE_SOUND_FIRST_GROWL + RULE_GROWL_COUNT,
};

// The crater pictures a blast may leave, by index.
constexpr int CRATER_KINDS = 8;

enum PassEventKind {
    EVENT_SOUND,          // a sound starts
    EVENT_MUSIC_STOPPED,  // every piece of music stops
    EVENT_CELL_CHANGED,   // a cell of the map took a new code (already in tile_map)
    EVENT_CRATER,         // a crater is painted onto the terrain, off the cell grid
    EVENT_PRESSES_TAKEN,  // the key presses waiting so far are spent
};

// One event; only the fields of its kind mean anything.
struct PassEvent {
    PassEventKind kind;
    RuleSound sound;   // EVENT_SOUND: which sound
    int pan;           // EVENT_SOUND: where it is heard (PAN_*)
    bool jump_voice;   // EVENT_SOUND: played only when game.jump_voice is free, its voice kept there
    int32_t cell;      // EVENT_CELL_CHANGED: the cell's index in tile_map
    int32_t code;      // EVENT_CELL_CHANGED: its new code
    bool masked;       // EVENT_CELL_CHANGED: drawn over what the cell shows, rather than copied plainly
    int crater;        // EVENT_CRATER: which picture, 0..CRATER_KINDS-1
    int32_t x, y;      // EVENT_CRATER: world position of the picture's top-left corner
};

// The most events between two plays of the table, each source at its most:
// the hero's keys (three dig strokes of a sound and a cell each, the jump,
// the inventory's press) or the open menu (four clicks, then the drop's
// presses, cell, drop and click), the pick-up (cell and sound), each zombie
// (two side strokes, a stroke down, a chilli's cell and sound), the night's
// growl and the catch (music, sound, presses), the day clock (yawn and music,
// a rare spawn's sound for each zombie of the wave), and each blast (a cell
// and a crater, or a scream). Twice that, for the rules run outside a pass.
constexpr int HERO_KEY_EVENTS = 8;
constexpr int PICKUP_EVENTS = 2;
constexpr int EVENTS_PER_ZOMBIE = 8;
constexpr int NIGHT_END_EVENTS = 4;
constexpr int CLOCK_EVENTS = 2 + MAX_ZOMBIES;
constexpr int EVENTS_PER_BLAST = 2;
constexpr int PASS_EVENTS_CAPACITY = 2 * (HERO_KEY_EVENTS + PICKUP_EVENTS + EVENTS_PER_ZOMBIE * MAX_ZOMBIES
                                          + NIGHT_END_EVENTS + CLOCK_EVENTS + EVENTS_PER_BLAST * MAX_BLASTS);

// The rules write here, in the order things happen. A table full all the
// same (rules run again and again with no player) is a fault of the
// program's: it says so on standard error and stops, rather than lose an event.
void note_sound(RuleSound sound, int pan);
// The jump's sound, not started again while the voice in game.jump_voice plays.
void note_jump_sound();
void note_music_stopped();
void note_cell_changed(int32_t cell, int32_t code, bool masked);
void note_crater(int crater, int32_t x, int32_t y);
void note_presses_taken();

// The events since the table was last emptied, oldest first.
int pass_event_count();
const PassEvent& pass_event(int index);

// Empties the table: its events were played, or a program reset forgets them.
void clear_pass_events();
