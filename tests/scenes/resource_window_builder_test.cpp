// The resource window as a player uses it: every press goes through the host's pointer input
// at the button's rectangle.

#include <gtest/gtest.h>

#include <vector>

#include "app/game_info.h"
#include "automation/auto_building.h"
#include "automation/auto_trade_resource.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "production/consumption_resource.h"
#include "research/knowledge_resource.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/buy_block.h"
#include "screens/resource_window/craft_resource_window.h"
#include "ui/multiplier.h"

namespace Game::Testing {
namespace {

// Gives each test its own loaded world and opens the window through the WindowCreator, so no test
// depends on the map or the bar. Buttons are pressed with a ScreenFinger, which refuses what a
// player could not reach.
class ResourceWindowScreenTest : public ::testing::Test {
protected:
    // The pointers lead into the scene loaded here, so a test that loads a scene again would have
    // to fetch them anew.
    void SetUp() override {
        world.Load();
        info = &world.Scene().Info();
        wood = info->Factories().GetItem(1);
    }
    // Sets the balance exactly by spending all of it and adding the value. A failed ASSERT in a
    // helper leaves only the helper; the test body goes on.
    void SetCoins(ScientificNotation value) {
        auto& coins = info->Currency().Coins();
        ASSERT_TRUE(coins.TrySpend(coins.Value()));
        coins.Add(value);
    }
    // Waits for the opening movement to end. Until then a panel covers the buttons and Press would
    // fail.
    void Open(FactoryResource& factory) {
        ASSERT_TRUE(world.Scene().WindowCreator().OpenWindow(factory));
        world.Settle();
    }
    engine::GameObject* Window() const { return &world.Screens().resourceWindow->GameObject(); }
    // Walks down one name at a time, because names such as "Scale" occur in more than one section.
    // For "Merchant/Scale" the first round takes characters 0 to 7 and finds Merchant, the second
    // starts at 9 and finds Scale inside it, and then from is 15, past the length of 14, and the
    // loop ends.
    std::string Text(const std::string& name) const {
        // "Merchant/Scale": a path of names inside the window.
        engine::GameObject* object = Window();
        std::size_t from = 0;
        while (object != nullptr && from <= name.size()) {
            // With no slash left, find returns npos, and min turns it into the end of the name so
            // that the last part is taken whole.
            const std::size_t slash = std::min(name.find('/', from), name.size());
            object = world.Find(name.substr(from, slash - from), object);
            from = slash + 1;
        }
        // A missing object is recorded without stopping the test, and the placeholder returned
        // below makes the caller's comparison fail too instead of reading through null.
        EXPECT_NE(object, nullptr) << name;
        auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<no text>");
    }
    // For cells that keep their number in a child called "Value". Nothing is checked for null
    // here, so the cell has to exist in the window.
    std::string Value(const std::string& cell) const {
        return world.Find("Value", world.Find(cell, Window()))->GetComponent<engine::Text>()->GetText();
    }
    // A press through the pointer path; fails the test when a finger could not press it.
    void Press(const std::string& name) {
        // The reason for a refused press is read from Faults only when the assertion fails, as
        // googletest does not evaluate the message otherwise.
        Scenes::ScreenFinger finger(world.Screens(), world.host);
        ASSERT_TRUE(finger.Press(name, Window())) << finger.Faults().back();
        while (!world.host.Idle()) world.Frames(1);
        // The queued input has been used up by now; this lets whatever the press set moving come
        // to rest before the next step.
        world.Settle();
    }
    // Asks whether a finger could press the button without pressing it, so a test can tell a
    // disabled button from a covered one.
    Scenes::Reach Reach(const std::string& name) {
        return Scenes::ScreenFinger(world.Screens(), world.host).CanPress(world.Find(name, Window()));
    }

