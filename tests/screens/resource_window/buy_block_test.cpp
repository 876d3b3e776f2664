/*
 * Checks the block that shows a price, switches between affordable and not, and buys on a click. A
 * small item with its own price and level event takes the place of a real upgrade. The block is
 * used in the order Awake, Bind, Show, and it follows coins, item and notation from then on.
 * Hiding it stops the updates, and binding it again moves it to another item.
 */
#include "screens/resource_window/buy_block.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/number_notation.h"
#include "engine/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"
#include "ui/switch.h"

namespace {

using Game::ScientificNotation;

// Bought one level at a time; each level costs ten times the last, and level 3 is the cap.
class Item {
public:
    explicit Item(double firstPrice) : _firstPrice(firstPrice) {}
    int Level() const { return _level; }
    bool IsMaxLevel() const { return _level >= 3; }
    // Raises the level first, so a listener that asks for the price gets the new one. There is no
    // cap here: the block has to ask IsMaxLevel before buying.
    void Upgrade() { LevelChanged.Invoke(++_level); }
    ScientificNotation Price() const {
        // With a first price of 100 the levels cost 100, 1000 and 10000.
        double price = _firstPrice;
        for (int i = 0; i < _level; ++i) price *= 10.0;
        return ScientificNotation(price);
    }
    Game::Event<int> LevelChanged;

private:
    double _firstPrice;
    int _level = 0;
};

class BuyBlockTest : public ::testing::Test {
protected:
    BuyBlockTest() {
        engine::GameObject& row = app.CreateObject("Row");
        price = row.CreateChild("Price").AddComponent<engine::Text>();
        affordable = row.AddComponent<QuelLibrary::UI::Switch>();
        button = row.CreateChild("BuyButton").AddComponent<engine::Button>();
    }

    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    engine::Text* price = nullptr;
    QuelLibrary::UI::Switch* affordable = nullptr;
    engine::Button* button = nullptr;
    // Starts below the first price of 100, so the first click in the purchase test falls short.
    Game::ScnCurrency coins{ScientificNotation(50.0)};
};

TEST_F(BuyBlockTest, ThePriceAndTheSwitchFollowTheCoinsAndThePurchaseOnlyWhileShown) {
    Game::UI::BuyBlock shownBlock{Game::UI::BuyFields{price, affordable, button}};
    shownBlock.Awake(*affordable, "Row");
    Item item(100.0);
    shownBlock.Bind(
        coins, item, [&item] { return item.Price(); }, item.LevelChanged);
    shownBlock.Show();
    EXPECT_EQ(price->GetText(), "100");
    EXPECT_FALSE(affordable->IsOn());

    // Click reports true although nothing is bought, so the level is what proves the refusal.
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(item.Level(), 0) << "a shortfall buys nothing";
    coins.Add(ScientificNotation(60.0));
    EXPECT_TRUE(affordable->IsOn());

    ASSERT_TRUE(button->Click());
    EXPECT_EQ(item.Level(), 1);
    // 50 + 60 - 100 leaves 10 coins.
    EXPECT_NEAR(coins.Value().ToDouble(), 10.0, 1e-6);
    EXPECT_EQ(price->GetText(), ScientificNotation(1000.0).ToString());
    EXPECT_FALSE(affordable->IsOn()) << "the new price is checked, not the old one";

    item.Upgrade();  // bought elsewhere: the price moves on
    EXPECT_EQ(price->GetText(), ScientificNotation(10000.0).ToString());

    shownBlock.Hide();
    coins.Add(ScientificNotation(1e6));
    EXPECT_FALSE(affordable->IsOn()) << "a hidden block follows nothing";
    // Nothing changes between the last check and this call, so Show itself must compare the coins
    // with the price.
    shownBlock.Show();
    EXPECT_TRUE(affordable->IsOn());
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(item.Level(), 3);
    // About 990010 coins remain and the next price would be 100000, so only the cap can stop this
    // purchase.
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(item.Level(), 3) << "the cap stops the purchase";
    EXPECT_NEAR(coins.Value().ToDouble(), 1e6 + 10.0 - 10000.0, 1e-6);
}

TEST_F(BuyBlockTest, ANotationChangeRewritesThePriceAndARebindLeavesTheOldItem) {
    Game::UI::BuyBlock shownBlock{Game::UI::BuyFields{price, affordable, button}};
    shownBlock.Awake(*affordable, "Row");
    // Kept for the last line of the test, because the notation is shared beyond this fixture.
    const Game::NumberNotation before = Game::CurrentNumberNotation();
    Item first(1.5e9);
    Item second(2.5e9);
    shownBlock.Bind(
        coins, first, [&first] { return first.Price(); }, first.LevelChanged);
    shownBlock.Show();
    Game::SetNumberNotation(Game::NumberNotation::Scientific);
    EXPECT_EQ(price->GetText(), Game::FormatInNotation(first.Price(), Game::NumberNotation::Scientific));
    Game::SetNumberNotation(Game::NumberNotation::Game);
    EXPECT_EQ(price->GetText(), Game::FormatInNotation(first.Price(), Game::NumberNotation::Game));

    shownBlock.Bind(
        coins, second, [&second] { return second.Price(); }, second.LevelChanged);
    shownBlock.Show();
    EXPECT_EQ(price->GetText(), second.Price().ToString());
    // The old item still sends its level event, which must no longer reach the price text.
    first.Upgrade();
    EXPECT_EQ(price->GetText(), second.Price().ToString());
    Game::SetNumberNotation(before);
}

TEST_F(BuyBlockTest, AMissingWidgetIsASceneError) {
    // The switch is the missing widget. Awake must refuse it before anything is bound or shown.
    Game::UI::BuyBlock missing{Game::UI::BuyFields{price, nullptr, button}};
    EXPECT_THROW(missing.Awake(*affordable, "Row"), std::invalid_argument);
}

}  // namespace
