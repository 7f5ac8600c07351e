// The figure puppet: shaded limbs, body and head in back-to-front order.
#include "figures.h"

namespace art {

// Moves each tone one step down: the base takes the first place and the dark tone fills the rest,
// so far limbs recede behind near ones.
Material far_side(const Material& m) { return Material{m.base, m.dark, m.dark == INK ? INK : m.dark}; }

Mask limb(Point from, Point to, int width) {
    Mask m(FRAME, FRAME);
    m.line(from.x, from.y, to.x, to.y, width);
    return m;
}

// Existing pixels directly left, right and above the shape turn to INK, which separates it from
// what it covers. Transparent pixels stay clear, so the silhouette doesn't grow, and the row below
// the shape gets no line.
void paint_over(Canvas& canvas, const Mask& shape, const Material& material, bool light_rim) {
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (!shape.at(x, y) && canvas.opaque(x, y) &&
                (shape.at(x - 1, y) || shape.at(x + 1, y) || shape.at(x, y + 1)))
                canvas.set(x, y, INK);
    paint(canvas, shape, material, light_rim);
}

Anchors draw_body(Canvas& canvas, const Build& b, const Stance& s) {
    Anchors a{};
    const int ground = FRAME - 1;
    // Rows count downwards, so a crouch lowers the hip. The soles are measured from the ground
    // instead and stay put, which shortens the legs.
    a.hip = {s.hip_x, ground - b.leg_length + s.crouch};
    // The figure faces left, so a positive lean moves the shoulder and everything hung from it to
    // the left.
    a.shoulder = {s.hip_x - s.lean, a.hip.y - b.torso_height};
    a.head_x = a.shoulder.x - b.head_width / 2 - 1;
    // The extra 1 puts the bottom row of the head on the shoulder row, leaving no gap at the neck.
    a.head_y = a.shoulder.y - b.head_height + 1;
    a.near_hand = {a.shoulder.x + s.near_hand.x, a.shoulder.y + s.near_hand.y};
    a.far_hand = {a.shoulder.x + s.far_hand.x, a.shoulder.y + s.far_hand.y};
    const Point arm_root{a.shoulder.x + 1, a.shoulder.y + 2};
    const Point near_sole{s.hip_x + s.near_foot, ground - s.near_lift};
    const Point far_sole{s.hip_x + s.far_foot, ground - s.far_lift};

    auto leg = [&](Point sole, const Material& cloth, const Material& boot, int nudge) {
        Point top{a.hip.x + nudge, a.hip.y};
        // The knee sits one pixel forward of the midpoint, so even a straight leg bends slightly.
        Point knee{(top.x + sole.x) / 2 - 1, (top.y + sole.y) / 2};
        Mask m = limb(top, knee, b.leg_width);
        m.unite(limb(knee, {sole.x, sole.y - 2}, b.leg_width));
        paint(canvas, m, cloth);
        Mask shoe(FRAME, FRAME);
        // The shoe reaches two pixels past the leg on the left, forming the toe, and its lower row
        // is the sole itself.
        shoe.rect(sole.x - b.leg_width / 2 - 2, sole.y - 1, b.leg_width + 2, 2);
        paint(canvas, shoe, boot);
    };
    // Sleeves are a shade darker than the body so that an arm in front of
    // it stands out without an outline of its own.
    auto arm = [&](Point hand, const Material& cloth, const Material& skin) {
        Point elbow{(arm_root.x + hand.x) / 2 + 1, (arm_root.y + hand.y) / 2 + 1};
        Mask sleeve = limb(arm_root, elbow, b.arm_width);
        sleeve.unite(limb(elbow, hand, b.arm_width));
        Mask fist(FRAME, FRAME);
        fist.rect(hand.x - 1, hand.y - 1, 2, 2);
        sleeve.subtract(fist);
        paint(canvas, sleeve, Material{cloth.dark, cloth.dark, INK}, false);
        paint(canvas, fist, skin, false);
    };

    // Painting order sets the depth here: whatever is drawn later covers what came before, so
    // moving a call changes which limb is in front.
    arm(a.far_hand, far_side(b.top), far_side(b.skin));
    leg(far_sole, far_side(b.bottom), far_side(b.shoes), 1);
    Mask torso(FRAME, FRAME);
    torso.polygon({a.shoulder.x - b.torso_width / 2.0, a.shoulder.y + 0.0, a.shoulder.x + b.torso_width / 2.0,
                   a.shoulder.y + 0.0, a.hip.x + b.torso_width / 2.0, a.hip.y + 1.0, a.hip.x - b.torso_width / 2.0,
                   a.hip.y + 1.0});
    paint(canvas, torso, b.top);
    leg(near_sole, b.bottom, b.shoes, -1);
    Mask head(FRAME, FRAME);
    head.ellipse(a.head_x + b.head_width / 2.0, a.head_y + b.head_height / 2.0, b.head_width / 2.0,
                 b.head_height / 2.0);
    // Squares off the lower half of the ellipse into a jaw, one pixel in from each side.
    head.rect(a.head_x + 1, a.head_y + b.head_height / 2, b.head_width - 2, b.head_height / 2);
    paint(canvas, head, b.skin);
    a.eye = {a.head_x + 2, a.head_y + b.head_height / 2 - 1};
    arm(a.near_hand, b.top, b.skin);
    return a;
}

}  // namespace art
