// A whole first day through the replay driver: the hero walks, jumps, digs a
// hole and falls into it, and falls asleep at nightfall. The expected values
// are worked out from the game's rules, step by step, in the comments.
#include <gtest/gtest.h>

#include "support/replay_runner.h"

namespace {

// He starts standing on the flat grass of row 23 at column 134 (world 4288,
// 704), with the view placed so that the camera has no reason to move.
const char* const first_day =
    "set camera_x 3920\nset hero_x 368\nset camera_y 424\nset hero_y 280\n"
    "wait 1\n"          // frame 1: standing
    "hold 100 RIGHT\n"  // frames 2-101: 50 frames of 1 pixel, 50 of 2
    "wait 1\n"          // frame 102: the key is up
    "hold 1 UP\n"       // frame 103: one frame of jetpack
    "wait 40\n"         // frames 104-143: the rest of the hop and the fall back
    "hold 40 DOWN\n"    // frames 144-183: five strokes empty the grass cell under him
    "wait 1849\n"       // frames 184-2032: into the hole, then the rest of the day
    "wait 120\n";       // frames 2033-2152: the first part of the night

const std::string& line_of(const ReplayRun& run, int frame)
{
    return run.lines.at(frame - 1);
}

// What the rules say of one field on one frame, as the driver prints it.
struct Expected {
    int frame;
    const char* field;
    const char* value;
};

const Expected expected[] = {
    {1, "world_x", "4288"},
    {1, "world_y", "704"},
    {1, "fall_counter", "0"},
    // 50 x 1 + 50 x 2 = 150 pixels; the bombs at columns 141 and 143 are not reached yet.
    {51, "world_x", "4338"},
    {101, "world_x", "4438"},
    {101, "inventory", "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]"},
    {102, "walk_speed_right", "1"},
    // The hop: 16 energy, then 1 pixel up on each of 15 rising frames.
    {103, "world_y", "703"},
    {103, "jump_energy", "2032"},
    {103, "jump_frames", "15"},
    {103, "hero_jumping", "-1"},
    {117, "world_y", "689"},
    // Frame 118 ends the jump (+2 energy); 9 frames of hanging, 10 of 1 pixel, then 2 a frame.
    {118, "hero_jumping", "0"},
    {118, "jump_energy", "2034"},
    {127, "world_y", "689"},
    {137, "world_y", "699"},
    {139, "world_y", "703"},
    {140, "world_y", "704"},
    {140, "fall_counter", "22"},  // kept on the landing frame
    {141, "fall_counter", "0"},
    {143, "jump_energy", "2048"},
    // The first stroke comes on the 8th frame of DOWN and lines him up with column 139.
    {150, "world_x", "4438"},
    {151, "world_x", "4448"},
    {151, "hero_pose", "9"},
    {151, "sounds", "[\"dig.ogg@128\"]"},
    {152, "sounds", "[]"},
    {159, "sounds", "[\"dig.ogg@128\"]"},
    {167, "sounds", "[\"dig.ogg@128\"]"},
    {175, "sounds", "[\"dig.ogg@128\"]"},
    {183, "sounds", "[\"dig.ogg@128\"]"},
    // The fifth stroke empties the cell: 9 frames of hanging, 10 px, 20 px, then the last 2.
    {191, "world_y", "704"},
    {201, "world_y", "714"},
    {211, "world_y", "734"},
    {212, "world_y", "736"},
    // Day 1 lasts 2032 frames: the clock reaches 8128 and he sleeps where he lies.
    {2031, "is_night", "0"},
    {2031, "day_clock", "8124"},
    {2032, "is_night", "-1"},
    {2032, "day_clock", "8128"},
    {2032, "hero_pose", "16"},
    {2032, "saved_pose", "9"},
    {2032, "zombie_count", "36"},
    {2032, "world_y", "736"},
    // Night: the clock runs back down, 4 a frame; no zombie can reach him this soon.
    {2152, "is_night", "-1"},
    {2152, "day_clock", "7648"},
    {2152, "hero_pose", "16"},
    {2152, "day_number", "1"},
};

TEST(FirstDay, WalkJumpDigFallAndSleepAsTheRulesSay)
{
    const ReplayRun run = run_replay(first_day);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2152u) << "the game ended early: " << run.lines.back();
    for (const Expected& e : expected)
        EXPECT_EQ(json_value(line_of(run, e.frame), e.field), e.value) << "frame " << e.frame << ", " << e.field;
    // Nightfall's yawn sounds beside whatever else that frame plays.
    EXPECT_NE(json_value(line_of(run, 2032), "sounds").find("yawn.ogg@128"), std::string::npos);
}

}  // namespace
