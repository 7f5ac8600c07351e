// Draw list: a frame's drawings onto back_buffer, each signing the cells it may touch.
//
// A cell whose drawings are the last frame's (the same pictures, from the
// same places, to the same places, clipped the same way), over the same
// scenery, holds the same pixels already. So a frame whose scenery is the
// last one's lists its drawings instead of making them; when it is finished,
// only the cells whose signature changed get their scenery back and the
// listed drawings, in order, clipped to them. Every frame signs its cells,
// whether it lists or draws at once, so that the next one can compare.
//
// A listed drawing is made again from its picture as that picture is at the
// frame's end. So a picture drawn on (through the door) after a drawing from
// it was listed makes the list at once first, and the terrain and the
// sprites never change while a frame is drawn (the frame asserts it).
#pragma once

#include <allegro.h>
#include <cstdint>

// A drawing, as the drawing function was called.
struct DrawOp {
    void (*draw)(BITMAP* target, const DrawOp& op);  // makes it again, onto target, from the fields below
    BITMAP* source;            // the picture drawn from; null for fills and text
    const char* format;        // text: its printf format, for the value args[0]
    int args[10];              // every other argument, in the function's order
    int x, y, width, height;   // the rectangle of the target it may touch
};

// Drawings a frame may list; past them it makes them at once.
constexpr int MAX_LISTED_DRAWINGS = 1024;  // a busy night draws some 200

// Before a drawing onto `target`: false when it is not to be made now (under
// the cover, or listed for later); otherwise notes it drawn and says true.
bool draw_now(BITMAP* target, const DrawOp& op);

// Whether a frame on `picture` may list its drawings: the last frame on it
// was signed to its end, with nothing drawn on it since.
bool draw_list_ready(const BITMAP* picture);

// Starts the frame's signatures on `picture`, every cell's with `scenery`
// (what its scenery shows). Listing when `listing` (only where
// draw_list_ready said so), else each drawing is made at once; `repair_scenery` paints a rectangle's scenery again, within the
// bounds (right and bottom just outside).
void begin_draw_list(BITMAP* picture, uint64_t scenery, bool listing,
                     void (*repair_scenery)(int x, int y, int width, int height), int left, int top, int right,
                     int bottom);

// Signs the cells of the rectangle with `value` as well: a part of the
// scenery that changes on its own (the sun or moon's height).
void sign_scenery_rect(int x, int y, int width, int height, uint64_t value);

// Whether a frame is being signed, from begin_draw_list to finish_draw_list.
// The pictures a frame draws from do not change in that time: a listed
// drawing is made again from its picture as it is at the frame's end.
bool draw_list_open();

// Ends the frame: the changed cells are drawn when it was listing, and the
// signatures kept for the next.
void finish_draw_list();
