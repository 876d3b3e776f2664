/*
 * Checks that a queue filled from several threads holds all its work until RunPending is called,
 * and that work posted during a run is left for the following one.
 */
#include "platform/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueueTest, WorkPostedFromManyThreadsRunsOnTheCallingThreadInPostingOrderPerThread) {
    Game::Platform::MainThreadQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&queue, &ran, t] {
            for (int i = 0; i < 100; ++i) queue.Post([&ran, t, i] { ran.push_back(t * 1000 + i); });
        });
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(400u, queue.PendingCount());

    queue.RunPending();
    ASSERT_EQ(400u, ran.size());
    // Each value encodes its thread and index, so 2005 is item 5 of thread 2. Starting at -1 lets
    // item 0 pass the strictly greater check.
    std::vector<int> last(4, -1);
    for (int value : ran) {
        EXPECT_GT(value % 1000, last[value / 1000]);
        last[value / 1000] = value % 1000;
    }
    EXPECT_EQ(0u, queue.PendingCount());
}

TEST(MainThreadQueueTest, WorkPostedWhileRunningWaitsForTheNextRun) {
    Game::Platform::MainThreadQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    queue.RunPending();
    EXPECT_EQ(1, runs);
    queue.RunPending();
    EXPECT_EQ(2, runs);
}

}  // namespace