    ScreensWorld world;
    GameInfo* info = nullptr;
    FactoryResource* wood = nullptr;
};

TEST_F(ResourceWindowScreenTest, BuyingTheFirstLevelThroughTheScreenSpendsItsPriceAndUpdatesTheSections) {
    // Exactly the price of one level, so the balance must be zero after the purchase and the
    // button must go off.
    SetCoins(wood->PriceUpgrade().Value());
    Open(*wood);
    // Kept before the press, since the purchase moves PriceUpgrade on to the following level.
    const ScientificNotation price = wood->PriceUpgrade().Value();
    EXPECT_EQ(Text("UpgradeButton/Label"), price.ToString());
    Press("UpgradeButton");
    EXPECT_EQ(wood->Level(), 1);
    EXPECT_TRUE(info->Currency().Coins().Value().IsZero());
    EXPECT_EQ(Text("Level"), "Level 1");
    EXPECT_EQ(Value("Made"), std::to_string(wood->CountProduction()));
    // Nothing left to pay with: the button is off and a finger cannot press it.
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Disabled);
}

TEST_F(ResourceWindowScreenTest, ADoubleTapCannotBuyTwiceWithCoinsForOnce) {
    SetCoins(wood->PriceUpgrade().Value());
    Open(*wood);
    const engine::Rect rect = world.Find("UpgradeButton", Window())->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // Both taps are queued before any frame runs. Press would not do here: it waits for the window
    // to settle, which would separate the two.
    world.host.QueueTap(centre);
    world.host.QueueTap(centre);
    while (!world.host.Idle()) world.Frames(1);
    EXPECT_EQ(wood->Level(), 1);
}

TEST_F(ResourceWindowScreenTest, TheMultiplierPricesTenLevelsAndRechecksTheCoins) {
    wood->Upgrade(1);
    // Pays for exactly five levels, so the same coins leave the button on at ×1 and ×5 and turn it
    // off at ×10.
    SetCoins(wood->PriceUpgrade().GetPriceForLevel(5));
    Open(*wood);
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Ok);
    Press("MultiplierButton");
    EXPECT_EQ(Text("MultiplierButton/Label"), "×5");
    EXPECT_EQ(Text("UpgradeButton/Label"), wood->PriceUpgrade().GetPriceForLevel(5).ToString());
    Press("MultiplierButton");
    EXPECT_EQ(Text("MultiplierButton/Label"), "×10");
    EXPECT_EQ(Text("UpgradeButton/Label"), wood->PriceUpgrade().GetPriceForLevel(10).ToString());
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Disabled);
    // Nothing comes in by itself without a merchant: no waiting time to promise.
    EXPECT_EQ(Text("WaitTime"), "");
    info->AutoTrade().GetItem(1)->Upgrade();
    // One coin changes the balance, so the line is worked out again with a merchant present, while
    // ten levels stay out of reach.
    info->Currency().Coins().Add(ScientificNotation(1.0));
    EXPECT_FALSE(Text("WaitTime").empty()) << "an unaffordable upgrade says how long until it is not";
}

// Max, the last step of the cycle: as many levels as the coins pay, the resulting level and the
// total on the button; what is left short of the next level is kept.
TEST_F(ResourceWindowScreenTest, MaxBuysAsManyLevelsAsTheCoinsPay) {
    wood->Upgrade(1);
    const ScientificNotation seven = wood->PriceUpgrade().GetPriceForLevel(7);
    // One coin less than the eighth level costs. If seven levels cost 700 and eight cost 820, this
    // is 119, and the 819 in hand buy seven.
    const ScientificNotation left = wood->PriceUpgrade().GetPriceForLevel(8) - seven - ScientificNotation(1.0);
    SetCoins(seven + left);
    Open(*wood);
    auto* multiplier = world.Find("MultiplierButton", Window())->GetComponent<QuelLibrary::UI::Multiplier>();
    while (!multiplier->IsMax()) Press("MultiplierButton");
    EXPECT_EQ(Text("MultiplierButton/Label"), "Max");
    // Starting from level 1, seven levels lead to level 8.
    EXPECT_EQ(Text("UpgradeButton/Label"), "→ Lv 8 · " + seven.ToString());
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Ok);
    Press("UpgradeButton");
    EXPECT_EQ(wood->Level(), 8);
    // Compared as displayed text, so tiny rounding differences from the subtraction do not matter.
    EXPECT_EQ(info->Currency().Coins().Value().ToString(), left.ToString());
    // Short of one more: the next level's price to save up for, and the button off.
    EXPECT_EQ(Text("UpgradeButton/Label"), "→ Lv 9 · " + wood->PriceUpgrade().Value().ToString());
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Disabled);
    // The count follows the coins as they come in.
    info->Currency().Coins().Add(wood->PriceUpgrade().GetPriceForLevel(3));
    // The coins kept from before are one short of the step from 8 to 9, so they do not stretch to
    // a fourth level at a price no lower than that: 8 + 3 = 11.
    EXPECT_EQ(Text("UpgradeButton/Label"), "→ Lv 11 · " + wood->PriceUpgrade().GetPriceForLevel(3).ToString());
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Ok);
    // And the cycle goes round to x1 after Max.
    Press("MultiplierButton");
    EXPECT_EQ(Text("MultiplierButton/Label"), "×1");
    EXPECT_EQ(Text("UpgradeButton/Label"), wood->PriceUpgrade().Value().ToString());
}

