// The HUD's auto-building switch and counters, and the compact level block.

#include <gtest/gtest.h>

#include <chrono>

#include "app/game_info.h"
#include "automation/auto_building.h"
#include "automation/auto_building_collection.h"
#include "automation/auto_building_process.h"
#include "automation/auto_trade_collection.h"
#include "automation/auto_trade_resource.h"
#include "boosters/booster_collection.h"
#include "economy/coin_profit_calculator.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "scenes/widgets.h"

namespace Game::Testing {
namespace {

class HudScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load();
        info = &world.Scene().Info();
        world.Settle();
    }
    engine::GameObject& Hud() const { return *world.Screens().hud; }
    std::string Text(const std::string& block, const std::string& name = "Value") const {
        return world.Find(name, world.Find(block, &Hud()))->GetComponent<engine::Text>()->GetText();
    }
    ScreensWorld world;
    GameInfo* info = nullptr;
};

TEST_F(HudScreenTest, TheCountersShowTheWalletAndTheIncomePerMinute) {
    info->Currency().Gems().Add(7);
    EXPECT_EQ(Text("Gems"), std::to_string(info->Currency().Gems().Value()));
    EXPECT_EQ(Text("Coins"), info->Currency().Coins().Value().ToString());
    EXPECT_EQ(Text("KnowledgePoints"), info->Currency().KnowledgePoints().Value().ToString());
}

// The income beside the coins is what comes in by itself: the merchants' sales, with the
// auto-trade booster, of what the consumers leave. With factories built and no merchant at
// work it is zero and asks for merchants.
TEST_F(HudScreenTest, TheIncomeIsWhatTheMerchantsSellAndAsksForThemWhenNoneWorks) {
    using namespace std::chrono_literals;
    auto income = [this] {
        world.Frames(40);  // the display looks again twice a second
        return world.Find("CoinsPerMinute", &Hud())->GetComponent<engine::Text>()->GetText();
    };
    FactoryResource& wood = *info->Factories().GetItem(1);
    AutoTradeResource& merchants = *info->AutoTrade().GetItem(1);
    // Nothing bought yet: no income, although rewards count a floor of a coin a cycle.
    EXPECT_EQ(income(), "+0/min");
    wood.Upgrade(2);  // six a cycle, none of it sold
    EXPECT_EQ(income(), "+0/min · hire merchants");
    merchants.Upgrade();
    merchants.Upgrade();
    ASSERT_EQ(merchants.ActiveMerchants(), 2);
    const ScientificNotation two = ScientificNotation(2.0) * wood.SellPrice().Value() * CyclesPerMinute;
    EXPECT_EQ(income(), "+" + two.ToString() + "/min");
    info->Boosters().GetItem(BoosterType::AutoTrade).Add(1h);
    EXPECT_EQ(income(), "+" + (two * 2.0).ToString() + "/min");
    // Planks at level 2 take all six: the merchants work and find nothing to sell.
    info->Factories().GetItem(3)->Upgrade(2);
    EXPECT_EQ(income(), "+0/min");
    merchants.SubActiveMerchants();
    merchants.SubActiveMerchants();
    EXPECT_EQ(income(), "+0/min · hire merchants");
}

TEST_F(HudScreenTest, TheAutoBuildingSwitchTurnsAutomationOnAndOffAndShowsTheCraneWhenOff) {
    AutoBuildingActivity& activity = info->AutoBuilding().AutoBuildingActivity();
    const bool before = activity.IsActive();
    engine::GameObject& button = *world.Find("AutoBuildingButton", &Hud());
    // Pressed directly: a new game's tutorial may hold the HUD's buttons.
    button.GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(activity.IsActive(), !before);
    if (activity.IsActive()) button.GetComponent<engine::Button>()->OnClick.Invoke();
    EXPECT_FALSE(activity.IsActive());
    EXPECT_EQ(world.Find("Icon", &button)->GetComponent<engine::Image>()->Sprite(), "auto_building");
}

TEST_F(HudScreenTest, TheSwitchShowsTheResourceBeingBuilt) {
    FactoryResource& wood = *info->Factories().GetItem(1);
    ResearchResource& research = *info->Researches().GetItem(1);
    research.Add(research.TargetPoints().Value());
    wood.Upgrade(1);
    // A target far above what the coins buy, so wood stays in the queue being built.
    AutoBuilding& building = *info->AutoBuilding().GetItem(1);
    for (int i = 0; i < 20; ++i) building.Upgrade();
    while (building.TargetLevel() < building.Level()) building.AddTargetLevel();
    info->AutoBuilding().AutoBuildingActivity().SetActive(true);
    info->Currency().Coins().Add(wood.PriceUpgrade().GetPriceForLevel(2));
    for (int i = 0; i < 3; ++i) {
        world.fake.clock.Advance(std::chrono::seconds(4));
        world.Frames(5);
    }
    ASSERT_GT(wood.Level(), 1) << "automation built nothing";
    ASSERT_LT(wood.Level(), building.TargetLevel());
    engine::GameObject& button = *world.Find("AutoBuildingButton", &Hud());
    EXPECT_EQ(world.Find("Icon", &button)->GetComponent<engine::Image>()->Sprite(), "resource_wood");
    info->AutoBuilding().AutoBuildingActivity().SetActive(false);
    EXPECT_EQ(world.Find("Icon", &button)->GetComponent<engine::Image>()->Sprite(), "auto_building");
}

}  // namespace
}  // namespace Game::Testing
