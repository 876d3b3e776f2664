/*
 * Checks the way from an authored reward to a credited one. Authored counts are whole numbers;
 * RewardCalculator prices them against the economy, and AccrualRewardDailyBonus pays priced
 * rewards into the currency, a research or a booster. DailyBonusRewardCalculator does both in one
 * call and returns the priced list, which can be paid again later. The fixture builds all three
 * over one small economy and a fake clock, so the expected amounts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "economy/economy_fixture.h"
#include "rewards/accrual_reward_daily_bonus.h"
#include "rewards/daily_bonus_reward_calculator.h"
#include "rewards/invalid_reward_type_error.h"
#include "rewards/reward_calculator.h"
#include "support/fake_clock.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using Authored = ExtendedRewardData<int>;
using Priced = ExtendedRewardData<RewardObject>;

Authored Entry(RewardType type, int count, std::string icon = "icon") {
    return Authored(std::move(icon), RewardData<int>(type, count));
}
// A priced count is a RewardObject, which holds nothing, an int or a ScientificNotation. The
// reward type decides which of these is valid, and the tests below mix them wrongly on purpose.
Priced PricedEntry(RewardType type, RewardObject count) {
    return Priced("icon", RewardData<RewardObject>(type, count));
}
// std::get throws std::bad_variant_access if the count is not a ScientificNotation, so this also
// checks that the reward was priced into a big number.
double Big(const Priced& reward) {
    return (std::get<ScientificNotation>(reward.RewardData().Count())).ToDouble();
}

// The priced entry has this type and this whole-number count (or no count for -1), and the icon.
void ExpectWhole(const Priced& reward, RewardType type, int count, const std::string& icon = "icon") {
    EXPECT_EQ(reward.Icon(), icon);
    EXPECT_EQ(reward.RewardData().RewardType(), type);
    if (count < 0)
        EXPECT_TRUE(std::holds_alternative<std::monostate>(reward.RewardData().Count()));
    else
        EXPECT_EQ(std::get<int>(reward.RewardData().Count()), count);
}

// Factory 1 at level 2 (a cycle is worth 6 coins), knowledge 1 at level 1 (5 points a cycle),
// research level 2; resource 3 needs 100,000 research points.
class RewardsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, and later ones take earlier ones as
    // arguments. The clock must stay above the boosters, and the economy, currency and boosters
    // above the objects that use them.
    Testing::FakeClock clock;
    Testing::SmallEconomy economy{{{1, 2}}, {{1, 1, 0}}, 2};
    // The player starts with 10 gems and no coins or knowledge points, which the totals below
    // build on.
    GameCurrency currency{Data::GameCurrencySavedData{10, {}, {}}};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, clock};
    RewardCalculator calculator{economy.factories, economy.knowledges, economy.researches.ResearchLevel()};
    AccrualRewardDailyBonus accrual{currency, economy.researches, boosters};
    DailyBonusRewardCalculator dailyBonus{currency, economy.factories, economy.knowledges, economy.researches,
                                          boosters};
};

TEST_F(RewardsTest, IncomeRewardsArePricedAsMinutesOfIncomeTheRestKeepTheirCount) {
    const auto priced =
        calculator.GetRewards({Entry(RewardType::Coins, 5, "coin"), Entry(RewardType::KnowledgePoints, 2),
                               Entry(RewardType::ResearchPoints, 3), Entry(RewardType::Gems, 40),
                               Entry(RewardType::CoinBooster, 30), Entry(static_cast<RewardType>(7), 9)});
    ASSERT_EQ(priced.size(), 6u);
    EXPECT_EQ(priced[0].Icon(), "coin");
    EXPECT_EQ(priced[0].RewardData().RewardType(), RewardType::Coins);
    // Coins are 6 a cycle for 5 minutes at 12 cycles a minute, which is 360. Knowledge is 5 x 2 x
    // 12 = 120, and research is level 2 x 3 x 60 = 360.
    EXPECT_DOUBLE_EQ(Big(priced[0]), 6 * 5 * 12);
    EXPECT_DOUBLE_EQ(Big(priced[1]), 5 * 2 * 12);
    EXPECT_DOUBLE_EQ(Big(priced[2]), 2 * 3 * 60);
    ExpectWhole(priced[3], RewardType::Gems, 40);
    ExpectWhole(priced[4], RewardType::CoinBooster, 30);
    // This calculator passes type 7 through with its count. The daily bonus treats type 99
    // differently and returns it as Null without a count.
    ExpectWhole(priced[5], static_cast<RewardType>(7), 9);
}

TEST_F(RewardsTest, PricingReadsTheEconomyAtTheMomentOfTheCall) {
    const std::vector<Authored> content{Entry(RewardType::Coins, 5)};
    const double before = Big(calculator.GetRewards(content)[0]);
    // The upgrade adds 20 coins a cycle, so the price goes from 360 to 26 x 5 x 12 = 1560. The
    // same calculator is used before and after, so it must not keep an income from an earlier
    // call.
    economy.factories.GetItem(2)->Upgrade(1);
    const double after = Big(calculator.GetRewards(content)[0]);
    EXPECT_DOUBLE_EQ(before, 360);
    EXPECT_DOUBLE_EQ(after, (6 + 20) * 5 * 12);
}

TEST_F(RewardsTest, CreditingPaysEachKindWhereItBelongs) {
    // The list ends with type 60 and Null, which must be passed over without an error and without
    // starting a booster.
    accrual.AccrueRewards(
        {PricedEntry(RewardType::Gems, 7), PricedEntry(RewardType::Coins, ScientificNotation(250)),
         PricedEntry(RewardType::KnowledgePoints, ScientificNotation(40)),
         PricedEntry(RewardType::ResearchPoints, ScientificNotation(30)),
         PricedEntry(RewardType::CoinBooster, 30), PricedEntry(RewardType::KnowledgeBooster, 5),
         PricedEntry(static_cast<RewardType>(60), 5), PricedEntry(RewardType::Null, RewardObject())});
    // The 7 gems are added to the 10 the fixture starts with.
    EXPECT_EQ(currency.Gems().Value(), 17);
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 250);
    EXPECT_DOUBLE_EQ(currency.KnowledgePoints().Value().ToDouble(), 40);
    // Research points go to a research item, here number 3, and not to the currency.
    EXPECT_DOUBLE_EQ(economy.researches.GetItem(3)->CurrentPoints().ToDouble(), 30);
    EXPECT_EQ(boosters.GetItem(BoosterType::Coin).EndTime(), clock.Now() + 30min);
    EXPECT_EQ(boosters.GetItem(BoosterType::Knowledge).EndTime(), clock.Now() + 5min);
    EXPECT_FALSE(boosters.GetItem(BoosterType::Research).IsActive());
    EXPECT_FALSE(boosters.GetItem(BoosterType::AutoTrade).IsActive());
}

TEST_F(RewardsTest, BoosterMinutesBeyondWhatTheClockCanCountLastForever) {
    // The largest int is about 4,000 years of minutes. The end time has to stop at
    // DateTime::max(), because an overflow could put it in the past and end the booster at once.
    accrual.AccrueReward(RewardData<int>(RewardType::ResearchBooster, std::numeric_limits<int>::max()));
    EXPECT_EQ(boosters.GetItem(BoosterType::Research).EndTime(), DateTime::max());
    const auto paid = dailyBonus.IssueReward({Entry(RewardType::CoinBooster, std::numeric_limits<int>::max())});
    EXPECT_EQ(boosters.GetItem(BoosterType::Coin).EndTime(), DateTime::max());
    // Only the end time is capped; the returned reward still carries the full count.
    ExpectWhole(paid.at(0), RewardType::CoinBooster, std::numeric_limits<int>::max());
}

TEST_F(RewardsTest, ACountOfTheWrongKindStopsTheListAndKeepsEarlierCredits) {
    struct Case {
        const char* name;
        Priced bad;
    };
    for (const Case& c :
         {Case{"coins as a whole number", PricedEntry(RewardType::Coins, 100)},
          Case{"gems as a big number", PricedEntry(RewardType::Gems, ScientificNotation(5))},
          Case{"booster minutes missing", PricedEntry(RewardType::ResearchBooster, RewardObject())},
          Case{"research points missing", PricedEntry(RewardType::ResearchPoints, RewardObject())}}) {
        SCOPED_TRACE(c.name);
        // The loop shares one fixture, so gems carry over from case to case: 10, 12, 14, then 16.
        // They are therefore compared with the value read just before.
        const int gemsBefore = currency.Gems().Value();
        // The wrong entry stands between two good ones. The first 2 gems must stay credited and
        // the last 100 must never be paid, so a list that fails halfway is not rolled back.
        const std::vector<Priced> list{PricedEntry(RewardType::Gems, 2), c.bad,
                                       PricedEntry(RewardType::Gems, 100)};
        try {
            accrual.AccrueRewards(list);
            ADD_FAILURE() << "no error";
        } catch (const InvalidRewardTypeError& error) {
            EXPECT_EQ(error.Type(), c.bad.RewardData().RewardType());
            EXPECT_STREQ(error.what(), "The reward count does not match its type");
        }
        EXPECT_EQ(currency.Gems().Value(), gemsBefore + 2);
        // The wrong entry itself must credit nothing: the check of the count comes before any
        // change to coins or boosters.
        EXPECT_TRUE(currency.Coins().Value().IsZero());
        EXPECT_FALSE(boosters.GetItem(BoosterType::Research).IsActive());
    }
    // A single reward with the same mismatch throws too, and can be caught as
    // std::invalid_argument.
    EXPECT_THROW(accrual.AccrueReward(RewardData<RewardObject>(RewardType::Coins, 1)), std::invalid_argument);
}

TEST_F(RewardsTest, ADailyBonusDayIsPricedAndPaidInOnePass) {
    // With the fixture's economy this day is worth 6 x 2 x 12 = 144 coins, 5 x 1 x 12 = 60
    // knowledge points and 2 x 1 x 60 = 120 research points. The result has one entry for each
    // authored one, in the same order.
    const auto paid = dailyBonus.IssueReward(
        {Entry(RewardType::Gems, 3), Entry(RewardType::Coins, 2), Entry(RewardType::KnowledgePoints, 1),
         Entry(RewardType::ResearchPoints, 1), Entry(RewardType::AutoTradeBooster, 45),
         Entry(static_cast<RewardType>(99), 4, "odd")});
    ASSERT_EQ(paid.size(), 6u);
    ExpectWhole(paid[0], RewardType::Gems, 3);
    EXPECT_DOUBLE_EQ(Big(paid[1]), 6 * 2 * 12);
    EXPECT_DOUBLE_EQ(Big(paid[2]), 5 * 12);
    EXPECT_DOUBLE_EQ(Big(paid[3]), 2 * 60);
    ExpectWhole(paid[4], RewardType::AutoTradeBooster, 45);
    // An unknown type keeps its place and icon but becomes Null with no count, so paying the list
    // again passes over it.
    ExpectWhole(paid[5], RewardType::Null, -1, "odd");

    EXPECT_EQ(currency.Gems().Value(), 13);
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 144);
    EXPECT_DOUBLE_EQ(currency.KnowledgePoints().Value().ToDouble(), 60);
    EXPECT_DOUBLE_EQ(economy.researches.GetItem(3)->CurrentPoints().ToDouble(), 2 * 60);
    EXPECT_EQ(boosters.GetItem(BoosterType::AutoTrade).EndTime(), clock.Now() + 45min);

    // Paying the same day again after an ad gives the same amounts, not re-priced ones.
    economy.factories.GetItem(2)->Upgrade(3);
    accrual.AccrueRewards(paid);
    // Gems go from 13 to 16 and coins from 144 to 288. New pricing after the upgrade would have
    // added more than 144 coins.
    EXPECT_EQ(currency.Gems().Value(), 16);
    EXPECT_DOUBLE_EQ(currency.Coins().Value().ToDouble(), 288);
}

TEST_F(RewardsTest, AnEmptyDayPaysNothing) {
    int changes = 0;
    auto sub = currency.Gems().ValueChanged.Subscribe([&](int) { ++changes; });
    EXPECT_TRUE(dailyBonus.IssueReward({}).empty());
    // Counting change events also catches a credit that announces a change without altering the
    // total.
    EXPECT_EQ(changes, 0);
}

TEST(RewardTypeTest, BoosterTypesAreTheRewardTypeMinusFifty) {
    struct Case {
        int rewardType;
        BoosterType expected;
    };
    // Only 51 to 54 give a booster. 50 gives 0, 55 gives 5, and 2 and 0 give negative numbers; all
    // of these must come back as Null instead of being cast to a BoosterType that does not exist.
    for (const Case& c :
         {Case{50, BoosterType::Null}, Case{51, BoosterType::Coin}, Case{52, BoosterType::Research},
          Case{53, BoosterType::AutoTrade}, Case{54, BoosterType::Knowledge}, Case{55, BoosterType::Null},
          Case{2, BoosterType::Null}, Case{0, BoosterType::Null}}) {
        SCOPED_TRACE(c.rewardType);
        EXPECT_EQ(DailyBonusRewardCalculator::GetBoosterType(static_cast<RewardType>(c.rewardType)),
                  c.expected);
    }
}

TEST(RewardTypeTest, ACountReadsAsItsWholeNumberItsBigNumberOrNothing) {
    EXPECT_EQ(RewardCountText(RewardObject(30)), "30");
    // The expected text comes from ToString itself, so the test does not depend on how 1500 is
    // written.
    EXPECT_EQ(RewardCountText(RewardObject(ScientificNotation(1500))), ScientificNotation(1500).ToString());
    EXPECT_EQ(RewardCountText(RewardObject()), "");
}

}  // namespace
}  // namespace Game
