// Frame composition: one complete picture of the game in back_buffer, in a fixed order.
#pragma once

#include <cstdint>

// The picture of the game as it stands: it changes nothing but back_buffer.
void draw_frame();

// The framerate text (F2): where it stands, its colour and its words; the
// window benchmark reads it back from screenshots.
constexpr int FRAMERATE_TEXT_X = 320;
constexpr int FRAMERATE_TEXT_Y = 330;
constexpr int FRAMERATE_TEXT_RED = 255;
constexpr int FRAMERATE_TEXT_GREEN = 255;
constexpr int FRAMERATE_TEXT_BLUE = 192;
constexpr char FRAMERATE_TEXT_FORMAT[] = "FRAMERATE %i";

// The number the framerate text gives: the passes' game.last_framerate, or,
// while `count` is given, what it tells (a viewer's pictures shown each
// second); null gives the passes' again.
void count_framerate_with(int32_t (*count)());
