// A new game played for an hour only through the screens, the way a finger plays it: every
// press is a pointer press and release at the button's rectangle, found by its object name,
// and refused (failing the test) when the button is missing, hidden, disabled, unwired,
// covered by another widget or outside the screen. The model is checked after each step.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

#include "app/game_info.h"
#include "app/game_scene.h"
#include "simulation/screen_auto_player.h"
#include "simulation/scene_simulation.h"
#include "automation/auto_building.h"
#include "automation/auto_trade_resource.h"
#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "scenes/game_screens.h"
#include "scenes/screen_finger.h"
#include "screens/resource_window/craft_resource_window.h"
#include "support/content_dir.h"
#include "ui/multiplier.h"

namespace Game::Testing {
namespace {

class ThroughScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("chainworks-through-screens-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Simulation::SimulationOptions options;
        options.Seed = 1;
        options.FrameSeconds = 1.0 / 30.0;
        options.DataPath = folder.string();
        options.ContentPath = ContentDir();
        options.Scene.Autoplay = false;
        options.ThroughScreens = true;
        simulation = std::make_unique<Simulation::SceneSimulation>(options);
    }
    void TearDown() override {
        simulation.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    GameInfo& Info() const { return simulation->Scene().Info(); }
    Scenes::GameScreens& Screens() const { return *simulation->Scene().Screens(); }
    Scenes::ScreenFinger Finger() const { return Scenes::ScreenFinger(Screens(), simulation->Host()); }
    engine::GameObject* Window(const std::string& name) const { return Finger().Find(name, Screens().windows); }
    bool IsOpen(const std::string& name) const { return Window(name) != nullptr && Window(name)->ActiveInHierarchy(); }

    // The finger's events, then time for what they started (a window's pop takes 0.275 s).
    // A window of another feature that came up by itself (the rate prompt after an upgrade, an
    // offer) is closed as a player would close it.
    void Play() {
        while (!simulation->Host().Idle()) simulation->Run(1.0 / 30.0);
        simulation->Run(0.5);
        engine::GameObject& layer = *Screens().windows;
        for (std::size_t i = layer.ChildCount(); i-- > 0;) {
            engine::GameObject& window = layer.Child(i);
            const std::string& name = window.Name();
            if (!window.ActiveInHierarchy() || name == "ResourceWindow" || name == "ResearchWindow" ||
                name == "SettingsWindow" || name == "LanguageWindow")
                continue;
            Scenes::ScreenFinger finger = Finger();
            const bool closed = finger.Press("CloseButton", &window);
            ASSERT_TRUE(closed) << finger.Faults().back();
            while (!simulation->Host().Idle()) simulation->Run(1.0 / 30.0);
            simulation->Run(0.5);
        }
    }
    void Press(const std::string& name, engine::GameObject* root) {
        Scenes::ScreenFinger finger = Finger();
        const bool pressed = finger.Press(name, root);
        ASSERT_TRUE(pressed) << finger.Faults().back();
        Play();
    }
    void PressIn(const std::string& window, const std::string& name) {
        ASSERT_TRUE(IsOpen(window)) << window << " is not open for " << name;
        Press(name, Window(window));
    }
    void Close(const std::string& window) {
        PressIn(window, "CloseButton");
        EXPECT_FALSE(IsOpen(window)) << window;
    }
    // Taps the building (panning the map to it first when needed) until its window opens.
    void OpenFactory(int id) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            Scenes::ScreenFinger finger = Finger();
            const auto step = finger.TapBuilding(id);
            ASSERT_NE(step, Scenes::ScreenFinger::MapStep::Failed) << finger.Faults().back();
            Play();
            UI::CraftResourceWindow* window = Screens().resourceWindow;
            if (step == Scenes::ScreenFinger::MapStep::Tapped) {
                ASSERT_TRUE(IsOpen("ResourceWindow")) << "tapping building " << id << " opened nothing";
                ASSERT_EQ(window->Factory()->Id(), id);
                return;
            }
        }
        FAIL() << "building " << id << " never came into view";
    }
    // Plays on, selling every open factory's stock through its window, until `done` holds.
    void EarnUntil(const std::function<bool()>& done, double limitSeconds) {
        const double end = simulation->Seconds() + limitSeconds;
        while (!done()) {
            ASSERT_LT(simulation->Seconds(), end) << "the game did not get there in time";
            simulation->Run(20.0);
            for (FactoryResource& factory : Info().Factories()) {
                if (factory.Level() == 0 || factory.Resource().Value() == 0) continue;
                OpenFactory(factory.Id());
                const ScientificNotation before = Info().Currency().Coins().Value();
                PressIn("ResourceWindow", "SellButton");
                EXPECT_TRUE(before < Info().Currency().Coins().Value()) << "selling paid nothing";
                Close("ResourceWindow");
            }
        }
    }
    std::string Caption(const std::string& button) const {
        return Finger().Find("Caption", Finger().Find(button, Screens().bottomBar))->GetComponent<engine::Text>()->GetText();
    }

