/*
 * Steps factory production cycles through a ProductionTimer by hand and reads progress and stock
 * to see what each step did. Stock and factories are built anew for every test, while the timer is
 * created inside the test, so its lifetime can be set against that of the factories. Init has to
 * run before the first Advance, because it puts the factories' progresses on the timer's list.
 */
#include "production/production_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "production/catalogue_builder.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using Testing::Resource;

class ProductionTimerTest : public ::testing::Test {
protected:
    ProductionTimerTest() {
        // Factory 1 draws the first value, so its cycle lasts 5 s, against 4.5 s for factory 3.
        services.random.PushFloat(5.0f);
        services.random.PushFloat(4.5f);
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{}, std::vector{Resource(1, 3), Resource(2, 1), Resource(3, 2)});
        // Resource 2 stays at level 0: its progress is collected but never runs.
        factories = std::make_unique<FactoryResourceCollection>(
            Data::FactoryResourceCollectionSavedData{{{1, 1}, {3, 2}}}, *resources, services.random);
    }
    // Dereferences the collection, so it must not be called once a test has reset factories.
    ProductionProgress& Progress(int id) { return factories->GetItem(id)->ProductionProgress(); }

    Testing::FakeServices services;
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
};

TEST_F(ProductionTimerTest, EveryAdvanceMovesEveryRunningCycle) {
    auto timer = std::make_unique<ProductionTimer>();
    timer->Init(*factories);
    EXPECT_EQ(timer->Count(), 3u);

    std::vector<float> shown;
    auto s = Progress(3).ProgressChanged.Subscribe([&](float f) { shown.push_back(f); });
    for (int frame = 0; frame < 4; ++frame) timer->Advance(1.0);
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 4.0f);
    EXPECT_FALSE(Progress(2).IsProduces());
    // The watched progress is told on every advance, and its cycle (4.5 s) ends on the fifth.
    timer->Advance(1.0);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_FLOAT_EQ(shown[3], 4.0f / 4.5f);
    // Level 2 times 2 units per cycle makes 4.
    EXPECT_EQ(resources->GetItem(3)->Value(), 4);
    EXPECT_EQ(resources->GetItem(1)->Value(), 3);  // its 5 s cycle ended on the same advance
    // Once nobody watches, the advances still move it.
    s.Reset();
    timer->Advance(1.0);
    // The fifth advance passed the 4.5 s end by 0.5 s and that rest is dropped: the next cycle
    // began at 0, so the sixth advance gives 1.0, not 1.5.
    EXPECT_FLOAT_EQ(Progress(3).CurrentTimeProduction(), 1.0f);
    EXPECT_EQ(shown.size(), 5u);
}

TEST_F(ProductionTimerTest, TheScreensExtraTimeAndTheFrameTimeAddUp) {
    auto timer = std::make_unique<ProductionTimer>();
    timer->Init(*factories);
    timer->Advance(1.0);
    Progress(1).AddTime(0.5f);
    timer->Advance(1.0);
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 2.5f);
}

TEST_F(ProductionTimerTest, ATimerThatGoesFirstHandsTheProgressBack) {
    auto timer = std::make_unique<ProductionTimer>();
    timer->Init(*factories);
    timer->Advance(2.0);
    timer.reset();
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 2.0f);
    Progress(1).AddTime(1.0f);
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 3.0f);
    // nothing drives it any more
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 3.0f);
}

TEST_F(ProductionTimerTest, FactoriesThatGoFirstLeaveTheTimer) {
    auto timer = std::make_unique<ProductionTimer>();
    timer->Init(*factories);
    factories.reset();
    timer->Advance(10.0);  // would touch freed factories if they were still listed
    // Ten seconds would have finished both running cycles, so an empty stock shows that neither
    // was moved.
    EXPECT_EQ(resources->GetItem(1)->Value(), 0);
}

TEST_F(ProductionTimerTest, AProgressCollectedAgainMovesToTheNewTimer) {
    ProductionTimer first;
    ProductionTimer second;
    first.Init(*factories);
    second.Init(*factories);
    first.Advance(1.0);
    second.Advance(1.0);
    // If the first timer still held the progress, both advances would count and the time would be
    // 2.0.
    EXPECT_FLOAT_EQ(Progress(1).CurrentTimeProduction(), 1.0f);
}

}  // namespace
}  // namespace Game
