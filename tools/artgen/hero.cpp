// The hero: a digger in an orange jacket with an aviator cap and a jetpack.
//
// Frames (facing left): 0-2 walk, 3 stand, 4-5 pickaxe swing, 6-7 shovel
// down, 8 flying, 9-11 jetpack flame (drawn one tile below him), 12-14 dead
// (flickered), 15-21 falling asleep, 22-24 sleeping, 25 a twitch in his sleep.
#include "hero.h"

#include "figures.h"
#include "rng.h"

namespace art {

namespace {

// Builds the digger's sheet of 32 canvases, frame by frame. Walking, standing, tool and flying
// poses describe a Stance and pass it to upright(), which layers jetpack, body, face and tool and
// inks the result last. Lying and sitting poses and the exhaust are placed by hand at fixed pixels
// instead. Every pose helper starts from a fresh canvas, so frames share nothing except the copies
// hero_frames() takes. Whatever is stamped after a helper returns, such as a snore or the ghost,
// gets no outline from it.
const Material JACKET{GOLD, ORANGE, BLOOD};
const Material BOOTS{SOIL, SOIL_DARK, INK};
// The values follow the member order of Build: leg 8, torso 8 by 8, head 9 by 9, arm 2 and leg 3
// wide. The cap rows in cap_and_face() are nine characters wide to match the head, so the two have
// to change together.
const Build HERO{8, 8, 8, 9, 9, 2, 3, FLESH, JACKET, DENIM, BOOTS};

enum class Eyes { OPEN, CLOSED, CROSSED };

// Takes the top-left of the 9 by 9 head box and places everything relative to it, so upright() and
// sitting() can share it. It has to run after the head is painted, because the cap and features go
// on top.
void cap_and_face(Canvas& c, int hx, int hy, Eyes eyes, bool yawning) {
    stamp(c, hx, hy - 1, {"..kkkkk..", ".keeeeek.", "kebooooek", "kkIikIikk"});
    stamp(c, hx + 7, hy + 3, {"eo", "eo", "e."});  // ear flap
    // The face looks left, so the eye sits near the box's left edge; brow, nose and mouth are all
    // measured from it.
    const int ex = hx + 2, ey = hy + 4;
    switch (eyes) {
    case Eyes::OPEN:
        c.set(ex, ey, INK);
        c.set(ex, ey - 1, SKIN_DARK);  // brow
        break;
    case Eyes::CLOSED:
        c.set(ex, ey, SKIN_DARK);
        c.set(ex + 1, ey, SKIN_DARK);
        break;
    case Eyes::CROSSED:
        stamp(c, ex - 1, ey - 1, {"k.k", ".k.", "k.k"});
        break;
    }
    c.set(hx - 1, ey + 1, SKIN);  // nose
    if (yawning)
        stamp(c, hx, ey + 2, {"kk", "Bk", "kk"});
    else
        c.set(hx + 1, ey + 3, SKIN_DARK);
}

// Drawn before the body, whose back then covers the pack's front edge. The pack starts 3 pixels
// behind the shoulder, which is to the right because he faces left.
void jetpack(Canvas& c, Point shoulder, bool flame_stub) {
    Mask pack(FRAME, FRAME);
    pack.rect(shoulder.x + 3, shoulder.y - 2, 6, 12);
    paint(c, pack, METAL);
    stamp(c, shoulder.x + 4, shoulder.y + 1, {"rrrr", "BBBB"});
    stamp(c, shoulder.x + 4, shoulder.y + 10, {"kddk", ".kk."});
    // The stub runs to the bottom row so that it meets the flame frame one tile below. Alternating
    // two rows by the parity of y gives it a flicker pattern.
    if (flame_stub)  // joins the flame frame drawn below him
        for (int y = shoulder.y + 12; y < FRAME; ++y) stamp(c, shoulder.x + 4, y, {y % 2 ? ".cy." : ".yn."});
}

// The pack is painted before draw_body() returns its anchors, so the shoulder is worked out here
// from the stance. Standing with no crouch it lies at row 32 - 1 - 8 - 8 = 15, and a positive
// crouch moves it down.
Point shoulder_of(const Stance& s) { return {s.hip_x - s.lean, FRAME - 1 - HERO.leg_length + s.crouch - HERO.torso_height}; }

// An upright frame: jetpack behind, body, cap and face; the tool callback
// draws whatever he holds.
template <typename Tool>
Canvas upright(const Stance& s, Eyes eyes, bool yawning, bool flame_stub, Tool tool) {
    // The order of these calls is the stacking order. The tool comes after the face so that it
    // lies in front, and before outline() so that it is inked along with the body.
    Canvas c(FRAME, FRAME);
    jetpack(c, shoulder_of(s), flame_stub);
    Anchors a = draw_body(c, HERO, s);
    cap_and_face(c, a.head_x, a.head_y, eyes, yawning);
    tool(c, a);
    outline(c);
    return c;
}

// For empty hands: passes a callback that draws nothing. The argument count tells the two
// overloads apart, since the template needs all five.
Canvas upright(const Stance& s, Eyes eyes = Eyes::OPEN, bool yawning = false, bool flame_stub = false) {
    return upright(s, eyes, yawning, flame_stub, [](Canvas&, const Anchors&) {});
}

// The step must be 0, 1 or 2, as it indexes the tables directly. Each arm swings against the leg
// on its own side: at step 0 the near foot is 3 ahead and the near hand 3 behind.
Stance walking(int step) {
    static const int NEAR_FOOT[3] = {-3, 0, 3}, FAR_FOOT[3] = {3, 1, -3}, SWING[3] = {3, 0, -3};
    Stance s{};
    s.hip_x = 15;
    s.near_foot = NEAR_FOOT[step];
    s.far_foot = FAR_FOOT[step];
    // In the middle step the legs pass under him, so the body rises one pixel. That step also
    // serves as the standing pose and as the base of the falling asleep poses.
    s.crouch = step == 1 ? -1 : 0;
    s.near_hand = {SWING[step], 7};
    s.far_hand = {-SWING[step], 6};
    return s;
}

Canvas pickaxe_swing(bool struck) {
    Stance s{};
    s.hip_x = 16;
    s.lean = struck ? 3 : 0;
    s.near_foot = -4;
    s.far_foot = 3;
    s.near_hand = struck ? Point{-7, 2} : Point{-1, -5};
    s.far_hand = struck ? Point{-5, 3} : Point{1, -4};
    return upright(s, Eyes::OPEN, false, false, [struck](Canvas& c, const Anchors& a) {
        Point grip = a.near_hand;
        // Struck, the grip is at column 16 - 3 - 7 = 6, the tip at 1 and the upper end of the head
        // at 0, so reaching any further left would run out of the frame.
        Point tip = struck ? Point{grip.x - 5, grip.y} : Point{grip.x - 4, grip.y - 6};
        paint(c, limb(grip, tip, 1), WOOD);
        Mask head(FRAME, FRAME);
        if (struck) {
            head.line(tip.x - 1, tip.y - 4, tip.x, tip.y + 3, 2);
            stamp(c, 0, tip.y - 5, {"b..", ".o.", "..b", "e..", "...", ".b.", "o.."});  // flying earth
        } else {
            head.line(tip.x - 4, tip.y + 2, tip.x + 3, tip.y - 1, 2);
        }
        paint(c, head, METAL);
    });
}

// The two frames differ in crouch, hands and blade depth, while the feet stay put so that he seems
// to lean his weight on the shovel.
Canvas shovel_down(bool pushed) {
    Stance s{};
    s.hip_x = 16;
    s.lean = 2;
    s.crouch = pushed ? 2 : 0;
    s.near_foot = -3;
    s.far_foot = 3;
    s.near_hand = pushed ? Point{-4, 7} : Point{-4, 4};
    s.far_hand = pushed ? Point{-2, 5} : Point{-2, 2};
    return upright(s, Eyes::OPEN, false, false, [pushed](Canvas& c, const Anchors& a) {
        Point grip = a.near_hand;
        // The blade's height is a fixed row, not an offset from the hand, because the ground does
        // not move when he crouches. Pushed, it fills rows 28 to 31, ending exactly at the bottom
        // of the frame.
        Point foot{grip.x - 2, pushed ? 28 : 25};
        paint(c, limb({grip.x + 2, grip.y - 5}, foot, 1), WOOD);
        Mask blade(FRAME, FRAME);
        blade.rect(foot.x - 2, foot.y, 5, pushed ? 4 : 5);
        paint(c, blade, METAL);
        if (pushed) stamp(c, foot.x - 6, 17, {"b.....", "...o..", ".e....", "....b.", "o.....", "..b..."});
    });
}

Canvas flying() {
    Stance s{};
    // With no lean this puts the nozzle at columns 19 to 22, which flame() relies on; moving him
    // sideways means moving the flame's centre too.
    s.hip_x = 15;
    s.near_foot = -2;
    s.far_foot = 2;
    s.near_lift = 3;
    s.far_lift = 2;
    s.near_hand = {-5, 5};
    s.far_hand = {-3, 4};
    return upright(s, Eyes::OPEN, false, true);
}

// The jetpack's exhaust, hanging from the top of the frame below the nozzle.
Canvas flame(int phase) {
    // Phases 0 to 2 give flames 16, 19 and 22 rows long, each with its own random seed so that the
    // edges differ between frames.
    Canvas c(FRAME, FRAME);
    Rng rng(90 + phase);
    const int centre = 20;  // between the nozzle's columns 19 and 22
    const int length = 16 + phase * 3;
    for (int y = 0; y < length; ++y) {
        double t = static_cast<double>(y) / length;
        // The flame narrows from 3 pixels either side of the middle pair to almost none. The first
        // three rows skip the random widening, so the top stays steady where it joins the stub.
        int half = static_cast<int>((1.0 - t) * 3.2 + (y < 3 ? 0 : rng.range(0, 1)));
        for (int x = centre - half; x <= centre + 1 + half; ++x) {
            int from_edge = std::min(x - (centre - half), centre + 1 + half - x);
            Colour col = from_edge >= 2 && t < 0.55 ? CREAM : from_edge >= 1 && t < 0.75 ? GOLD : t < 0.85 ? ORANGE : RED;
            c.set(x, y, col);
        }
    }
    // Sparks and a puff of smoke below the flame.
    for (int i = 0; i < 4; ++i) c.set(centre + rng.range(-5, 6), rng.range(6, 26), i % 2 ? GOLD : ORANGE);
    Mask puff(FRAME, FRAME);
    puff.disc(centre - 2 + phase * 2, length + 3, 2.5);
    puff.disc(centre + 3 - phase, length + 5, 2.0);
    paint(c, puff, METAL);
    return c;
}

// Lying on his back, head to the left. chest: 0 or 1 (breathing).
Canvas lying(Eyes eyes, int chest, bool legs_up) {
    // He is not upright here, so draw_body() is of no use and each part is placed directly, from
    // the pack beneath him to the head on top.
    Canvas c(FRAME, FRAME);
    Mask pack(FRAME, FRAME);
    pack.rect(12, 27, 13, 4);
    paint(c, pack, METAL);
    Mask legs(FRAME, FRAME);
    legs.line(20, 25, legs_up ? 25 : 27, legs_up ? 20 : 26, 3);
    paint(c, legs, DENIM);
    Mask boots(FRAME, FRAME);
    if (legs_up)
        boots.rect(25, 14, 4, 6);
    else
        boots.rect(28, 21, 3, 7);
    paint(c, boots, BOOTS);
    Mask body(FRAME, FRAME);
    // Breathing in lifts only the top edge: rows 23 to 28 become 22 to 28, so his back stays on
    // the ground.
    body.rect(11, 23 - chest, 10, 6 + chest);
    paint(c, body, JACKET);
    Mask arm = limb({13, 26}, {19, 27}, 2);
    paint_over(c, arm, JACKET);
    c.set(20, 27, SKIN);
    Mask head(FRAME, FRAME);
    head.disc(7, 25, 4.5);
    paint(c, head, FLESH);
    stamp(c, 2, 21, {".kk.", "kek.", "kek.", "kIk.", "kik.", "kek.", "kek.", ".kk."});  // cap and goggles
    switch (eyes) {
    case Eyes::OPEN:
        c.set(8, 22, INK);
        break;
    case Eyes::CLOSED:
        c.set(7, 22, SKIN_DARK);
        c.set(8, 22, SKIN_DARK);
        break;
    case Eyes::CROSSED:
        stamp(c, 7, 20, {"k.k", ".k.", "k.k"});
        break;
    }
    c.set(10, 21, SKIN);  // nose pointing up
    outline(c);
    return c;
}

// A little "z" rising from the sleeper.
void snore(Canvas& c, int x, int y, bool big) {
    // The canvas from lying() is already outlined, so the letter carries its own border in the
    // pattern.
    if (big)
        stamp(c, x, y, {"kkkkkkk", "kwwwwwk", "kkkkwkk", "kkkwkkk", "kkwkkkk", "kwwwwwk", "kkkkkkk"});
    else
        stamp(c, x, y, {"kkkkkk", "kwwwwk", "kkkwkk", "kkwkkk", "kwwwwk", "kkkkkk"});
}

Canvas sitting(bool nodding) {
    Canvas c(FRAME, FRAME);
    Mask pack(FRAME, FRAME);
    pack.rect(20, 17, 6, 13);
    paint(c, pack, METAL);
    stamp(c, 21, 20, {"rrrr", "BBBB"});
    Mask far_leg = limb({16, 27}, {11, 23}, 3);
    // Thigh and shin are joined into one mask before painting, so the bent leg is shaded as a
    // single shape with no join at the knee.
    far_leg.unite(limb({11, 23}, {8, 29}, 3));
    paint(c, far_leg, far_side(DENIM));
    Mask torso(FRAME, FRAME);
    torso.rect(13, 19, 8, 10);
    paint(c, torso, JACKET);
    Mask near_leg = limb({15, 28}, {10, 24}, 3);
    near_leg.unite(limb({10, 24}, {7, 29}, 3));
    paint_over(c, near_leg, DENIM);
    Mask boot(FRAME, FRAME);
    boot.rect(4, 29, 5, 2);
    paint(c, boot, BOOTS);
    Mask arm = limb({15, 21}, {11, 24}, 2);
    paint_over(c, arm, JACKET);
    c.set(10, 24, SKIN);
    c.set(10, 25, SKIN_DARK);
    // Nodding moves the head one pixel forward and one down. The ellipse below fills the 9 by 9
    // box at this corner, which is the box cap_and_face() expects.
    const int hx = nodding ? 11 : 12, hy = nodding ? 12 : 11;
    Mask head(FRAME, FRAME);
    head.ellipse(hx + 4.5, hy + 4.5, 4.5, 4.5);
    paint(c, head, FLESH);
    cap_and_face(c, hx, hy, Eyes::CLOSED, false);
    outline(c);
    return c;
}

}  // namespace

std::vector<Canvas> hero_frames() {
    // Only frames 0 to 25 are filled below; 26 to 31 stay as blank canvases to complete the sheet.
    std::vector<Canvas> f(32, Canvas(FRAME, FRAME));
    for (int step = 0; step < 3; ++step) f[step] = upright(walking(step));
    f[3] = upright(walking(1));
    f[4] = pickaxe_swing(false);
    f[5] = pickaxe_swing(true);
    f[6] = shovel_down(false);
    f[7] = shovel_down(true);
    f[8] = flying();
    for (int k = 0; k < 3; ++k) f[9 + k] = flame(k);

    // Dead: the body, the body in a white flash, the body with its ghost rising.
    f[12] = lying(Eyes::CROSSED, 0, false);
    f[13] = f[12];
    // The colours are replaced one after another, which works because neither ICE nor BONE is in
    // the list, so nothing is changed twice. INK and STEEL_DARK are left alone and keep the figure
    // readable in the flash.
    for (Colour from : {SKIN, SKIN_DARK, ORANGE, GOLD, BLOOD, BLUE, SKY, NAVY, STEEL, STEEL_LIGHT, SOIL, SOIL_DARK, SOIL_LIGHT})
        f[13].recolour(from, from == SKIN_DARK || from == NAVY || from == BLOOD ? ICE : BONE);
    f[14] = f[12];
    stamp(f[14], 4, 3, {"..kkkk..", ".kwwwwk.", "kwwkwkwk", "kwwwwwwk", "kwwwkwwk", "kwwwwwwk", "kIwIwIwk",
                        ".k.k.k.k"});

    // Falling asleep: stretch and yawn, rub the eyes, droop, crouch, sit, lie down.
    Stance stretch = walking(1);
    stretch.near_foot = -2;
    stretch.far_foot = 2;
    stretch.near_hand = {-3, -9};
    stretch.far_hand = {2, -10};
    f[15] = upright(stretch, Eyes::OPEN, true);
    // Each pose copies an earlier one and changes what differs, so edits carry forward: the feet
    // set in stretch also apply to rub and droop, while squat sets its own.
    Stance rub = stretch;
    rub.near_hand = {-4, -2};
    rub.far_hand = {2, 7};
    f[16] = upright(rub, Eyes::CLOSED, true);
    Stance droop = stretch;
    droop.lean = -1;
    droop.crouch = 1;
    droop.near_hand = {0, 8};
    droop.far_hand = {2, 8};
    f[17] = upright(droop, Eyes::CLOSED);
    Stance squat = droop;
    squat.crouch = 5;
    squat.lean = 1;
    squat.near_foot = -5;
    squat.far_foot = -3;
    squat.near_hand = {-5, 6};
    squat.far_hand = {-3, 6};
    f[18] = upright(squat, Eyes::CLOSED);
    f[19] = sitting(false);
    f[20] = sitting(true);
    f[21] = lying(Eyes::CLOSED, 0, false);

    // Sleeping: breathing in and out while a snore rises.
    f[22] = lying(Eyes::CLOSED, 0, false);
    // The first snore climbs from row 14 to 8 to 2 and grows in the last frame, where a second one
    // starts at row 12 so that the cycle can repeat.
    snore(f[22], 11, 14, false);
    f[23] = lying(Eyes::CLOSED, 1, false);
    snore(f[23], 12, 8, false);
    f[24] = lying(Eyes::CLOSED, 0, false);
    snore(f[24], 14, 2, true);
    snore(f[24], 10, 12, false);
    f[25] = lying(Eyes::CLOSED, 1, true);
    return f;
}

}  // namespace art