    std::filesystem::path folder;
    std::unique_ptr<Simulation::SceneSimulation> simulation;
};

TEST_F(ThroughScreensTest, AnHourOfANewGamePlayedOnlyThroughTheScreens) {
    GameInfo& info = Info();
    auto& coins = info.Currency().Coins();
    FactoryResource& wood = *info.Factories().GetItem(1);

    // The first factory: researched within a minute, tapped on the map and bought.
    simulation->Run(60.0);
    ASSERT_TRUE(info.Researches().GetItem(1)->IsResearched());
    OpenFactory(1);
    const ScientificNotation price = wood.PriceUpgrade().Value();
    const ScientificNotation before = coins.Value();
    PressIn("ResourceWindow", "UpgradeButton");
    EXPECT_EQ(wood.Level(), 1);
    EXPECT_EQ(coins.Value().ToString(), (before - price).ToString());

    // The first-run tutorial holds this window open: ten taps on the production bar, level 3,
    // then 30 coins from the warehouse, and it lets go.
    ASSERT_TRUE(info.StateTutorial().IsNeed());
    for (int tap = 0; tap < 10; ++tap) PressIn("ResourceWindow", "ProgressBar");
    for (int round = 0; round < 200 && info.StateTutorial().IsNeed(); ++round) {
        simulation->Run(5.0);
        if (!IsOpen("ResourceWindow")) break;
        if (wood.Level() < 3 && coins.Value() >= wood.PriceUpgrade().Value())
            PressIn("ResourceWindow", "UpgradeButton");
        else if (wood.Resource().Value() > 0)
            PressIn("ResourceWindow", "SellButton");
    }
    EXPECT_FALSE(info.StateTutorial().IsNeed());
    EXPECT_GE(wood.Level(), 3);
    Play();
    EXPECT_FALSE(IsOpen("ResourceWindow")) << "the tutorial closes the window at its end";

    // Research: the bottom bar's button opens the window; a level is bought there.
    ResearchResourceLevel& research = info.Researches().ResearchLevel();
    EarnUntil([&] { return research.PriceUpgrade() <= coins.Value(); }, 600.0);
    Press("ResearchButton", Screens().bottomBar);
    ASSERT_TRUE(IsOpen("ResearchWindow"));
    const int researchLevel = research.Value();
    PressIn("ResearchWindow", "ResearchLevelUpgradeButton");
    EXPECT_EQ(research.Value(), researchLevel + 1);
    Close("ResearchWindow");

    // The second and third factories, each tapped on the map once researched and affordable.
    for (int built = 2; built <= 3; ++built) {
        FactoryResource* next = nullptr;
        EarnUntil([&] {
            next = nullptr;
            for (FactoryResource& factory : info.Factories())
                if (factory.Level() == 0 && info.Researches().GetItem(factory.Id())->IsResearched() &&
                    (next == nullptr || factory.PriceUpgrade().Value() < next->PriceUpgrade().Value()))
                    next = &factory;
            return next != nullptr && next->PriceUpgrade().Value() <= coins.Value();
        }, 1200.0);
        OpenFactory(next->Id());
        PressIn("ResourceWindow", "UpgradeButton");
        EXPECT_EQ(next->Level(), 1);
        Close("ResourceWindow");
    }

    // A merchant and an auto-building level for wood, and the bulk multiplier.
    AutoTradeResource& merchants = *info.AutoTrade().GetItem(1);
    AutoBuilding& autoBuilding = *info.AutoBuilding().GetItem(1);
    EarnUntil([&] { return merchants.UpgradePrice() + autoBuilding.UpgradePrice() <= coins.Value(); }, 1200.0);
    OpenFactory(1);
    PressIn("ResourceWindow", "AutomationTab");
    PressIn("ResourceWindow", "MerchantBuyButton");
    EXPECT_EQ(merchants.Level(), 1);
    EXPECT_EQ(merchants.ActiveMerchants(), 1);
    PressIn("ResourceWindow", "AutoBuildingBuyButton");
    EXPECT_EQ(autoBuilding.Level(), 1);
    auto* multiplier = Finger().Find("MultiplierButton", Window("ResourceWindow"))->GetComponent<QuelLibrary::UI::Multiplier>();
    PressIn("ResourceWindow", "MultiplierButton");
    EXPECT_EQ(multiplier->Value(), 5);
    EXPECT_EQ(Finger().Find("Label", Finger().Find("UpgradeButton", Window("ResourceWindow")))->GetComponent<engine::Text>()->GetText(),
              wood.PriceUpgrade().GetPriceForLevel(5).ToString());
    while (multiplier->Value() != 1) PressIn("ResourceWindow", "MultiplierButton");
    Close("ResourceWindow");

    // Russian and back, through the settings and the language window.
    const std::string english = Caption("ResearchButton");
    Press("SettingsButton", Screens().bottomBar);
    PressIn("SettingsWindow", "SettingsLanguageButton");
    PressIn("LanguageWindow", "Language.30");
    EXPECT_EQ(QuelLibrary::LocalizationSpace::Localization::Instance()->Language(), 30);
    EXPECT_NE(Caption("ResearchButton"), english);
    if (!IsOpen("LanguageWindow")) PressIn("SettingsWindow", "SettingsLanguageButton");
    PressIn("LanguageWindow", "Language.10");
    EXPECT_EQ(QuelLibrary::LocalizationSpace::Localization::Instance()->Language(), 10);
    EXPECT_EQ(Caption("ResearchButton"), english);
    if (IsOpen("LanguageWindow")) Close("LanguageWindow");
    Close("SettingsWindow");

    // The rest of the hour to the through-the-screens autoplayer; it must never meet a button
    // it cannot press.
    GameScene& scene = simulation->Scene();
    auto* player = scene.GameObject().CreateChild("ScreenAutoPlayer").AddComponent<Simulation::ScreenAutoPlayer>();
    player->Construct(scene, Screens(), simulation->Host());
    auto levels = [&] {
        long long sum = 0;
        for (const FactoryResource& factory : info.Factories()) sum += factory.Level();
        return sum;
    };
    const long long levelsBefore = levels();
    const int openBefore = [&] {
        int open = 0;
        for (const FactoryResource& factory : info.Factories()) open += factory.Level() > 0;
        return open;
    }();
    simulation->Run(std::max(0.0, 3600.0 - simulation->Seconds()));
    ASSERT_GE(simulation->Seconds(), 3600.0 - 1.0);
    EXPECT_TRUE(player->Faults().empty()) << player->Faults().front();
    int open = 0;
    for (const FactoryResource& factory : info.Factories()) open += factory.Level() > 0;
    EXPECT_GT(open, openBefore);
    EXPECT_GT(levels(), levelsBefore + (open - openBefore));
    EXPECT_GT(player->Counts().Sales, 0);
    // The rewards waiting on the HUD were taken through their windows: the daily bonus (due
    // 20 minutes into a new game) and today's chest, opened with a sponsored break. Nobody was
    // away, so no offline earnings were paid.
    EXPECT_GE(player->Counts().DailyBonusClaims, 1);
    EXPECT_GE(info.DailyBonus().TotalDaysReceived(), 1);
    EXPECT_EQ(player->Counts().FreeChests, 1);
    EXPECT_EQ(info.FreeDailyChest().Day(), 2);
    EXPECT_EQ(player->Counts().OfflineEarnings, 0);
}

}  // namespace
}  // namespace Game::Testing
