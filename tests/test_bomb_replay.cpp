// The road of a bomb, through the replay driver: the hero picks one up, drops
// it beside himself before nightfall, and a zombie that walks into it at night
// is blown up and counted, with the blast's sounds in their order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/replay_runner.h"

namespace {

// From the start he drops into the dip right of him, where a bomb lies in
// column 39 of row 24; he walks onto it, drops it again where he stands, and
// steps back left into column 38 to sleep beside it.
const char* const bomb_day =
    "wait 30\nhold 45 RIGHT\nwait 30\nhold 30 RIGHT\n"
    "hold 16 SPACE\n"  // the menu opens on the 8th frame, the bomb drops on the 16th
    "hold 25 LEFT\n"
    "wait 3000\n";
constexpr int BOMB_CELL = 24 * 256 + 39;

struct ZombieRecord {
    long long x, y, alive;
};

std::vector<ZombieRecord> zombies_of(const std::string& line)
{
    std::vector<ZombieRecord> records;
    std::istringstream in(json_value(line, "zombies"));
    char skip;
    in >> skip;  // [
    while (in >> skip && skip == '[') {
        long long x, y, type, alive, facing, action;
        in >> x >> skip >> y >> skip >> type >> skip >> alive >> skip >> facing >> skip >> action >> skip >> skip;
        records.push_back({x, y, alive});
    }
    return records;
}

TEST(BombReplay, APickedUpBombDroppedByDayBlowsUpAZombieAtNight)
{
    const ReplayRun run = run_replay(bomb_day, "--zombies");
    ASSERT_EQ(run.exit_code, 0) << run.errors;
    ASSERT_GT(run.lines.size(), 2100u);

    EXPECT_EQ(json_value(run.lines[124 - 1], "sounds"), "[\"pickup.ogg@128\"]");
    EXPECT_EQ(json_value(run.lines[124 - 1], "inventory"), "[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(json_number(run.lines[143 - 1], "inventory_open"), -1);
    const std::string& drop = run.lines[151 - 1];
    EXPECT_EQ(json_value(drop, "sounds"), "[\"drop.ogg@128\",\"click.ogg@128\"]");
    EXPECT_EQ(json_value(drop, "inventory"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(json_number(drop, "last_drop_cell"), BOMB_CELL);
    // Beside it, not on it: the bomb stays in the world while he sleeps in column 38.
    EXPECT_EQ((json_number(run.lines[176 - 1], "world_x") + 16) / 32, 38);
    EXPECT_EQ(json_value(run.lines[2000], "inventory"), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");

    // The first zombie destroyed in the bomb's cell: its bottom-centre pixel entered it.
    int blast_frame = 0;
    for (size_t n = 1; n < run.lines.size() && !blast_frame; ++n) {
        if (run.lines[n].rfind("{\"frame\"", 0) != 0)
            break;  // the game is over
        const std::vector<ZombieRecord> before = zombies_of(run.lines[n - 1]);
        const std::vector<ZombieRecord> after = zombies_of(run.lines[n]);
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i].alive == -1 && after[i].alive == 0 &&
                (after[i].y + 31) / 32 * 256 + (after[i].x + 16) / 32 == BOMB_CELL)
                blast_frame = static_cast<int>(n) + 1;
    }
    ASSERT_NE(blast_frame, 0) << "no zombie walked into the bomb";
    const std::string& blast = run.lines[blast_frame - 1];
    EXPECT_EQ(json_number(blast, "is_night"), -1);
    EXPECT_NE(json_value(blast, "sounds").find("explosion.ogg@128"), std::string::npos);
    EXPECT_EQ(json_number(blast, "kills"), json_number(run.lines[blast_frame - 2], "kills") + 1);
    // With no other blast running, the scream comes on its 24th frame and the bomb is gone on the 28th.
    for (int n = blast_frame; n < blast_frame + 23; ++n)
        EXPECT_EQ(run.lines[n - 1].find("zombiescream"), std::string::npos) << n;
    EXPECT_EQ(json_value(run.lines[blast_frame + 23 - 1], "sounds"), "[\"zombiescream.ogg@128\"]");
    EXPECT_EQ(json_number(run.lines[blast_frame + 26 - 1], "blasts_active"), 1);
    EXPECT_EQ(json_number(run.lines[blast_frame + 27 - 1], "blasts_active"), 0);
}

}  // namespace