// Near the level cap a bulk count buys the levels that remain and says how many; at the cap
// the button names it and cannot be pressed.
TEST_F(ResourceWindowScreenTest, AtTheLevelCapTheButtonReadsMaxLevelAndIsOff) {
    const int cap = FactoryResource::MaxSavedLevel;
    // Leaves three levels below the cap, so a count of five has to be cut down to three.
    wood->Upgrade(cap - 3);
    const ScientificNotation three = wood->PriceUpgrade().GetPriceForLevel(3);
    // Far more than three levels cost, so it is the cap and not the coins that limits the
    // purchase.
    SetCoins(three * 10.0);
    Open(*wood);
    Press("MultiplierButton");
    ASSERT_EQ(Text("MultiplierButton/Label"), "×5");
    EXPECT_EQ(Text("UpgradeButton/Label"), "→ Lv " + std::to_string(cap) + " · " + three.ToString());
    // The line that otherwise shows the waiting time carries the number of remaining levels here.
    EXPECT_EQ(Text("WaitTime"), "Levels left: 3");
    Press("UpgradeButton");
    EXPECT_EQ(wood->Level(), cap);
    // Only the three levels bought are charged, not the five selected: nine of the ten parts
    // remain.
    EXPECT_EQ(info->Currency().Coins().Value().ToString(), (three * 10.0 - three).ToString());
    EXPECT_EQ(Text("UpgradeButton/Label"), "Max level");
    EXPECT_EQ(Text("WaitTime"), "");
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Disabled);
    EXPECT_FALSE(world.Find("CurrencyIcon", world.Find("UpgradeButton", Window()))->ActiveSelf());
    // Whatever the count, including Max, and however many coins.
    for (int step = 0; step < 6; ++step) {
        Press("MultiplierButton");
        EXPECT_EQ(Text("UpgradeButton/Label"), "Max level") << Text("MultiplierButton/Label");
        EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Disabled);
    }
    // The same window object now shows another factory, so the icon hidden at the cap has to be
    // switched on again; otherwise it would stay hidden for each factory opened later.
    world.Scene().WindowCreator().OpenWindow(*info->Factories().GetItem(2));
    world.Settle();
    EXPECT_TRUE(world.Find("CurrencyIcon", world.Find("UpgradeButton", Window()))->ActiveSelf());
}

TEST_F(ResourceWindowScreenTest, TheSellButtonSellsTheWholeStockAtTheSellPrice) {
    wood->Upgrade(1);
    wood->Resource().Add(7);
    Open(*wood);
    EXPECT_EQ(Value("InStock"), "7");
    const ScientificNotation expected = ScientificNotation(7.0) * wood->SellPrice().Value();
    EXPECT_EQ(Value("Total"), expected.ToString());
    // The starting coins are not cleared in this test, so the sale is checked as a gain on top of
    // them.
    const ScientificNotation before = info->Currency().Coins().Value();
    std::vector<int> soldUnits;
    // Held through both presses, so a sale reported by the second one, on an empty stock, would
    // add another element to the list.
    Subscription sold = wood->Sold.Subscribe([&](const Sale& sale) { soldUnits.push_back(sale.Units); });
    Press("SellButton");
    EXPECT_EQ(wood->Resource().Value(), 0);
    EXPECT_EQ(info->Currency().Coins().Value().ToString(), (before + expected).ToString());
    EXPECT_EQ(Value("InStock"), "0");
    // An empty warehouse sells nothing.
    Press("SellButton");
    EXPECT_EQ(info->Currency().Coins().Value().ToString(), (before + expected).ToString());
    // The button sells through the factory's one sale operation, once.
    EXPECT_EQ(soldUnits, std::vector<int>{7});
}

