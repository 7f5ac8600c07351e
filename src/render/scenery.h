// Scenery: the sky, the mountains and the world layers behind everything a frame draws.
#pragma once

// The sky for the clock as it stands, then the world layers through the
// camera, onto back_buffer within its clipping rectangle, which it leaves as
// it found it. While back_buffer keeps the scenery it painted last (drawn on
// since only through the frame's drawings, which mark what they cover), it
// paints again only what was covered.
void paint_sky();

// What a frame's scenery is painted with: paint_sky. The tests put their
// plain reference composition here to hold the game's pictures against it.
extern void (*paint_scenery)();

// The backdrop, then the terrain, masked onto the screen rectangle (x, y,
// width, height) of back_buffer through the camera; the backdrop's blocks that
// solid terrain hides are not drawn.
void draw_world_layers(int x, int y, int width, int height);
