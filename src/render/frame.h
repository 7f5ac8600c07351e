// Frame composition: one complete picture of the game in back_buffer, in a fixed order.
#pragma once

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
