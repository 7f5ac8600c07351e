// The ten zombie kinds. Each has its own build, clothes and headgear so
// that the silhouettes differ; the fast variant of a kind is the same
// figure leaning forward, with glowing red eyes and speed streaks behind.
#include "zombies.h"

#include "figures.h"

namespace art {

namespace {

enum Kind { SHAMBLER, BRUTE, LANKY, PARATROOPER, CRAWLER, DIGGER, LANDED, JETPACKER, KING, PUMPKIN, KIND_COUNT };

// First frame index of each kind in zombie.bmp.
constexpr int FIRST_FRAME[KIND_COUNT] = {0, 3, 6, 21, 9, 15, 18, 12, 24, 27};
constexpr int FAST_OFFSET = 32;

enum Frame { WALK_A, WALK_B, CLIMB };

Build build_of(Kind kind) {
    const Material grey_cloth{STEEL_LIGHT, STEEL, STEEL_DARK};
    const Material dark_cloth{STEEL, STEEL_DARK, INK};
    const Material khaki{CREAM, SAND, SOIL_LIGHT};
    switch (kind) {
    case BRUTE:
        return {8, 9, 13, 9, 8, 3, 4, Material{ROT, ROT_DARK, INK}, BONES, Material{BLUE, NAVY, INK}, COAL};
    case LANKY:
        return {12, 10, 6, 7, 8, 2, 2, Material{ICE, STEEL_LIGHT, STEEL}, PURPLE, PURPLE, COAL};
    case PARATROOPER:
    case LANDED:
        return {9, 8, 8, 8, 8, 2, 3, ROTTEN, khaki, khaki, Material{SOIL, SOIL_DARK, INK}};
    case CRAWLER:
        return {8, 7, 7, 7, 7, 2, 3, Material{STEEL_LIGHT, STEEL, STEEL_DARK}, CHILLI_RED, dark_cloth, COAL};
    case DIGGER:
        return {9, 8, 9, 8, 8, 2, 3, ROTTEN, EARTH, EARTH, COAL};
    case JETPACKER:
        return {9, 8, 8, 8, 8, 2, 3, ROTTEN, DENIM, dark_cloth, COAL};
    case KING:
        return {9, 9, 9, 8, 8, 2, 3, ROTTEN, PURPLE, PURPLE, GILT};
    case PUMPKIN:
        return {10, 8, 8, 10, 9, 2, 2, Material{GOLD, ORANGE, BLOOD}, GRASS, DENIM, Material{SOIL, SOIL_DARK, INK}};
    default:
        return {9, 8, 8, 8, 8, 2, 3, ROTTEN, grey_cloth, EARTH, COAL};
    }
}

Stance stance_of(Kind kind, Frame frame, bool fast) {
    Stance s{};
    s.hip_x = 16;
    s.lean = 1 + (fast ? 3 : 0);
    const bool a = frame == WALK_A;
    switch (frame) {
    case WALK_A:
    case WALK_B:
        s.near_foot = a ? -3 : 3;
        s.far_foot = a ? 3 : -3;
        s.crouch = a ? 0 : 1;
        s.near_hand = {-9, a ? 2 : 3};
        s.far_hand = {-7, a ? 1 : 0};
        break;
    case CLIMB:
        s.lean = 3;
        s.near_foot = -3;
        s.near_lift = 6;
        s.far_foot = 2;
        s.near_hand = {-5, -8};
        s.far_hand = {-2, -10};
        break;
    }
    switch (kind) {
    case BRUTE:  // swings its fists low
        if (frame != CLIMB) s.near_hand = {-8, 6}, s.far_hand = {-6, 5};
        break;
    case LANKY:  // long arms reaching far ahead
        if (frame != CLIMB) s.near_hand = {-11, a ? 4 : 6}, s.far_hand = {-10, a ? 2 : 4};
        break;
    case PARATROOPER:  // hangs from the lines, legs dangling
        s.near_hand = {-3, -8};
        s.far_hand = {4, -9};
        s.near_foot = a ? -1 : 1;
        s.far_foot = a ? 2 : 0;
        s.near_lift = a ? 1 : 2;
        s.crouch = 0;
        break;
    case CRAWLER:  // crouched low, claws forward
        s.crouch = frame == CLIMB ? 2 : 4;
        s.lean += 4;
        if (frame != CLIMB) s.near_hand = {-7, a ? 7 : 9}, s.far_hand = {-5, a ? 9 : 7};
        break;
    case DIGGER:  // holds the shovel in front
        if (frame != CLIMB) s.near_hand = {-5, 4}, s.far_hand = {-2, 3};
        break;
    case JETPACKER:
        if (frame == CLIMB) {  // flying: legs hang, arms out front; the
            // jetpack sits where the hero's does, above the hero's flame frames
            s.lean = 1;
            s.near_foot = -1, s.far_foot = 2, s.near_lift = 2, s.far_lift = 1;
            s.near_hand = {-8, 1}, s.far_hand = {-7, -1};
        }
        break;
    case KING:  // one hand holds the sceptre upright
        if (frame != CLIMB) s.near_hand = {-6, 4};
        break;
    default:
        break;
    }
    return s;
}

// Eyes and mouth at the front of the head; the fast variants glow red.
void face(Canvas& c, const Anchors& a, bool fast) {
    if (fast) {
        c.set(a.eye.x, a.eye.y, RED);
        c.set(a.eye.x + 1, a.eye.y, ORANGE);
        c.set(a.eye.x + 3, a.eye.y, RED);
    } else {
        c.set(a.eye.x, a.eye.y, INK);
        c.set(a.eye.x + 3, a.eye.y, INK);
    }
    c.set(a.eye.x, a.eye.y + 3, BLOOD);
    c.set(a.eye.x + 1, a.eye.y + 3, INK);
}

void speed_streaks(Canvas& c, const Anchors& a) {
    for (int row : {a.shoulder.y + 1, a.hip.y - 2, a.hip.y + 4}) {
        int start = a.hip.x + 7;
        for (int x = start; x < start + 5 && x < FRAME; ++x) c.set(x, row, x < start + 2 ? BONE : STEEL_LIGHT);
    }
}

// Things behind the body: capes, jetpacks, packs.
void draw_behind(Canvas& c, Kind kind, Frame frame, const Stance& s, const Build& b) {
    const int hip_y = FRAME - 1 - b.leg_length + s.crouch;
    const int shoulder_x = s.hip_x - s.lean, shoulder_y = hip_y - b.torso_height;
    if (kind == JETPACKER) {
        Mask pack(FRAME, FRAME);
        pack.rect(shoulder_x + 3, shoulder_y - 1, 6, 11);
        paint(c, pack, METAL);
        stamp(c, shoulder_x + 4, shoulder_y + 2, {"rrrr", "BBBB"});
        stamp(c, shoulder_x + 4, shoulder_y + 10, {"kddk", ".kk."});
        if (frame == CLIMB)  // reaches down to the hero's flame frame below
            for (int y = shoulder_y + 12; y < FRAME; ++y) stamp(c, shoulder_x + 4, y, {y % 2 ? ".cy." : ".yn."});
        Mask scarf(FRAME, FRAME);
        scarf.line(shoulder_x + 2, shoulder_y - 1, shoulder_x + 10, shoulder_y - 3 + (frame == WALK_B ? 2 : 0), 2);
        paint(c, scarf, CHILLI_RED);
    } else if (kind == KING) {
        Mask cape(FRAME, FRAME);
        int flap = frame == WALK_B ? 2 : 0;
        cape.polygon({shoulder_x - 2.0, shoulder_y + 0.0, shoulder_x + 5.0, shoulder_y + 0.0,
                      s.hip_x + 10.0 + flap, 30.0, s.hip_x + 2.0, 30.0});
        paint(c, cape, CHILLI_RED);
    } else if (kind == PARATROOPER) {
        Mask pack(FRAME, FRAME);
        pack.rect(shoulder_x + 3, shoulder_y, 5, 8);
        paint(c, pack, Material{MOSS, LEAF_DARK, INK});
    }
}

// Headgear, tools and other details in front of the body.
void draw_details(Canvas& c, Kind kind, Frame frame, bool fast, const Anchors& a) {
    const int hx = a.head_x, hy = a.head_y;
    switch (kind) {
    case SHAMBLER:
        stamp(c, hx + 2, hy - 1, {"k.kk.k", ".kkkkk"});  // thin hair
        stamp(c, a.shoulder.x - 3, a.shoulder.y + 4, {"M.", ".M"});  // torn shirt
        face(c, a, fast);
        break;
    case BRUTE:
        stamp(c, hx + 2, hy + 1, {"..kd", ".d.k", "k..."});  // stitches on the bald head
        face(c, a, fast);
        c.set(a.eye.x + 2, a.eye.y + 3, BONE);  // a tooth
        break;
    case LANKY:
        stamp(c, hx, hy - 2, {".kkkkkk", "kkkkkkk", "k......"});  // slicked hair
        stamp(c, a.shoulder.x - 1, a.shoulder.y, {"w", "r", "r", "B", "r"});  // shirt and tie
        face(c, a, fast);
        break;
    case PARATROOPER:
    case LANDED: {
        int tilt = kind == LANDED ? 1 : 0;  // the landed one's helmet has slipped
        stamp(c, hx - 1, hy - 2 + tilt, {"..kkkkk..", ".kmmmmmk.", "kmpmmmmmk", "kmmmmmmmk", "kkkkkkkkkk"});
        if (kind == PARATROOPER)
            stamp(c, a.shoulder.x - 2, a.shoulder.y + 1, {"e...", ".e..", "..e.", "eeeee"});  // harness
        else
            stamp(c, a.hip.x + 3, a.hip.y - 1, {"e..", "ee.", ".e.", ".ee", "..e"});  // torn strap
        face(c, a, fast);
        break;
    }
    case CRAWLER:
        stamp(c, hx - 1, hy - 3, {"k.k.k.", ".kkkkkk", "kkkkkkk"});  // wild hair
        stamp(c, a.near_hand.x - 3, a.near_hand.y - 1, {"w..", ".w.", "w.."});  // claws
        face(c, a, fast);
        break;
    case DIGGER: {
        stamp(c, hx - 1, hy - 2, {"..kkkkk..", ".kyyyyyk.", "kcyyyyyyk", "kkkkkkkkkk"});
        stamp(c, hx - 2, hy, {"c", "c"});  // lamp
        // Shovel held in front, blade down.
        Mask handle = limb({a.near_hand.x + 2, a.near_hand.y - 6}, {a.near_hand.x - 3, a.near_hand.y + 6}, 1);
        paint(c, handle, WOOD);
        Mask blade(FRAME, FRAME);
        blade.rect(a.near_hand.x - 5, a.near_hand.y + 6, 4, 5);
        if (frame != CLIMB) paint(c, blade, METAL);
        face(c, a, fast);
        break;
    }
    case JETPACKER:
        stamp(c, hx, hy + 1, {"kkkkkkkk", "kIkkIkdd", "kkkkkk.."});  // goggles
        face(c, a, fast);
        break;
    case KING: {
        stamp(c, hx, hy - 4, {"y.y.y.y", "yryyyry", "yyyyyyy", "nnnnnnn"});  // crown
        stamp(c, a.shoulder.x - 4, a.shoulder.y - 1, {"wwkwwkww", ".wwwwww."});  // ermine collar
        if (frame != CLIMB) {
            Mask staff = limb({a.near_hand.x, a.near_hand.y - 10}, {a.near_hand.x, a.near_hand.y + 5}, 1);
            paint(c, staff, GILT);
            stamp(c, a.near_hand.x - 1, a.near_hand.y - 12, {".c.", "yry", ".y."});
        }
        face(c, a, fast);
        break;
    }
    case PUMPKIN: {
        // Carved pumpkin head under a straw hat; the carving glows.
        stamp(c, hx + 1, hy, {"..G.....", "...G....", "..G..G..", ".G..G..G"});
        Colour glow = fast ? RED : GOLD;
        c.set(a.eye.x, a.eye.y, glow);
        c.set(a.eye.x + 1, a.eye.y, glow);
        c.set(a.eye.x + 4, a.eye.y, glow);
        for (int i = 0; i < 5; ++i) c.set(a.eye.x + i, a.eye.y + 3 + (i % 2), i % 2 ? BLOOD : glow);
        stamp(c, hx - 2, hy - 3, {"....aaaa....", "...aabbaa...", "aaaaaaaaaaaaa", ".bbbbbbbbbbb."});
        stamp(c, a.near_hand.x - 2, a.near_hand.y, {"y.y", ".y."});  // straw at the cuff
        stamp(c, a.hip.x - 2, a.hip.y + 2, {"u.n", "nuu"});      // patch
        break;
    }
    default:
        break;
    }
}

}  // namespace

Canvas zombie_frame(int kind_index, int frame_index, bool fast) {
    const Kind kind = static_cast<Kind>(kind_index);
    const Frame frame = static_cast<Frame>(frame_index);
    Canvas c(FRAME, FRAME);
    Build build = build_of(kind);
    Stance stance = stance_of(kind, frame, fast);
    draw_behind(c, kind, frame, stance, build);
    Anchors anchors = draw_body(c, build, stance);
    draw_details(c, kind, frame, fast, anchors);
    outline(c);
    if (fast && frame != CLIMB) speed_streaks(c, anchors);
    return c;
}

std::vector<Canvas> zombie_frames() {
    std::vector<Canvas> frames(64, Canvas(FRAME, FRAME));
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        for (int f = 0; f < 3; ++f)
            for (bool fast : {false, true})
                frames[FIRST_FRAME[kind] + f + (fast ? FAST_OFFSET : 0)] = zombie_frame(kind, f, fast);
    return frames;
}

}  // namespace art
