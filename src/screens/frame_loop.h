// The frame loop: every screen's frames, from the input read to the wait for the next tick, run the one way.
#pragma once

#include <cstdint>

#include "core/input.h"
#include "play/mute_mark.h"
#include "play/switch_keys.h"

// What a screen's step asks of the frame loop.
enum ScreenStep {
    SCREEN_GOES_ON,   // the frame is drawn, pushed and waited out
    SCREEN_LEAVES,    // the screen closes at once, nothing more shown
    SCREEN_LAST,      // this frame is finished and waited out, then the screen closes (as after
                      // a press taken that leaves)
    SCREEN_AGAIN,     // nothing is shown: the next frame begins at once (a screen opened over it has just closed)
};

// What of the picture composed goes to the display this frame.
struct FramePush {
    bool any;    // false: the display already shows it (a game paused, a summary waiting)
    bool whole;  // the whole picture, with the sound-off mark over it; else only the rows below
    int top;     // the first row pushed when not whole
    int height;  // the rows pushed when not whole
};
constexpr FramePush PUSH_WHOLE = {true, true, 0, 0};
constexpr FramePush PUSH_NOTHING = {false, false, 0, 0};

// One screen, as the frame loop runs it. Every hook may be null: nothing to do there.
struct Screen {
    void (*enter)();                            // as it opens, before its first frame
    bool (*take_press)(const KeyPress& press);  // each press of the frame in order; true when it
                                                // leaves after this frame. Null: the presses stay
                                                // for step (a screen waiting for "a key")
    ScreenStep (*step)();                       // one tick's work, after the presses; null: it goes on
    void (*after_step)();                       // the rules' work after their pass, before the draw
                                                // (the summary's note of the pass)
    void (*draw)();                             // the frame composed into back_buffer
    FramePush (*push)();                        // what goes to the display; null: the whole picture
    void (*leave)();                            // as it closes
    void (*switched)();                         // after M or F1 acted (the title draws itself whole again)
    SwitchKeys switches;                        // how M and F1 read here
    bool reads_own_input;                       // the game's pass reads the input itself, and takes
                                                // M and F1 where its rules need them
    bool keeps_settings;                        // the player's changes go to the settings file each frame
    MuteMarkPlace mute_mark;                    // where the sound-off mark sits over a whole picture
    int32_t closing_rest_ticks;                 // rested as it closes, the presses then forgotten, so
                                                // the key that left does not act again
    bool (*waits_for_input)();                  // true while only a key can change it: it may sleep
                                                // until one comes (for now it still wakes at each tick)
};

// Frames of `screen` until it leaves or the program is asked to end: the
// input read, M and F1 as the screen reads them, its presses and its step,
// what follows the step, its picture drawn and pushed once, the settings
// kept, the wait for the tick. No press made before it opens acts on it,
// nor any left as it closes on the screen it goes back to.
void run_screen(const Screen& screen);

// Asked during a step: before the next frame the loop rests `ticks`, every
// press forgotten before and after (a switch acts once per press), and that
// frame begins at once. At once headless, as every rest is.
void rest_before_next_frame(int32_t ticks);
