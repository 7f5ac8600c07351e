// Tests of the program reset: every module as the program's start finds it, whatever ran before in the process.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "support/game_fixture.h"

namespace {

std::vector<int> next_draws(int count)
{
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = game_rand();
    return draws;
}

// The world's earth and flowers, the zombies and the craters all draw from
// the one sequence: a test that drew before must not change the game the
// next one plays.
TEST_F(GameTest, AProgramResetPutsTheRandomNumbersBackAtTheirStart)
{
    const std::vector<int> from_start = next_draws(40);
    next_draws(1000);
    const int scripted[] = {7, 7, 7};
    script_rand(scripted, 3);
    reset_program();
    EXPECT_EQ(rand_draws(), 0);
    EXPECT_EQ(next_draws(40), from_start);
}

}  // namespace
