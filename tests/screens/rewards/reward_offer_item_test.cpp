/*
 * Checks the line of text a reward item shows for a point reward, a booster reward and an unknown
 * reward type. The fixture supplies the English names and an item with an icon and a text; each
 * test passes one reward to Init and reads the text back.
 */
#include "screens/rewards/reward_offer_item.h"

#include "core/number_notation.h"
#include "localization/live/localization.h"
#include "localization/live/minutes_converter.h"
#include "screens/rewards/rewards_fixture.h"
#include "support/number_notation_guard.h"

namespace Game::Testing {
namespace {

using QuelLibrary::LocalizationSpace::Localization;

class RewardOfferItemTest : public RewardsTest {
protected:
    RewardOfferItemTest() {
        // Replaces the English texts set by the base fixture, whose constructor has already run,
        // with the reward names these lines need.
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"coins","Value":"Coins"},{"Key":"reward.coin.booster","Value":"Coin booster"}]})";
        engine::GameObject& line = Object("Line");
        text = TextOn(line, "Text");
        item = line.AddComponent<UI::RewardOfferItem>(ImageOn(line, "Icon"), text);
    }
    engine::Text* text = nullptr;
    UI::RewardOfferItem* item = nullptr;
    // The notation is set by a free function, outside the fixture; the guard resets it so one
    // test's choice does not reach the next.
    NumberNotationGuard guard;
};

TEST_F(RewardOfferItemTest, APointRewardIsItsAmountThenItsName) {
    item->Init(ExtendedRewardData<RewardObject>(
        "coins", RewardData<RewardObject>(RewardType::Coins, ScientificNotation(1500))));
    EXPECT_EQ(text->GetText(), ScientificNotation(1500).ToString() + " Coins ");
    SetNumberNotation(NumberNotation::Scientific);
    // The expected text is computed again under the new notation, and Init is not repeated: the
    // item must redraw itself.
    EXPECT_EQ(text->GetText(), ScientificNotation(1500).ToString() + " Coins ");
}

TEST_F(RewardOfferItemTest, ABoosterRewardIsItsNameThenItsTime) {
    item->Init(ExtendedRewardData<RewardObject>("booster_coins",
                                                RewardData<RewardObject>(RewardType::CoinBooster, 30)));
    // The count of a booster is its length in minutes, so 30 is shown as a time and not as an
    // amount.
    EXPECT_EQ(text->GetText(), "Coin booster " + QuelLibrary::LocalizationSpace::MinutesConverter().GetStringTime(30) + " ");
}

TEST_F(RewardOfferItemTest, AnUnknownTypeIsAnEmptyLine) {
    item->Init(
        ExtendedRewardData<RewardObject>("x", RewardData<RewardObject>(static_cast<RewardType>(77), 3)));
    EXPECT_EQ(text->GetText(), "");
}

}  // namespace
}  // namespace Game::Testing
