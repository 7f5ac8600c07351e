// A long replay of full nights of zombies: many nights of 128, at the middle
// and the ends of the world, ending with a night long enough to catch the hero.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/replay_runner.h"

namespace {

// Dusk comes a few frames after the clock is set near its top; a clock set
// low by night brings dawn on the next frame. 150 frames of night are too
// few for any zombie to reach the sleeping hero from where the wave starts.
std::string short_night()
{
    return "set day_clock 8100\nwait 157\nset day_clock 4\nwait 3\n";
}

struct ZombieRecord {
    int x, y, type, alive, facing, action;
};

// Reads the records of a line's "zombies" array; returns how many there were.
int read_zombies(const std::string& line, ZombieRecord* records, int capacity)
{
    const std::string list = json_value(line, "zombies");
    int count = 0;
    for (size_t at = list.find('[', 1); at != std::string::npos; at = list.find('[', at + 1)) {
        ZombieRecord z{};
        if (std::sscanf(list.c_str() + at, "[%d,%d,%d,%d,%d,%d]", &z.x, &z.y, &z.type, &z.alive, &z.facing,
                        &z.action) != 6 || count == capacity)
            return -1;
        records[count++] = z;
    }
    return count;
}

TEST(ZombieNights, ManyNightsOf128ZombiesRunCleanToTheEnd)
{
    std::string script = "set day_number 30\n";
    for (int night = 0; night < 9; ++night)
        script += short_night();
    // At the world's left end.
    script += "set camera_x 0\n" + short_night();
    // At its right end, the hero inside the plateau's earth.
    script += "set camera_x 7392\n" + short_night();
    // With the view at the very top of the world when night falls.
    script += "set day_clock 8120\nwait 1\nset camera_y 0\nset hero_y 288\nwait 151\nset day_clock 4\nwait 3\n";
    // Back near the start, one night that lasts until it is over or the hero is caught.
    script += "set camera_x 800\nset camera_y 424\nset hero_x 368\nset hero_y 288\nwait 30\n";
    script += "set day_clock 8100\nwait 3000\n";

    const ReplayRun run = run_replay(script, "--zombies --every 5");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    ASSERT_FALSE(run.lines.empty());

    int nights = 0;
    bool was_night = false;
    bool any_moved = false;
    long long previous_x_sum = -1;
    static ZombieRecord records[256];
    for (const std::string& line : run.lines) {
        if (line.find("\"event\"") != std::string::npos) {
            EXPECT_EQ(&line, &run.lines.back()) << "nothing comes after the game's end";
            EXPECT_NE(line.find("\"cause\":\"death\""), std::string::npos) << line;
            continue;
        }
        const bool night = json_number(line, "is_night") == -1;
        if (night && !was_night)
            ++nights;
        was_night = night;
        if (!night)
            continue;
        ASSERT_EQ(json_number(line, "zombie_count"), 128) << line.substr(0, 40);
        const int count = read_zombies(line, records, 256);
        ASSERT_EQ(count, 128) << line.substr(0, 40);
        for (int i = 0; i < count; ++i) {
            const ZombieRecord& z = records[i];
            ASSERT_TRUE(z.alive == -1 || z.alive == 0);
            ASSERT_GE(z.type, 0);
            ASSERT_LE(z.type, 9);
            ASSERT_TRUE(z.facing == 1 || z.facing == 4);
            ASSERT_TRUE(z.action == 0 || z.action == 1 || z.action == 2 || z.action == 4 || z.action == 8);
            ASSERT_LE(z.y, 1024 - 32) << "no zombie sinks below the world's floor";
        }
        long long x_sum = 0;
        for (int i = 0; i < count; ++i)
            x_sum += records[i].x;
        if (previous_x_sum >= 0 && x_sum != previous_x_sum)
            any_moved = true;
        previous_x_sum = x_sum;
    }
    EXPECT_GE(nights, 13);
    EXPECT_TRUE(any_moved);
}

}  // namespace
