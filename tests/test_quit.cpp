// Tests of the quit request: the first reason to end the program is the one it ends with.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/quit.h"
#include "support/game_fixture.h"

namespace {

// A signal arriving as the close button is pressed must not change the code
// the program already means to leave with, nor the other way round.
TEST_F(GameTest, TheFirstQuitRequestHoldsAgainstLaterOnes)
{
    const struct {
        int first;
        int later;
    } cases[] = {{0, 143}, {143, 0}, {130, 129}, {1, 143}};
    for (const auto& c : cases) {
        clear_quit_request();
        request_quit(c.first);
        request_quit(c.later);
        EXPECT_TRUE(quit_requested());
        EXPECT_EQ(quit_exit_code(), c.first) << c.first << " then " << c.later;
    }
}

// Threads let go together, each asking with a code of its own: whichever
// asks first wins, and every later request, read back by its own thread
// just after it asked, finds that same code.
TEST_F(GameTest, QuitRequestsRacingFromManyThreadsKeepOneOfThemForGood)
{
    constexpr int THREADS = 8;
    constexpr int ROUNDS = 200;
    for (int round = 0; round < ROUNDS; ++round) {
        clear_quit_request();
        std::atomic<int> ready{0};
        std::vector<int> seen(THREADS);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t)
            threads.emplace_back([&, t] {
                ready.fetch_add(1);
                while (ready.load() < THREADS) {
                }
                request_quit(100 + t);
                seen[t] = quit_exit_code();
            });
        for (std::thread& thread : threads)
            thread.join();
        const int kept = quit_exit_code();
        ASSERT_GE(kept, 100);
        ASSERT_LT(kept, 100 + THREADS);
        for (int t = 0; t < THREADS; ++t)
            ASSERT_EQ(seen[t], kept) << "round " << round << ", thread " << t;
    }
}

}  // namespace
