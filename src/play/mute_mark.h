// The sound-off mark: a small sign in the score bar's style, shown while M has the sound off.
#pragma once

// Where the mark's top edge lies; it sits at the right edge unless a screen's panel is there.
constexpr int MUTE_MARK_TOP_IN_PLAY = 62;   // just under the score bar
constexpr int MUTE_MARK_TOP_ON_SCREENS = 492;  // above the title's scrolling band, the same on the other screens
constexpr int MUTE_MARK_RIGHT = 792;        // the mark's right edge, a little in from the screen's

// While the sound is off, puts the mark straight onto the display over the
// picture just presented. The composed picture never carries it: what the
// game draws stays the same whether the sound is on or off.
void show_mute_mark(int top, int right = MUTE_MARK_RIGHT);

// Where a screen shows the mark: its top edge and its right edge.
struct MuteMarkPlace {
    int top;
    int right;
};
constexpr MuteMarkPlace MUTE_MARK_ON_SCREENS = {MUTE_MARK_TOP_ON_SCREENS, MUTE_MARK_RIGHT};
