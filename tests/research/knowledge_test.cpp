/*
 * Checks how finished production cycles turn into knowledge points and what those points buy. A
 * KnowledgeFactory listens to one factory and, at each completed cycle, adds points to a wallet
 * according to the level of a KnowledgeResource and the state of a booster. Spending and upgrading
 * are separate steps, so a buyer takes the price from the wallet first and raises the level only
 * if that succeeds. A second, independent level raises the sell price and lowers research cost
 * through multipliers. The collection at the end restores both levels from saved records.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "boosters/booster_collection.h"
#include "core/currency.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_factory.h"
#include "research/knowledge_resource.h"
#include "research/knowledge_resource_collection.h"
#include "research/knowledge_resource_level.h"
#include "research/test_catalogue.h"
#include "support/fake_clock.h"
#include "support/scripted_random.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Testing::RoundedDouble;

class KnowledgeTest : public ::testing::Test {
protected:
    // Resource 1 needs nothing, so its factory (level 1) produces as soon as time passes.
    KnowledgeTest()
        : resources(CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 10, 10.0, {}, 1, 8.0}, {2, 10}})),
          factories(Data::FactoryResourceCollectionSavedData{{{1, 1}}}, resources, random) {}

    // Ends the running cycle of resource 1's factory (cycles last 4.5 s with an empty script).
    void CompleteCycle() { factories.GetItem(1)->ProductionProgress().AddTime(5.0f); }

    // Members are built in this order: the factories need the random source and the resources, and
    // the boosters need the clock, so those must stay above them.
    Testing::FakeClock clock;
    Testing::ScriptedRandom random;
    CraftResourceCollection resources;
    FactoryResourceCollection factories;
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, clock};
    ScnCurrency knowledgePoints{ScientificNotation()};
};

TEST_F(KnowledgeTest, EveryCompletedCycleAddsFivePointsPerLevelDoubledByTheBooster) {
    struct Case {
        int level;
        bool booster;
        double perCycle;
    };
    // Points per cycle are 5 × level, times 2 while boosted: level 3 gives 15 or 30, so two cycles
    // pay 30 or 60. The fake clock never moves here, so the ten minutes cannot run out.
    for (const Case& c : {Case{0, false, 0}, Case{0, true, 0}, Case{3, false, 15}, Case{3, true, 30}, Case{1, true, 10}}) {
        ScnCurrency wallet(ScientificNotation{});
        BoosterCollection freshBoosters(Data::BoosterCollectionSavedData{}, clock);
        if (c.booster) freshBoosters.GetItem(BoosterType::Knowledge).Add(10min);
        KnowledgeResource knowledge(Data::KnowledgeResourceSavedData{1, c.level, 0}, *resources.GetItem(1));
        // All cases share one factory. Each payer dies at the end of its pass, before the wallet
        // and knowledge it was given, so the next case's cycles pay only the new wallet.
        KnowledgeFactory payer(wallet, *factories.GetItem(1), knowledge, freshBoosters.GetItem(BoosterType::Knowledge));
        int adds = 0;
        auto sub = wallet.ValueChanged.Subscribe([&](ScientificNotation) { ++adds; });

        CompleteCycle();
        CompleteCycle();
        EXPECT_DOUBLE_EQ(RoundedDouble(wallet.Value()), 2 * c.perCycle) << c.level << " " << c.booster;
        EXPECT_EQ(adds, 2) << "an accrual of zero still reaches the wallet";
    }
}

TEST_F(KnowledgeTest, PointsFollowTheLevelAtTheMomentOfTheCycleAndStopWithThePayer) {
    KnowledgeResource knowledge(Data::KnowledgeResourceSavedData{}, *resources.GetItem(1));
    auto payer = std::make_unique<KnowledgeFactory>(knowledgePoints, *factories.GetItem(1), knowledge,
                                                    boosters.GetItem(BoosterType::Knowledge));
    // Both upgrades come after the payer was built, so the 10 points (5 × level 2) prove that the
    // level is read when the cycle ends, not when the payer is created.
    knowledge.Upgrade();
    knowledge.Upgrade();
    CompleteCycle();
    EXPECT_DOUBLE_EQ(RoundedDouble(knowledgePoints.Value()), 10.0);
    payer.reset();
    CompleteCycle();
    EXPECT_DOUBLE_EQ(RoundedDouble(knowledgePoints.Value()), 10.0);
}

TEST_F(KnowledgeTest, KnowledgeLevelIsBoughtWithKnowledgePointsAtAGrowingPrice) {
    KnowledgeResource knowledge(Data::KnowledgeResourceSavedData{}, *resources.GetItem(1));
    auto buy = [&](ScnCurrency& wallet) {
        // Upgrade takes no payment itself; a failed TrySpend leaves both the wallet and the level
        // as they were.
        if (wallet.TrySpend(knowledge.Price().Value())) knowledge.Upgrade();
    };
    ScnCurrency short49(ScientificNotation(49.0));
    buy(short49);
    EXPECT_EQ(knowledge.Level(), 0);
    EXPECT_DOUBLE_EQ(RoundedDouble(short49.Value()), 49.0);

    ScnCurrency exact50(ScientificNotation(50.0));
    std::vector<KnowledgeResource*> upgraded;
    auto sub = knowledge.Upgraded.Subscribe([&](KnowledgeResource& k) { upgraded.push_back(&k); });
    buy(exact50);
    EXPECT_EQ(knowledge.Level(), 1);
    EXPECT_EQ(knowledge.Points(), 5);
    EXPECT_DOUBLE_EQ(RoundedDouble(exact50.Value()), 0.0);
    // The price grows by 5% per level: 50 × 1.05 = 52.5.
    EXPECT_DOUBLE_EQ(RoundedDouble(knowledge.Price().Value()), 52.5);
    EXPECT_EQ(upgraded, std::vector<KnowledgeResource*>{&knowledge});
}

TEST_F(KnowledgeTest, LoadedLevelsSetPointsAndPrices) {
    KnowledgeResource knowledge(Data::KnowledgeResourceSavedData{77, 10, 3}, *resources.GetItem(2));
    EXPECT_EQ(knowledge.Points(), 50);
    // The two levels have separate price curves: 50 × 1.05^10 is about 81.44 for level 10, and 250
    // × 1.13^3 about 360.72 for bonus level 3.
    EXPECT_NEAR(RoundedDouble(knowledge.Price().Value()), 50 * std::pow(1.05, 10), 1e-5);
    EXPECT_NEAR(RoundedDouble(knowledge.KnowledgeResourceLevel().Price().Value()), 250 * std::pow(1.13, 3), 1e-5);
    EXPECT_EQ(knowledge.GetData(), (Data::KnowledgeResourceSavedData{2, 10, 3}));  // the id is the resource's

    // Negative saved levels are raised to 0 on loading.
    KnowledgeResource corrupt(Data::KnowledgeResourceSavedData{2, -4, -1}, *resources.GetItem(2));
    EXPECT_EQ(corrupt.GetData(), (Data::KnowledgeResourceSavedData{2, 0, 0}));
}

TEST(KnowledgeResourceLevelTest, BonusLevelSetsProfitAndDiscount) {
    struct Case {
        int level;
        double profit;
        double discount;
    };
    // Each level adds 0.05 to the profit multiplier and takes 0.0025 off the discount multiplier:
    // level 4 gives 1 + 0.2 and 1 - 0.01. At level 0 both are neutral at 1.0 yet still count as
    // active.
    for (const Case& c : {Case{0, 1.0, 1.0}, Case{4, 1.2, 0.99}, Case{20, 2.0, 0.95}}) {
        KnowledgeResourceLevel level(c.level);
        EXPECT_NEAR(level.ProfitMultiplier().Value(), c.profit, 1e-12) << c.level;
        EXPECT_NEAR(level.ResearchDiscount().Value(), c.discount, 1e-12) << c.level;
        EXPECT_TRUE(level.ProfitMultiplier().IsActive());
        EXPECT_TRUE(level.ResearchDiscount().IsActive());
    }
}

TEST_F(KnowledgeTest, BonusUpgradeRaisesTheFactorySellPriceAtOnce) {
    KnowledgeResourceLevel level(3);
    ScnBoosterValue& sellPrice = factories.GetItem(1)->SellPrice();
    // The group keeps following the multiplier after Add, so the later upgrade moves the price
    // from 8 × 1.15 = 9.2 to 9.6 with no further call.
    sellPrice.BoosterGroup().Add(level.ProfitMultiplier());
    EXPECT_DOUBLE_EQ(RoundedDouble(sellPrice.Value()), 8.0 * 1.15);

    std::vector<std::string> events;
    auto p = level.ProfitMultiplier().ValueChanged.Subscribe([&](double) { events.push_back("profit"); });
    auto d = level.ResearchDiscount().ValueChanged.Subscribe([&](double) { events.push_back("discount"); });
    auto u = level.Upgraded.Subscribe([&](KnowledgeResourceLevel& l) {
        EXPECT_EQ(l.Level(), 4);
        events.push_back("upgraded");
    });
    level.Upgrade();
    // Upgraded comes last, so its listeners already see the new level and both new multipliers.
    EXPECT_EQ(events, (std::vector<std::string>{"discount", "profit", "upgraded"}));
    EXPECT_DOUBLE_EQ(RoundedDouble(sellPrice.Value()), 8.0 * 1.2);
    EXPECT_NEAR(RoundedDouble(level.Price().Value()), 250 * std::pow(1.13, 4), 1e-5);
}

TEST_F(KnowledgeTest, CollectionTakesTheFirstRecordOfEachResourceAndDropsUnknownIds) {
    // The fields are resource id, level and bonus level. Id 9 is not in the catalogue, and the
    // second record for id 2 loses to the first.
    const std::vector<Data::KnowledgeResourceSavedData> saved{{9, 5, 5}, {2, 4, 1}, {2, 8, 8}};
    KnowledgeResourceCollection knowledges(saved, resources);
    EXPECT_EQ(knowledges.Count(), 2u);
    EXPECT_EQ(knowledges.GetItem(9), nullptr);
    // Resource 1 had no record and starts at zero for both levels, so saving writes one record per
    // catalogue resource.
    EXPECT_EQ(knowledges.GetData(),
              (std::vector<Data::KnowledgeResourceSavedData>{{1, 0, 0}, {2, 4, 1}}));
    std::vector<int> ids;
    for (const KnowledgeResource& knowledge : knowledges) ids.push_back(knowledge.Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Game
