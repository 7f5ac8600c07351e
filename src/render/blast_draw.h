// Blast drawing: every running blast in the view, at the picture it has reached.
#pragma once

void draw_blasts();