TEST_F(ResourceWindowScreenTest, ADeficitIsShownInRed) {
    wood->Upgrade(1);
    AutoTradeResource& merchants = *info->AutoTrade().GetItem(1);
    // Two more merchants than units produced. With a production of 1 that makes 3 merchants, and 1
    // - 3 gives the surplus of -2.
    for (int i = 0; i < wood->CountProduction() + 2; ++i) merchants.Upgrade();
    while (merchants.ActiveMerchants() < merchants.Level()) merchants.AddActiveMerchants();
    Open(*wood);
    EXPECT_EQ(Value("Surplus"), "<color=#D2050B>-2</color>");
    // Each merchant taken off duty raises the surplus by one while the window is open: two of them
    // bring -2 to 0, and the colour tag goes away with the deficit.
    merchants.SubActiveMerchants();
    merchants.SubActiveMerchants();
    EXPECT_EQ(Value("Surplus"), "0");
}

TEST_F(ResourceWindowScreenTest, TheRecipeListsEachIngredientWithItsCountAtTheLevel) {
    // The first resource whose recipe has ingredients.
    FactoryResource* crafted = nullptr;
    // The loop runs through all factories, and the null check is what keeps the first match from
    // being overwritten by later ones.
    for (FactoryResource& factory : info->Factories())
        if (factory.Recipe().Count() > 0 && crafted == nullptr) crafted = &factory;
    ASSERT_NE(crafted, nullptr);
    crafted->Upgrade(3);
    Open(*crafted);
    engine::GameObject* recipe = world.Find("Recipe", Window());
    ASSERT_EQ(recipe->ChildCount(), crafted->Recipe().Count());
    std::size_t i = 0;
    for (const auto& line : crafted->Recipe()) {
        // The second child of a row is its count, which is the recipe's count times the level: 2
        // per level reads ×6 at level 3.
        EXPECT_EQ(recipe->Child(i).Child(1).GetComponent<engine::Text>()->GetText(), "×" + std::to_string(3 * line.Count()));
        ++i;
    }
    // Raised with the window open, so the rows already shown must follow: the same ingredient goes
    // from ×6 to ×8.
    crafted->Upgrade(1);
    EXPECT_EQ(recipe->Child(0).Child(1).GetComponent<engine::Text>()->GetText(),
              "×" + std::to_string(4 * crafted->Recipe().begin()->Count()));
    EXPECT_TRUE(world.Find("RecipeCaption", Window())->ActiveSelf());
}

TEST_F(ResourceWindowScreenTest, AFactoryThatNeedsNothingShowsNoEmptyNeedsLine) {
    Open(*wood);
    EXPECT_EQ(world.Find("Recipe", Window())->ChildCount(), 0u);
    // The caption itself has to be switched off, as an empty list alone would leave its heading
    // standing.
    EXPECT_FALSE(world.Find("RecipeCaption", Window())->ActiveSelf());
}

TEST_F(ResourceWindowScreenTest, MerchantsAndAutoBuildingAreBoughtAndSetThroughTheirButtons) {
    wood->Upgrade(1);
    AutoTradeResource& merchants = *info->AutoTrade().GetItem(1);
    AutoBuilding& building = *info->AutoBuilding().GetItem(1);
    // A hundred times each first price leaves room for prices that rise with each purchase, so
    // coins do not decide this test.
    info->Currency().Coins().Add(merchants.UpgradePrice() * 100.0 + building.UpgradePrice() * 100.0);
    Open(*wood);
    // The tab comes first because Press fails on a button that a finger cannot reach.
    Press("AutomationTab");
    Press("MerchantBuyButton");
    Press("MerchantBuyButton");
    Press("MerchantBuyButton");
    EXPECT_EQ(merchants.Level(), 3);
    while (merchants.ActiveMerchants() > 2) Press("MerchantSubButton");
    EXPECT_EQ(Text("Merchant/Bought"), "3");
    EXPECT_EQ(Text("Merchant/Active"), "2");
    EXPECT_EQ(Text("Merchant/Scale"), "2/3");
    Press("MerchantBuyButton");
    EXPECT_EQ(Text("Merchant/Bought"), "4");
    // Accepts both outcomes, depending on whether the newly bought merchant starts active, but the
    // total must be 4 in either.
    EXPECT_EQ(Text("Merchant/Scale"), merchants.ActiveMerchants() == 3 ? "3/4" : "2/4");

    Press("AutoBuildingBuyButton");
    Press("AutoBuildingBuyButton");
    EXPECT_EQ(building.Level(), 2);
    Press("AutoBuildingSubButton");
    // The scale must show the target level the model holds over the two levels bought; the press
    // on Add then brings the target back to 2.
    EXPECT_EQ(Text("AutoBuilding/Scale"), std::to_string(building.TargetLevel()) + "/2");
    Press("AutoBuildingAddButton");
    EXPECT_EQ(building.TargetLevel(), 2);
}

