/*
 * Checks the timer behind one production cycle. Start draws a length from the random service,
 * AddTime moves the cycle on and reports the fraction done, and reaching the length ends it. The
 * tests script the lengths, listen to both events and pass in frame times by hand.
 */
#include "production/production_progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/scripted_random.h"

namespace Game {
namespace {

TEST(ProductionProgress, CycleLengthIsDrawnFromTheRandomServiceAndProgressRisesToTheEnd) {
    Testing::ScriptedRandom random;
    random.PushFloat(5.0f);
    ProductionProgress progress(random);
    EXPECT_FALSE(progress.IsProduces());

    progress.Start();
    EXPECT_EQ(random.FloatCalls, 1);
    EXPECT_TRUE(progress.IsProduces());
    EXPECT_FLOAT_EQ(progress.TimeProduction(), 5.0f);

    std::vector<float> fractions;
    int ended = 0;
    auto a = progress.ProgressChanged.Subscribe([&](float f) { fractions.push_back(f); });
    auto b = progress.ProgressEnded.Subscribe([&] { ++ended; });
    for (int frame = 0; frame < 4; ++frame) progress.AddTime(1.0f);
    EXPECT_EQ(ended, 0);
    progress.AddTime(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(progress.IsProduces());
    ASSERT_EQ(fractions.size(), 5u);
    // After 1, 2, 3 and 4 of the 5 seconds the fractions are 0.2, 0.4, 0.6 and 0.8.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(fractions[i], 0.2f * static_cast<float>(i + 1));
    EXPECT_FLOAT_EQ(fractions[4], 0.0f);  // reported as a fresh start right after the end
}

TEST(ProductionProgress, ALongFrameEndsTheCycleOnceAndDropsTheExtraTime) {
    Testing::ScriptedRandom random;
    // The first length serves the cycle started below, the second the restart from the end event.
    random.PushFloat(4.5f);
    random.PushFloat(5.5f);
    ProductionProgress progress(random);
    int ended = 0;
    // Like a factory: restart at once from the end event.
    auto a = progress.ProgressEnded.Subscribe([&] {
        ++ended;
        progress.Start();
    });
    float last = -1.0f;
    auto b = progress.ProgressChanged.Subscribe([&](float f) { last = f; });
    progress.Start();
    progress.AddTime(12.0f);
    // 12 s would cover both cycles, 4.5 + 5.5 = 10, yet just the first one ends. The 7.5 s left
    // over are not passed to the restarted cycle, which stands at 0.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(progress.IsProduces());
    EXPECT_FLOAT_EQ(progress.CurrentTimeProduction(), 0.0f);
    EXPECT_FLOAT_EQ(progress.TimeProduction(), 5.5f);
    EXPECT_FLOAT_EQ(last, 0.0f);
}

TEST(ProductionProgress, NothingHappensWithoutARunningCycleOrWithUnusableTimes) {
    Testing::ScriptedRandom random;
    ProductionProgress progress(random);
    int events = 0;
    auto a = progress.ProgressChanged.Subscribe([&](float) { ++events; });
    auto b = progress.ProgressEnded.Subscribe([&] { ++events; });
    progress.AddTime(10.0f);
    EXPECT_EQ(events, 0);

    progress.Start();
    progress.AddTime(-3.0f);
    // A NaN added to the elapsed time would stay there, and no later comparison with the length
    // could end the cycle.
    progress.AddTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(events, 0);
    EXPECT_FLOAT_EQ(progress.CurrentTimeProduction(), 0.0f);
    EXPECT_TRUE(progress.IsProduces());
}

}  // namespace
}  // namespace Game
