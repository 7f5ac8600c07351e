// Play: the start of a game and one pass of play per tick.
//
// The play layer: a game's passes, the frame's composition and the pause. It
// calls the rules, the media and the platform; the session drives it.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Puts the world, the hero and the day back as a new game starts them.
void start_game();
// One pass of play: input, the last pass's picture presented, motion,
// zombies and the new picture composed; everything but the wait for the
// next tick. True while the game goes on.
bool play_pass();
void update_music();
void hero_input();

// Kept across passes of one game.
extern int32_t& death_passes;      // passes counted with the hero dead

// Why the last game ended.
extern GameEndCause& game_end_cause;
// "esc", "death" or "win": as the replay driver and recordings name it.
const char* end_cause_name(GameEndCause cause);

// No pass run yet and no game ended, as at program start.
void reset_play();

constexpr int32_t DEATH_DELAY_PASSES = 180;
constexpr int32_t WINNING_LINE_X = 8096;