TEST_F(ResourceWindowScreenTest, KnowledgeAndBonusLevelsAreBoughtWithKnowledgePoints) {
    wood->Upgrade(1);
    KnowledgeResource& knowledge = *info->Knowledges().GetItem(1);
    // Both prices are read before anything is bought, since the first purchase may change what the
    // next level costs.
    info->Currency().KnowledgePoints().Add(knowledge.Price().Value() + knowledge.KnowledgeResourceLevel().Price().Value());
    Open(*wood);
    Press("KnowledgeTab");
    const int level = knowledge.Level();
    Press("KnowledgeBuyButton");
    EXPECT_EQ(knowledge.Level(), level + 1);
    EXPECT_EQ(Text("Knowledge/Level"), std::to_string(level + 1));
    Press("BonusBuyButton");
    EXPECT_EQ(knowledge.KnowledgeResourceLevel().Level(), 1);
    // The multiplier includes the base of 1, so only the part above it is shown: 1.25 would read
    // +25%.
    EXPECT_EQ(Text("Bonus/DetailB/Value"), "+" + UI::FormatPercent(knowledge.KnowledgeResourceLevel().ProfitMultiplier().Value() - 1.0));
    EXPECT_EQ(Text("Points/Value"), info->Currency().KnowledgePoints().Value().ToString());
}

TEST(FormatPercentTest, WritesTheValueTimesAHundredRounded) {
    // In binary floating point 1.0 - 0.9 falls slightly below 0.1, so cutting off the decimals
    // would give 9%. The last two cases fix the rounding: 0.25 goes down to 0 and 0.5 goes up to
    // 1.
    EXPECT_EQ(UI::FormatPercent(1.0 - 0.9), "10%");
    EXPECT_EQ(UI::FormatPercent(1.25 - 1.0), "25%");
    EXPECT_EQ(UI::FormatPercent(1.0 - 1.0), "0%");
    EXPECT_EQ(UI::FormatPercent(0.0025), "0%");
    EXPECT_EQ(UI::FormatPercent(0.005), "1%");
}

TEST_F(ResourceWindowScreenTest, ATapWhileTheWindowMovesIsSwallowedByTheBlockPanel) {
    SetCoins(wood->PriceUpgrade().Value());
    // Calls the creator directly, because Open would wait until the movement is over.
    ASSERT_TRUE(world.Scene().WindowCreator().OpenWindow(*wood));
    world.Frames(2);  // the pop is under way
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Covered);
    const engine::Rect rect = world.Find("UpgradeButton", Window())->GetComponent<engine::RectTransform>()->ScreenRect();
    // Goes straight to the host, past the check in Press that would refuse a covered button. The
    // coins for a level are there, so an unchanged level means the tap never reached the button.
    world.host.QueueTap({rect.x + rect.width / 2, rect.y + rect.height / 2});
    world.Frames(2);
    EXPECT_EQ(wood->Level(), 0);
    world.Settle();
    EXPECT_EQ(Reach("UpgradeButton"), Scenes::Reach::Ok);
}

TEST_F(ResourceWindowScreenTest, ShowingAndHidingTheWindowKeepsOneSubscriptionPerEvent) {
    wood->Upgrade(1);
    // Opening and closing repeatedly gives each section the chance to pile up or lose handlers
    // before the last opening.
    for (int i = 0; i < 3; ++i) {
        Open(*wood);
        Press("CloseButton");
    }
    Open(*wood);
    // One handler per shown section: a level change redraws once and leaves the texts right.
    wood->Upgrade(1);
    // Read with no frame in between, so the text must have been redrawn by the level change
    // itself.
    EXPECT_EQ(Text("Level"), "Level 2");
    Press("CloseButton");
    EXPECT_FALSE(Window()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Game::Testing
