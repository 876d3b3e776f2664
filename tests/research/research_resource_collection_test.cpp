/*
 * Checks how saved research records are merged with the catalogue, and how a lump of points is
 * shared out over the result. Both fixtures use the same four resources, with targets of 100, 80,
 * 1000 and 50 points. The derived fixture adds a collection in which resource 4 is already
 * researched, and an accrual object that works directly on that collection. Points are read back
 * through RoundedDouble, so the comparisons do not depend on tiny summing errors.
 */
#include "research/research_resource_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "production/craft_resource_collection.h"
#include "research/accrual_research_points.h"
#include "research/test_catalogue.h"

namespace Game {
namespace {

using Testing::MakeCatalogue;
using Testing::RoundedDouble;

class ResearchCollectionTest : public ::testing::Test {
protected:
    CraftResourceCollection resources{CraftResourceCollectionSavedData{},
                                      MakeCatalogue({{1, 100}, {2, 80}, {3, 1000}, {4, 50}})};
};

// The catalogue decides which entries exist and in what order; the saved records only fill them
// in.
TEST_F(ResearchCollectionTest, BuildsOneEntryPerResourceFromTheFirstMatchingRecord) {
    Data::ResearchResourceCollectionSavedData saved;
    saved.ResearchLevel = 7;
    // The records are out of order on purpose, and id 3 comes twice. The first one counts, 2.0 ×
    // 10^2 = 200 points and not researched, so the later one marked researched has no effect.
    saved.ResearchCollection = {{3, false, {2.0, 2}}, {42, true, {1.0, 0}}, {1, true, {1.0, 2}}, {3, true, {9.0, 0}}};
    ResearchResourceCollection researches(saved, resources);

    EXPECT_EQ(researches.Count(), 4u);
    EXPECT_EQ(researches.GetItem(42), nullptr);  // not in the catalogue: dropped
    EXPECT_TRUE(researches.GetItem(1)->IsResearched());
    EXPECT_DOUBLE_EQ(RoundedDouble(researches.GetItem(3)->CurrentPoints()), 200.0);
    EXPECT_FALSE(researches.GetItem(3)->IsResearched());
    // Resource 2 has no record and starts from zero.
    EXPECT_DOUBLE_EQ(RoundedDouble(researches.GetItem(2)->CurrentPoints()), 0.0);

    const auto data = researches.GetData();
    EXPECT_EQ(data.ResearchLevel, 7);
    std::vector<int> ids;
    for (const auto& entry : data.ResearchCollection) ids.push_back(entry.Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    // Loading the data just written must give the same data again, or each save and load would
    // change the progress.
    EXPECT_EQ(ResearchResourceCollection(data, resources).GetData(), data);
}

class AccrualTest : public ResearchCollectionTest {
protected:
    std::vector<double> Points() const {
        std::vector<double> points;
        for (const ResearchResource& research : researches) points.push_back(RoundedDouble(research.CurrentPoints()));
        return points;
    }
    // The catalogue sits in the base class, so it is constructed before this collection, which is
    // built from it.
    ResearchResourceCollection researches{Data::ResearchResourceCollectionSavedData{0, {{4, true, {5.0, 1}}}},
                                          resources};
    AccrualResearchPoints accrual{researches};
};

TEST_F(AccrualTest, LumpIsPouredInCatalogueOrderSkippingResearchedOnes) {
    struct Case {
        std::string name;
        std::vector<double> lumps;
        std::vector<double> expected;
    };
    // In the second case 30 goes to resource 1, then 100 splits into the 70 it still needs and 30
    // for resource 2, and 20 more brings that to 50. Resource 4 keeps its saved 50 throughout.
    for (const Case& c : {Case{"FirstCompletesSecondGetsTheRest", {150}, {100, 50, 0, 50}},
                          Case{"SeveralLumpsContinueWhereTheLastStopped", {30, 100, 20}, {100, 50, 0, 50}},
                          Case{"LeftoverAfterTheLastResourceIsLost", {5000}, {100, 80, 1000, 50}},
                          Case{"ZeroChangesNothing", {0}, {0, 0, 0, 50}}}) {
        ResearchResourceCollection fresh(Data::ResearchResourceCollectionSavedData{0, {{4, true, {5.0, 1}}}}, resources);
        AccrualResearchPoints lumps(fresh);
        for (double lump : c.lumps) lumps.Accrual(ScientificNotation(lump));
        std::vector<double> points;
        for (const ResearchResource& research : fresh) points.push_back(RoundedDouble(research.CurrentPoints()));
        EXPECT_EQ(points, c.expected) << c.name;
    }
}

TEST_F(AccrualTest, CompletedResourcesRaiseResearchedAndZeroRaisesNothing) {
    std::vector<int> researched;
    int progressEvents = 0;
    std::vector<Subscription> subs;
    for (ResearchResource& research : researches) {
        subs.push_back(research.Researched.Subscribe([&](ResearchResource& r) { researched.push_back(r.Id()); }));
        subs.push_back(research.OnChangePointsProgress.Subscribe([&](ScientificNotation, ScientificNotation) { ++progressEvents; }));
    }
    // Adding zero to a resource does raise a progress event, so an empty lump has to stop before
    // it reaches the resources.
    accrual.Accrual(ScientificNotation(0.0));
    accrual.Accrual(ScientificNotation(-10.0));
    EXPECT_EQ(progressEvents, 0);

    // 180 is exactly 100 + 80, so resources 1 and 2 complete and nothing is left for resource 3.
    accrual.Accrual(ScientificNotation(180.0));
    EXPECT_EQ(researched, (std::vector<int>{1, 2}));
    // Every unresearched resource is walked, the ones after the points ran out receive zero.
    EXPECT_EQ(progressEvents, 3);
    EXPECT_EQ(Points(), (std::vector<double>{100, 80, 0, 50}));
}

}  // namespace
}  // namespace Game
