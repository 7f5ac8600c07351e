// Hero animation: the pictures of sleep and death, chosen as the pass runs, never by drawing.
#pragma once

#include <cstdint>

// Frames since he fell asleep; 0 whenever he is awake or dead.
extern int32_t sleep_anim_counter;

// The frame of hero.bmp shown while he sleeps or lies dead, chosen for this pass.
extern int32_t hero_still_frame;

// Once a pass, before the picture is composed: the next frame of his sleep
// (a slow breath, then a loop), or a new flicker of the dead hero, drawn from
// the game's random numbers.
void animate_hero();

// As at program start.
void reset_hero_animation();

// His sleep and the still frame kept aside and given back (a viewer's jump).
struct SavedHeroAnimation {
    int32_t sleep_anim_counter;  // as the counter
    int32_t hero_still_frame;    // as the frame
};
void save_hero_animation(SavedHeroAnimation& saved);
void restore_hero_animation(const SavedHeroAnimation& saved);
