/*
 * Follows one resource's research from its saved record through added points to completion and
 * back into a record. Loading clamps the points into the range from zero to the target but leaves
 * the researched flag alone; adding points is what completes a research and raises its events. The
 * catalogue entry supplies the id and the target.
 */
#include "research/research_resource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "research/test_catalogue.h"

namespace Game {
namespace {

using Testing::MakeCatalogue;
using Testing::RoundedDouble;

// The amount is mantissa × 10^order, so Saved(false, 4.0, 1) holds 40 points.
Data::ResearchResourceSavedData Saved(bool researched, double mantissa, int order = 0) {
    return Data::ResearchResourceSavedData{1, researched, {mantissa, order}};
}

TEST(ResearchResourceTest, SavedPointsLoadClampedIntoTheTarget) {
    struct Case {
        std::string name;
        Data::ResearchResourceSavedData saved;
        double expected;
    };
    const auto config = MakeCatalogue({{1, 100}}).front();
    // Against a target of 100, 1.5 × 10^2 = 150 is cut to 100 and -3.0 × 10^1 = -30 is lifted to
    // 0. NaN needs its own case because ordinary comparisons with it are false, so a plain range
    // check could let it through.
    for (const Case& c : {Case{"InRange", Saved(false, 4.0, 1), 40.0}, Case{"AboveTarget", Saved(false, 1.5, 2), 100.0},
                          Case{"Negative", Saved(false, -3.0, 1), 0.0},
                          Case{"NotANumber", Saved(false, std::numeric_limits<double>::quiet_NaN()), 0.0}}) {
        ResearchResource research(c.saved, config);
        EXPECT_DOUBLE_EQ(RoundedDouble(research.CurrentPoints()), c.expected) << c.name;
        EXPECT_FALSE(research.IsResearched()) << c.name;  // creation never completes a research
    }
}

TEST(ResearchResourceTest, FullRecordNotMarkedResearchedCompletesOnItsNextAdd) {
    // The saved 200 loads as 100, which is full but not completed. Even an add of zero then finds
    // the target reached, so such a save cannot stay stuck.
    ResearchResource research(Saved(false, 2.0, 2), MakeCatalogue({{1, 100}}).front());
    int researched = 0;
    auto sub = research.Researched.Subscribe([&](ResearchResource&) { ++researched; });
    research.Add(ScientificNotation(0.0));
    EXPECT_TRUE(research.IsResearched());
    EXPECT_EQ(researched, 1);
}

TEST(ResearchResourceTest, AddGathersPointsUpToTheTargetAndCompletesOnce) {
    ResearchResource research(Data::ResearchResourceSavedData{}, MakeCatalogue({{7, 100}}).front());
    std::vector<std::pair<double, double>> progress;
    int researched = 0;
    auto p = research.OnChangePointsProgress.Subscribe(
        [&](ScientificNotation current, ScientificNotation target) { progress.emplace_back(RoundedDouble(current), RoundedDouble(target)); });
    auto r = research.Researched.Subscribe([&](ResearchResource& done) {
        EXPECT_EQ(&done, &research);
        ++researched;
    });

    research.Add(ScientificNotation(60.0));
    EXPECT_EQ(researched, 0);
    research.Add(ScientificNotation(60.0));  // 120 is clamped: points beyond the target are lost
    // An add after completion still reports progress, which gives the third {100, 100} pair, but
    // does not raise Researched again. The negative add reports nothing.
    research.Add(ScientificNotation(5.0));
    research.Add(ScientificNotation(-50.0));  // ignored

    EXPECT_EQ(researched, 1);
    EXPECT_TRUE(research.IsResearched());
    EXPECT_EQ(progress, (std::vector<std::pair<double, double>>{{60, 100}, {100, 100}, {100, 100}}));
    EXPECT_EQ(research.Id(), 7);
}

TEST(ResearchResourceTest, GetDataGivesBackWhatWasLoaded) {
    const auto config = MakeCatalogue({{3, 500}}).front();
    // The record says 250 of 500 points and researched. The flag is kept as saved, not worked out
    // again from the points.
    ResearchResource research(Data::ResearchResourceSavedData{99, true, {2.5, 2}}, config);
    const auto data = research.GetData();
    EXPECT_EQ(data.Id, 3);  // the id comes from the catalogue
    EXPECT_TRUE(data.IsResearched);
    EXPECT_DOUBLE_EQ(data.ResearchPoints.Mantissa, 2.5);
    EXPECT_EQ(data.ResearchPoints.Order, 2);
}

}  // namespace
}  // namespace Game
