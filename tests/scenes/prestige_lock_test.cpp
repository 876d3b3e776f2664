#include <gtest/gtest.h>

#include <string>

#include "app/game_info.h"
#include "core/state_tutorial.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "scenes/screens_world.h"

namespace Game {
namespace {

using Testing::ScreensWorld;

// A run that began at a multiplier of 10 earns the full prestige only after six factories, so
// the prestige window keeps its conversions closed until three are open.
TEST(PrestigeLockTest, TheConversionsOpenOnceTheRunHasOpenedEnoughFactories) {
    ScreensWorld world;
    world.Load();
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Scene().Info().UpgradePrestige(10.0);
    world.Restart();
    world.CloseOpenWindows();

    world.Tap(*world.Find("PrestigeButton"));
    engine::GameObject& window = *world.Find("PrestigeWindow");
    ASSERT_TRUE(window.ActiveInHierarchy());
    engine::GameObject& start = *world.Find("PrestigeStartButton", &window);
    engine::GameObject& receive = *world.Find("PrestigeReceiveButton", &window);
    EXPECT_TRUE(world.Find("ClosedPanel", &window)->ActiveInHierarchy());
    EXPECT_FALSE(start.ActiveInHierarchy());
    EXPECT_FALSE(receive.ActiveInHierarchy());
    EXPECT_FALSE(world.Find("PrestigeGemsButton", &window)->ActiveInHierarchy());
    const engine::Text& opened = *world.Find("OpenedFactories", &window)->GetComponent<engine::Text>();
    EXPECT_EQ(opened.GetText(), "Factories opened: 0/3");

    // A tap where the button would be converts nothing.
    world.Tap(start);
    EXPECT_FALSE(world.Find("LoadingWindow")->ActiveInHierarchy());

    FactoryResourceCollection& factories = world.Scene().Info().Factories();
    for (int id = 1; id <= 3; ++id) factories.GetItem(id)->Upgrade(1);
    EXPECT_EQ(opened.GetText(), "Factories opened: 3/3");
    EXPECT_FALSE(world.Find("ClosedPanel", &window)->ActiveInHierarchy());
    EXPECT_TRUE(start.ActiveInHierarchy());

    // Nothing comes up over the window (the rate prompt of a prestiged game was asked at the
    // start, and is never asked over a window).
    world.Settle();
    EXPECT_FALSE(world.Find("RateGameWindow")->ActiveSelf());

    // Now the restart is asked, and confirmed: 10 x (1 + 3 x 0.002), the three openings at
    // the low gain.
    world.Tap(start);
    EXPECT_TRUE(world.Find("PrestigeGemsButton", &window)->ActiveInHierarchy());
    world.Tap(receive);
    world.app->ApplyPending();  // the reload the conversion asked for
    EXPECT_NEAR(world.Scene().Info().Prestige().Value(), 10.0 * (1 + 3 * 0.002), 1e-9);
}

// The fivefold conversion is priced in gems: it reads as unaffordable while they are short,
// and turns as the gems change with the window open.
TEST(PrestigeConfirmTest, TheGemConversionLooksUnaffordableUntilTheGemsPayForIt) {
    ScreensWorld world;
    world.Load();
    GameInfo& before = world.Scene().Info();
    before.StateTutorial().OnPassed();
    before.Factories().GetItem(1)->Upgrade(5);
    before.SaveData();
    world.Restart();
    world.CloseOpenWindows();
    auto& gems = world.Scene().Info().Currency().Gems();
    const int price = 50;  // content/Scenes/RewardWindows.json
    if (gems.Value() > price - 1) ASSERT_TRUE(gems.TrySpend(gems.Value() - (price - 1)));
    else gems.Add(price - 1 - gems.Value());
    world.Tap(*world.Find("PrestigeButton"));
    engine::GameObject& window = *world.Find("PrestigeWindow");
    world.Tap(*world.Find("PrestigeStartButton", &window));
    engine::GameObject& fivefold = *world.Find("PrestigeGemsButton", &window);
    ASSERT_TRUE(fivefold.ActiveInHierarchy());
    EXPECT_FALSE(fivefold.GetComponent<engine::Button>()->Interactable());
    const engine::GameObject* grey = world.Find("Off", &fivefold);
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->ActiveSelf()) << "the grey face shows";

    gems.Add(1);
    EXPECT_TRUE(fivefold.GetComponent<engine::Button>()->Interactable());
    EXPECT_FALSE(grey->ActiveSelf());
}

// Restarting takes every factory back to level 0: the window says what starts over and what
// is kept, its start button only asks, and the conversions wait behind that question beside a
// way back. A double tap on the start button lands on the way back.
TEST(PrestigeConfirmTest, ARestartIsAskedTwiceAndEachAnswerCanBeTakenBack) {
    ScreensWorld world;
    world.Load();
    GameInfo& before = world.Scene().Info();
    before.StateTutorial().OnPassed();
    before.Factories().GetItem(1)->Upgrade(5);
    before.Factories().GetItem(2)->Upgrade(2);
    before.SaveData();
    world.Restart();
    world.CloseOpenWindows();
    GameInfo& info = world.Scene().Info();
    world.Tap(*world.Find("PrestigeButton"));
    engine::GameObject& window = *world.Find("PrestigeWindow");
    ASSERT_TRUE(window.ActiveInHierarchy());
    auto text = [&](const std::string& block, const std::string& name) {
        return world.Find(name, world.Find(block, &window))->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("ResetList", "List"), "Coins, stocks, factory levels and research progress");
    EXPECT_EQ(text("KeptList", "List"), "Gems, knowledge, automation, boosters and the research level");
    EXPECT_EQ(text("NewPrestige", "Value"), "1.20");
    engine::GameObject& confirm = *world.Find("ConfirmPanel", &window);
    EXPECT_FALSE(confirm.ActiveInHierarchy());

    // A double tap on the start button: the first asks, the second goes back.
    engine::GameObject& start = *world.Find("PrestigeStartButton", &window);
    const engine::Rect rect = start.GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    world.host.QueueTap(centre);
    world.host.QueueTap(centre);
    while (!world.host.Idle()) world.Frames(1);
    world.Settle();
    EXPECT_FALSE(confirm.ActiveInHierarchy());
    EXPECT_FALSE(world.Find("LoadingWindow")->ActiveInHierarchy());

    world.Tap(start);
    ASSERT_TRUE(confirm.ActiveInHierarchy());
    EXPECT_EQ(text("ConfirmPanel", "ReceivePrestige"), "1.20");
    EXPECT_EQ(text("ConfirmPanel", "DoublePrestige"), "1.40");
    EXPECT_EQ(text("ConfirmPanel", "FivefoldPrestige"), "2.00");
    world.Tap(*world.Find("PrestigeBackButton", &window));
    EXPECT_FALSE(confirm.ActiveInHierarchy());
    // Closed and opened again, the window starts at the first question.
    world.Tap(start);
    world.Tap(*world.Find("CloseButton", &window));
    world.Tap(*world.Find("PrestigeButton"));
    EXPECT_FALSE(confirm.ActiveInHierarchy());
    EXPECT_EQ(info.Factories().GetItem(1)->Level(), 5);
    EXPECT_DOUBLE_EQ(info.Prestige().Value(), 1.0);

    world.Tap(start);
    world.Tap(*world.Find("PrestigeReceiveButton", &window));
    world.app->ApplyPending();
    EXPECT_NEAR(world.Scene().Info().Prestige().Value(), 1.2, 1e-9);
    EXPECT_EQ(world.Scene().Info().Factories().GetItem(1)->Level(), 0);
}

}  // namespace
}  // namespace Game
