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

TEST(FirstDay, WalkJumpDigFallAndSleepAsTheRulesSay)
{
    const ReplayRun run = run_replay(first_day);
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2152u) << "the game ended early: " << run.lines.back();

    EXPECT_EQ(json_number(line_of(run, 1), "world_x"), 4288);
    EXPECT_EQ(json_number(line_of(run, 1), "world_y"), 704);
    EXPECT_EQ(json_number(line_of(run, 1), "fall_counter"), 0);

    // 50 x 1 + 50 x 2 = 150 pixels; the bombs at columns 141 and 143 are not reached yet.
    EXPECT_EQ(json_number(line_of(run, 51), "world_x"), 4338);
    EXPECT_EQ(json_number(line_of(run, 101), "world_x"), 4438);
    EXPECT_EQ(json_value(line_of(run, 101), "inventory"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(json_value(line_of(run, 102), "walk_speed_right"), "1");

    // The hop: 16 energy, then 1 pixel up on each of 15 rising frames.
    EXPECT_EQ(json_number(line_of(run, 103), "world_y"), 703);
    EXPECT_EQ(json_number(line_of(run, 103), "jump_energy"), 2032);
    EXPECT_EQ(json_number(line_of(run, 103), "jump_frames"), 15);
    EXPECT_EQ(json_number(line_of(run, 103), "hero_jumping"), -1);
    EXPECT_EQ(json_number(line_of(run, 117), "world_y"), 689);
    // Frame 118 ends the jump (+2 energy); 9 frames of hanging, 10 of 1 pixel, then 2 a frame.
    EXPECT_EQ(json_number(line_of(run, 118), "hero_jumping"), 0);
    EXPECT_EQ(json_number(line_of(run, 118), "jump_energy"), 2034);
    EXPECT_EQ(json_number(line_of(run, 127), "world_y"), 689);
    EXPECT_EQ(json_number(line_of(run, 137), "world_y"), 699);
    EXPECT_EQ(json_number(line_of(run, 139), "world_y"), 703);
    EXPECT_EQ(json_number(line_of(run, 140), "world_y"), 704);
    EXPECT_EQ(json_number(line_of(run, 140), "fall_counter"), 22);  // kept on the landing frame
    EXPECT_EQ(json_number(line_of(run, 141), "fall_counter"), 0);
    EXPECT_EQ(json_number(line_of(run, 143), "jump_energy"), 2048);

    // The first stroke comes on the 8th frame of DOWN and lines him up with column 139.
    EXPECT_EQ(json_number(line_of(run, 150), "world_x"), 4438);
    EXPECT_EQ(json_number(line_of(run, 151), "world_x"), 4448);
    EXPECT_EQ(json_number(line_of(run, 151), "hero_pose"), 9);
    for (int stroke = 151; stroke <= 183; stroke += 8)
        EXPECT_EQ(json_value(line_of(run, stroke), "sounds"), "[\"dig.ogg@128\"]") << stroke;
    EXPECT_EQ(json_value(line_of(run, 152), "sounds"), "[]");
    // The fifth stroke empties the cell: 9 frames of hanging, 10 px, 20 px, then the last 2.
    EXPECT_EQ(json_number(line_of(run, 191), "world_y"), 704);
    EXPECT_EQ(json_number(line_of(run, 201), "world_y"), 714);
    EXPECT_EQ(json_number(line_of(run, 211), "world_y"), 734);
    EXPECT_EQ(json_number(line_of(run, 212), "world_y"), 736);

    // Day 1 lasts 2032 frames: the clock reaches 8128 and he sleeps where he lies.
    EXPECT_EQ(json_number(line_of(run, 2031), "is_night"), 0);
    EXPECT_EQ(json_number(line_of(run, 2031), "day_clock"), 8124);
    const std::string& dusk = line_of(run, 2032);
    EXPECT_EQ(json_number(dusk, "is_night"), -1);
    EXPECT_EQ(json_number(dusk, "day_clock"), 8128);
    EXPECT_EQ(json_number(dusk, "hero_pose"), 16);
    EXPECT_EQ(json_number(dusk, "saved_pose"), 9);
    EXPECT_EQ(json_number(dusk, "zombie_count"), 36);
    EXPECT_NE(json_value(dusk, "sounds").find("yawn.ogg@128"), std::string::npos);
    EXPECT_EQ(json_number(dusk, "world_y"), 736);

    // Night: the clock runs back down; no zombie can reach him this soon.
    const std::string& night = line_of(run, 2152);
    EXPECT_EQ(json_number(night, "is_night"), -1);
    EXPECT_EQ(json_number(night, "day_clock"), 8128 - 4 * 120);
    EXPECT_EQ(json_number(night, "hero_pose"), 16);
    EXPECT_EQ(json_number(night, "day_number"), 1);
}

}  // namespace
