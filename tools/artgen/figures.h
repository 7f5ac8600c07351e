// A small puppet for drawing standing and walking figures 32 by 32.
//
// The hero and the zombies are all built the same way: limbs and body are
// shaded shapes laid back to front (far arm, far leg, body, near leg, head,
// near arm), the caller adds hats and tools, and outline() inks the whole.
// Figures face left; the game mirrors them for the right.
#pragma once
#include "canvas.h"

namespace art {

constexpr int FRAME = 32;

struct Point {
    int x, y;
};

struct Build {
    int leg_length;     // hip to sole
    int torso_height;   // shoulder to hip
    int torso_width;
    int head_width, head_height;
    int arm_width, leg_width;
    Material skin, top, bottom, shoes;
};

struct Stance {
    int hip_x;                 // centre of the hips
    int lean = 0;              // shoulders this far ahead (left) of the hips
    int crouch = 0;            // hips this much lower than standing
    int near_foot = 0, far_foot = 0;     // feet x relative to hip_x
    int near_lift = 0, far_lift = 0;     // feet raised off the ground
    Point near_hand{0, 0}, far_hand{0, 0};  // hands relative to the shoulder
};

// Where the caller can add details after the body is drawn.
struct Anchors {
    int head_x, head_y;   // top-left of the head box
    Point shoulder, hip;
    Point near_hand, far_hand;
    Point eye;            // the forward eye
};

Anchors draw_body(Canvas& canvas, const Build& build, const Stance& stance);

// A shade darker, for limbs on the far side.
Material far_side(const Material& m);
// A shape painted over existing pixels with an ink seam where it overlaps them.
void paint_over(Canvas& canvas, const Mask& shape, const Material& material, bool light_rim = true);
Mask limb(Point from, Point to, int width);

}  // namespace art
