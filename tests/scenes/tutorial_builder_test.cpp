// The first-run tutorial on the game screens, played through the host's pointer input: each
// step completes from its own trigger, a restart resumes by the saved progress, a player past
// it skips it, only the first factory answers on the map, and nothing else is offered or can
// be pressed meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "analytics/analytics_events.h"
#include "app/game_info.h"
#include "automation/auto_trade_collection.h"
#include "automation/auto_trade_resource.h"
#include "app/game_initializer.h"
#include "app/game_scene.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "engine/widgets/transform.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "production/craft_resource.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource.h"
#include "research/research_resource.h"
#include "platform/directory_assets.h"
#include "scenes/scene_content_error.h"
#include "scenes/screen_finger.h"
#include "scenes/screens_world.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "screens/resource_window/craft_resource_window.h"
#include "tutorial/first_factory_upgrade.h"
#include "core/state_tutorial.h"
#include "../analytics/fake_analytics_sdk.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// The shipped content with the tutorial's file replaced.
class PatchedAssets final : public Platform::IAssets {
public:
    std::optional<std::string> LoadText(const std::string& path) const override {
        if (path == "Scenes/Tutorial.json" || path == "Scenes/Tutorial") return Tutorial;
        return _shipped.LoadText(path);
    }
    std::vector<std::string> List(const std::string& folder) const override { return _shipped.List(folder); }

    std::string Tutorial;

private:
    Platform::DirectoryAssets _shipped{ContentDir()};
};

class TutorialTest : public ::testing::Test {
protected:
    GameInfo& Info() const { return world.Scene().Info(); }
    Scenes::ScreenFinger Finger() { return Scenes::ScreenFinger(world.Screens(), world.host); }
    engine::GameObject* Named(const std::string& name, engine::GameObject* root = nullptr) const {
        return world.Find(name, root);
    }
    engine::GameObject& ResourceWindow() const { return world.Screens().resourceWindow->GameObject(); }
    bool WindowOpen() const { return ResourceWindow().ActiveInHierarchy(); }
    FactoryResource& Factory(int id) const { return *Info().Factories().GetItem(id); }
    // The step the script runs, 0 when none (the tutorial is over or never started).
    int Step() const {
        auto* script = world.Scene().GameObject().GetComponentInChildren<Tutorial::FirstFactoryUpgrade>();
        return script != nullptr ? script->CurrentStep() : 0;
    }
    bool DialogShown(int step) const {
        engine::GameObject* dialog = Named("Dialog" + std::to_string(step));
        return dialog != nullptr && dialog->ActiveInHierarchy();
    }
    int DialogsShown() const {
        int shown = 0;
        for (int step = 1; step <= Tutorial::FirstFactoryUpgrade::StepCount; ++step) shown += DialogShown(step) ? 1 : 0;
        return shown;
    }
    Scenes::Reach Reach(const std::string& name, engine::GameObject* root) {
        return Finger().CanPress(Named(name, root));
    }
    // How many of the bottom bar's buttons and the HUD's auto-building button take presses.
    int HudAndBarPressable() {
        int pressable = 0;
        for (const char* name : {"ResearchButton", "BuiltResourcesButton", "ShopButton", "SettingsButton"})
            pressable += Named(name, world.Screens().bottomBar)->GetComponent<engine::Button>()->IsInteractableInHierarchy();
        return pressable + Named("AutoBuildingButton", world.Screens().hud)->GetComponent<engine::Button>()->IsInteractableInHierarchy();
    }
    // Every button of the HUD, the booster cards and the bottom bar refuses presses.
    bool HudAndBarLocked() {
        std::function<bool(engine::GameObject&)> locked = [&](engine::GameObject& object) {
            if (auto* button = object.GetComponent<engine::Button>(); button != nullptr && button->IsInteractableInHierarchy())
                return false;
            for (std::size_t i = 0; i < object.ChildCount(); ++i)
                if (!locked(object.Child(i))) return false;
            return true;
        };
        return locked(*world.Screens().hud) && locked(*world.Screens().boostersSlot) && locked(*world.Screens().bottomBar);
    }
    bool HudAndBarFree() { return HudAndBarPressable() == 5; }
    bool OrdinaryTapActive() const { return world.Screens().tap->GameObject().ActiveInHierarchy(); }

    void Play() {
        while (!world.host.Idle()) world.Frames(1);
        world.Settle();
    }
    void TapBuilding(int id) {
        Scenes::ScreenFinger finger = Finger();
        ASSERT_EQ(finger.TapBuilding(id), Scenes::ScreenFinger::MapStep::Tapped);
        Play();
    }
    void Press(const std::string& name, engine::GameObject* root) {
        Scenes::ScreenFinger finger = Finger();
        ASSERT_TRUE(finger.Press(name, root)) << finger.Faults().back();
        Play();
    }
    void PressUpgrade() { Press("UpgradeButton", &ResourceWindow()); }
    void Research(int id) {
        ResearchResource& research = *Info().Researches().GetItem(id);
        if (!research.IsResearched()) research.Add(research.TargetPoints().Value());
        world.Settle();
    }
    void ResearchWood() { Research(1); }
    void AddCoins(double amount) { Info().Currency().Coins().Add(ScientificNotation(amount)); }
    void SetCoins(double amount) {
        auto& coins = Info().Currency().Coins();
        ASSERT_TRUE(coins.TrySpend(coins.Value()));
        AddCoins(amount);
    }
    // What a restart finds: the game saved as on quitting, and the scene built again from it.
    void Restart() {
        world.Scene().GameObject().GetComponentInChildren<GameInitializer>()->OnApplicationQuit();
        world.app->LoadScene(GameScene::SceneNumber);
        world.app->ApplyPending();
        world.Settle();
    }
    // A saved game with the first factory at `level`, `coins` coins and the tutorial's step
    // `number` recorded, still needing the tutorial; started again.
    void ResumeWith(int level, double coins, int number) {
        LoadNewGame();
        ResearchWood();
        if (level > 0) Factory(1).Upgrade(level);
        SetCoins(coins);
        Info().StateTutorial().Upgrade(number);
        Restart();
    }

    // A new game: the save file and its backups gone, then the scene loaded.
    void LoadNewGame() {
        world.fake.files.Content.clear();
        world.Load();
    }

    FakeAnalyticsSdk analytics;
    ScreensWorld world;
};

TEST_F(TutorialTest, TheFirstDialogAsksForTheTapOnceTheFirstFactoryStandsOnTheMapAndAWaitSaysSoBefore) {
    LoadNewGame();
    engine::GameObject& plot = *Named("Plot01");
    engine::GameObject& wait = *Named("WaitForFirstFactory");
    engine::Transform& building = *Named("Building", &plot)->GetComponent<engine::Transform>();
    ASSERT_FALSE(Info().Researches().GetItem(1)->IsResearched()) << "a new game researches it first";
    world.Frames(1);
    int frames = 1;
    for (; frames < 60 * 30 && !plot.ActiveInHierarchy(); ++frames) {
        EXPECT_FALSE(DialogShown(1)) << "asked for a hidden building at frame " << frames;
        EXPECT_TRUE(wait.ActiveInHierarchy()) << "nothing said at frame " << frames;
        EXPECT_EQ(building.LocalScale().x, 1.0f);
        world.Frames(1);
    }
    ASSERT_TRUE(plot.ActiveInHierarchy());
    EXPECT_GT(frames, 60) << "the research took a second or more, or this test shows nothing";
    world.Frames(1);
    EXPECT_TRUE(DialogShown(1));
    EXPECT_FALSE(wait.ActiveInHierarchy());
    EXPECT_EQ(Step(), 1);
    world.Frames(12);
    EXPECT_GT(building.LocalScale().x, 1.0f) << "it pulses";
    TapBuilding(1);
    EXPECT_TRUE(WindowOpen());
    EXPECT_FALSE(wait.ActiveInHierarchy());
}

TEST_F(TutorialTest, AResumedTutorialAsksForTheTapFromItsFirstFrameWithNoWait) {
    LoadNewGame();
    ResearchWood();
    world.Scene().GameObject().GetComponentInChildren<GameInitializer>()->OnApplicationQuit();
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    engine::GameObject& wait = *Named("WaitForFirstFactory");
    for (int frame = 1; frame <= 3; ++frame) {
        world.Frames(1);
        EXPECT_FALSE(wait.ActiveInHierarchy()) << "frame " << frame;
        EXPECT_TRUE(DialogShown(1)) << "frame " << frame;
    }
}

TEST_F(TutorialTest, ANewGameWalksThroughTheFiveStepsEachFromItsTrigger) {
    world.Load();
    ResearchWood();
    StateTutorial& state = Info().StateTutorial();
    auto& coins = Info().Currency().Coins();

    // Step 1: the first building pulses, the dialog explains, the rest of the screen is locked.
    ASSERT_EQ(Step(), 1);
    EXPECT_TRUE(DialogShown(1));
    EXPECT_EQ(DialogsShown(), 1);
    EXPECT_TRUE(HudAndBarLocked());
    EXPECT_FALSE(OrdinaryTapActive());
    // A press on a locked button opens nothing, and does not reach the map under it either.
    world.Tap(*Named("ResearchButton", world.Screens().bottomBar));
    EXPECT_FALSE(Named("ResearchWindow")->ActiveInHierarchy());
    engine::Transform& building = *Named("Building", Named("Plot01"))->GetComponent<engine::Transform>();
    world.Frames(12);  // a fifth of a second into the swell
    EXPECT_GT(building.LocalScale().x, 1.0f);
    EXPECT_LE(building.LocalScale().x, 1.1f);

    TapBuilding(1);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(world.Screens().resourceWindow->Factory(), &Factory(1));
    EXPECT_EQ(state.Number(), 1);
    EXPECT_EQ(building.LocalScale().x, 1.0f);
    // The window stays until the tutorial ends.
    EXPECT_EQ(Reach("CloseButton", &ResourceWindow()), Scenes::Reach::Hidden);

    // Step 2: build it.
    ASSERT_EQ(Step(), 2);
    EXPECT_TRUE(DialogShown(2));
    EXPECT_EQ(DialogsShown(), 1);
    PressUpgrade();
    EXPECT_EQ(Factory(1).Level(), 1);
    EXPECT_EQ(state.Number(), 2);

    // Step 3: ten taps on the production bar; nine leave it open.
    ASSERT_EQ(Step(), 3);
    EXPECT_TRUE(DialogShown(3));
    for (int i = 0; i < 9; ++i) Press("ProgressBar", &ResourceWindow());
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(state.Number(), 2);
    Press("ProgressBar", &ResourceWindow());
    EXPECT_EQ(state.Number(), 3);

    // Step 4: level 2 keeps it open, level 3 completes it.
    ASSERT_EQ(Step(), 4);
    EXPECT_TRUE(DialogShown(4));
    SetCoins(11.0);
    PressUpgrade();
    EXPECT_EQ(Factory(1).Level(), 2);
    EXPECT_EQ(Step(), 4);
    SetCoins(12.0);
    PressUpgrade();
    EXPECT_EQ(Factory(1).Level(), 3);
    EXPECT_EQ(state.Number(), 4);

    // Step 5: coins; the window closes and everything is handed back.
    ASSERT_EQ(Step(), 5);
    EXPECT_TRUE(DialogShown(5));
    SetCoins(29.0);
    world.Settle();
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(state.IsNeed());
    coins.Add(1.0);
    world.Settle();
    EXPECT_EQ(state.Number(), 5);
    EXPECT_FALSE(state.IsNeed());
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(DialogsShown(), 0);
    EXPECT_TRUE(HudAndBarFree());
    EXPECT_TRUE(OrdinaryTapActive());
    EXPECT_EQ(Named("TutorialTapResourceMap"), nullptr);
    EXPECT_EQ(Named("TutorialInitializer"), nullptr);
    EXPECT_EQ(Reach("CloseButton", &ResourceWindow()), Scenes::Reach::Hidden);  // the window is closed

    // The ordinary map answers again, and the window closes as usual.
    TapBuilding(1);
    ASSERT_TRUE(WindowOpen());
    Press("CloseButton", &ResourceWindow());
    EXPECT_FALSE(WindowOpen());

    // Each step was reported once, in order.
    std::vector<std::string> steps;
    for (const std::string& name : analytics.Names())
        if (name.rfind("Tutorial_Ended_", 0) == 0) steps.push_back(name);
    EXPECT_EQ(steps, (std::vector<std::string>{Analytics::Events::TutorialEnded(1), Analytics::Events::TutorialEnded(2),
                                               Analytics::Events::TutorialEnded(3), Analytics::Events::TutorialEnded(4),
                                               Analytics::Events::TutorialEnded(5)}));
}

// Quitting during a step and starting again: the tutorial begins at the map tap each time, with
// the screen locked, and the factory's level picks the step that follows.
TEST_F(TutorialTest, ARestartResumesByTheSavedStepWithTheControlsLocked) {
    struct Case {
        int level;
        double coins;
        int number;
        int stepAfterTap;
    };
    for (const Case c : {Case{0, 15, 0, 2}, Case{0, 15, 1, 2}, Case{1, 5, 2, 4}, Case{1, 5, 3, 4}, Case{2, 3, 3, 4},
                         Case{3, 12, 4, 5}, Case{4, 12, 0, 5}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", step " + std::to_string(c.number));
        ResumeWith(c.level, c.coins, c.number);
        EXPECT_TRUE(Info().StateTutorial().IsNeed());
        EXPECT_EQ(Info().StateTutorial().Number(), c.number);
        EXPECT_EQ(Factory(1).Level(), c.level);
        EXPECT_EQ(Step(), 1);
        EXPECT_TRUE(DialogShown(1));
        EXPECT_TRUE(HudAndBarLocked());
        EXPECT_FALSE(OrdinaryTapActive());
        TapBuilding(1);
        EXPECT_EQ(Step(), c.stepAfterTap);
        EXPECT_TRUE(DialogShown(c.stepAfterTap));
        EXPECT_EQ(Info().StateTutorial().Number(), std::max(c.number, 1));
        EXPECT_TRUE(HudAndBarLocked());
    }
}

TEST_F(TutorialTest, QuittingMidStepAndRestartingKeepsTheStepsAlreadyDone) {
    world.Load();
    ResearchWood();
    TapBuilding(1);
    PressUpgrade();
    ASSERT_EQ(Step(), 3);
    Restart();
    EXPECT_EQ(Info().StateTutorial().Number(), 2);
    EXPECT_EQ(Factory(1).Level(), 1);
    EXPECT_TRUE(HudAndBarLocked());
    TapBuilding(1);
    // The icon-tapping step is not asked again: the factory is built.
    EXPECT_EQ(Step(), 4);
    // Tapping the factory again after the restart reported nothing twice.
    const std::vector<std::string> names = analytics.Names();
    for (int step : {1, 2})
        EXPECT_EQ(std::count(names.begin(), names.end(), Analytics::Events::TutorialEnded(step)), 1) << step;
}

TEST_F(TutorialTest, APlayerPastTheTutorialSkipsIt) {
    struct Case {
        int firstLevel;
        int secondLevel;
        double coins;
    };
    for (const Case c : {Case{4, 0, 50}, Case{3, 0, 30}, Case{0, 1, 15}, Case{5, 2, 1}}) {
        SCOPED_TRACE("first " + std::to_string(c.firstLevel) + ", second " + std::to_string(c.secondLevel));
        LoadNewGame();
        ResearchWood();
        if (c.firstLevel > 0) Factory(1).Upgrade(c.firstLevel);
        if (c.secondLevel > 0) Factory(2).Upgrade(c.secondLevel);
        SetCoins(c.coins);
        Restart();
        EXPECT_FALSE(Info().StateTutorial().IsNeed());
        EXPECT_EQ(Step(), 0);
        EXPECT_EQ(DialogsShown(), 0);
        EXPECT_TRUE(HudAndBarFree());
        EXPECT_TRUE(OrdinaryTapActive());
        EXPECT_EQ(Named("TutorialInitializer"), nullptr);
    }
}

// The levels a player buys while the bar is being tapped count: with level 3 reached in the
// tapping step, the upgrade step is done as soon as it starts.
TEST_F(TutorialTest, LevelsBoughtDuringTheTapsCompleteTheUpgradeStepAtOnce) {
    world.Load();
    ResearchWood();
    TapBuilding(1);
    PressUpgrade();
    ASSERT_EQ(Step(), 3);
    SetCoins(30.0);
    PressUpgrade();
    PressUpgrade();
    ASSERT_EQ(Factory(1).Level(), 3);
    for (int i = 0; i < Tutorial::FirstFactoryUpgrade::ClicksToSpeedUp; ++i) Press("ProgressBar", &ResourceWindow());
    EXPECT_EQ(Info().StateTutorial().Number(), 4);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(DialogShown(5));
    EXPECT_EQ(DialogsShown(), 1);
}

// Saved games a player could come back to, consistent or not: each is played from the screens
// alone (tap the factory, buy when the button is lit, tap the bar, sell the stock, wait) and
// the tutorial ends, handing the controls back, with no step waiting for what cannot come.
TEST_F(TutorialTest, NoSavedStateHoldsThePlayer) {
    struct Case {
        int level;
        double coins;
        int stock;
        int number;
    };
    for (const Case c : {Case{0, 3, 0, 0}, Case{0, 0, 0, 2}, Case{0, 9.99, 0, 4}, Case{0, 5, 20, 1}, Case{1, 0, 0, 3},
                         Case{2, 0, 0, 4}, Case{2, 40, 0, 1}, Case{3, 0, 0, 3}, Case{3, 29, 0, 4}, Case{5, 0, 0, 5}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", coins " + std::to_string(c.coins) + ", stock " +
                     std::to_string(c.stock) + ", step " + std::to_string(c.number));
        LoadNewGame();
        ResearchWood();
        if (c.level > 0) Factory(1).Upgrade(c.level);
        SetCoins(c.coins);
        if (c.stock > 0) Info().Resources().GetItem(1)->Add(c.stock);
        Info().StateTutorial().Upgrade(c.number);
        Restart();
        CraftResource& wood = *Info().Resources().GetItem(1);
        for (int round = 0; round < 200 && Info().StateTutorial().IsNeed(); ++round) {
            const int step = Step();
            ASSERT_NE(step, 0) << "the tutorial is needed but no step runs";
            if (step == 1) {
                TapBuilding(1);
            } else if (step == 3) {
                Press("ProgressBar", &ResourceWindow());
            } else if ((step == 2 || step == 4) && Reach("UpgradeButton", &ResourceWindow()) == Scenes::Reach::Ok) {
                PressUpgrade();
            } else if (wood.Value() > 0) {
                Press("SellButton", &ResourceWindow());
            } else {
                world.Frames(60);
            }
        }
        EXPECT_FALSE(Info().StateTutorial().IsNeed());
        EXPECT_EQ(Step(), 0);
        EXPECT_TRUE(HudAndBarFree());
        EXPECT_TRUE(OrdinaryTapActive());
    }
}

// Whatever closes the factory window before the end (nothing of the tutorial does), the map
// is what is left to press: the script goes back to the tap, and on from there by the level.
TEST_F(TutorialTest, AWindowClosedMidStepGoesBackToTheTap) {
    world.Load();
    ResearchWood();
    TapBuilding(1);
    ASSERT_EQ(Step(), 2);
    world.Screens().resourceWindow->WindowAnimation().Close();
    world.Settle();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(DialogShown(1));
    EXPECT_EQ(DialogsShown(), 1);
    TapBuilding(1);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Step(), 2);
    PressUpgrade();
    EXPECT_EQ(Step(), 3);
}

TEST_F(TutorialTest, AtLevelFourWithFewCoinsATapLeadsStraightToTheCoinsStep) {
    ResumeWith(4, 12, 0);
    TapBuilding(1);
    ASSERT_EQ(Step(), 5);
    AddCoins(18.0);
    world.Settle();
    EXPECT_FALSE(Info().StateTutorial().IsNeed());
    EXPECT_EQ(Info().StateTutorial().Number(), 5);
    EXPECT_TRUE(HudAndBarFree());
}

// The tutorial's coins were sold by hand; once it is over a bubble on the map points at the
// merchants, out of the way while a window is open, gone for good with the first merchant.
TEST_F(TutorialTest, AfterTheLastStepAHintPointsAtTheMerchants) {
    ResumeWith(4, 12, 0);
    EXPECT_FALSE(Named("MerchantsHint")->ActiveInHierarchy());
    TapBuilding(1);
    AddCoins(200.0);
    world.Settle();
    ASSERT_FALSE(Info().StateTutorial().IsNeed());
    EXPECT_TRUE(Named("MerchantsHint")->ActiveInHierarchy());
    TapBuilding(1);
    ASSERT_TRUE(WindowOpen());
    EXPECT_FALSE(Named("MerchantsHint")->ActiveInHierarchy());
    Press("AutomationTab", &ResourceWindow());
    Press("MerchantBuyButton", &ResourceWindow());
    EXPECT_EQ(Info().AutoTrade().GetItem(1)->Level(), 1);
    Press("CloseButton", &ResourceWindow());
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Named("MerchantsHint")->ActiveInHierarchy());

    // A tutorial ended by a player who has merchants already says nothing of them.
    ResumeWith(4, 12, 0);
    Info().AutoTrade().GetItem(1)->Upgrade();
    TapBuilding(1);
    AddCoins(200.0);
    world.Settle();
    ASSERT_FALSE(Info().StateTutorial().IsNeed());
    EXPECT_FALSE(Named("MerchantsHint")->ActiveInHierarchy());
}

TEST_F(TutorialTest, OnlyAQuickTapOnTheFirstFactoryCounts) {
    world.Load();
    ResearchWood();
    Research(2);
    // Another factory.
    TapBuilding(2);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Step(), 1);

    const engine::Vector2 first = *Finger().BuildingOnScreen(1);
    // A drag of 60 pixels.
    world.host.QueueDrag(first, {first.x + 60.0f, first.y}, 1);
    Play();
    EXPECT_FALSE(WindowOpen());
    // A press of 0.4 seconds.
    world.host.QueueTap(first, 3);
    world.Frames(1);
    world.fake.clock.Advance(400ms);
    Play();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Info().StateTutorial().Number(), 0);

    world.host.QueueTap(first, 3);
    world.Frames(1);
    world.fake.clock.Advance(250ms);
    Play();
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Step(), 2);
}

// Offline earnings and the other start-up offers wait until the tutorial is over.
TEST_F(TutorialTest, TheStartUpOffersStayQuietWhileItRuns) {
    world.Load();
    ResearchWood();
    Info().SaveData();
    world.fake.clock.Advance(3h);
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    world.Frames(240);
    ASSERT_TRUE(Info().StateTutorial().IsNeed());
    for (std::size_t i = 0; i < world.Screens().windows->ChildCount(); ++i)
        EXPECT_FALSE(world.Screens().windows->Child(i).ActiveInHierarchy()) << world.Screens().windows->Child(i).Name();

    // The same return with the tutorial passed is offered the time away.
    Info().StateTutorial().OnPassed();
    Info().SaveData();
    world.fake.clock.Advance(3h);
    world.app->LoadScene(GameScene::SceneNumber);
    world.app->ApplyPending();
    world.Frames(240);
    EXPECT_TRUE(Named("OfflineEarningsWindow")->ActiveInHierarchy());
}

TEST_F(TutorialTest, TheDialogFollowsTheLanguage) {
    world.Load();
    auto& localization = *QuelLibrary::LocalizationSpace::Localization::Instance();
    const engine::Text& text = *Named("Text", Named("Dialog1"))->GetComponent<engine::Text>();
    localization.SetLanguage(QuelLibrary::LocalizationSpace::LanguageEnglish);
    const std::string english = text.GetText();
    EXPECT_NE(english.find("wood factory"), std::string::npos) << english;
    localization.SetLanguage(QuelLibrary::LocalizationSpace::LanguageRussian);
    EXPECT_NE(text.GetText(), english);
    EXPECT_NE(text.GetText().find("фабрик"), std::string::npos) << text.GetText();
    localization.SetLanguage(QuelLibrary::LocalizationSpace::LanguageEnglish);
}

// A broken dialog file stops the start with one error naming the file and the field, before
// anything is saved over the player's game.
TEST(TutorialContentTest, ABrokenDialogFileIsOneClearErrorAndNothingIsSaved) {
    const std::string dialog = R"({"Key": "TUTORIAL.TAP.FACTORY", "Top": 1180, "Height": 330})";
    struct Case {
        std::string text;
        std::string field;
    };
    for (const Case& c : {Case{R"({"Dialogs": [)" + dialog + "]}", "Dialogs"},
                          Case{R"({"Dialogs": [)" + dialog + "," + dialog + "," + dialog + "," + dialog +
                                   R"(, {"Top": 1370, "Height": 330}]})",
                               "Dialogs[4].Key"},
                          Case{R"({"Dialogs": [)" + dialog + "," + dialog + "," + dialog + "," + dialog +
                                   R"(, {"Key": "TUTORIAL.EARN.COINS", "Top": 5000, "Height": 330}]})",
                               "Dialogs[4].Top"}}) {
        SCOPED_TRACE(c.field);
        PatchedAssets assets;
        assets.Tutorial = c.text;
        ScreensWorld world;
        world.services.assets = &assets;
        try {
            world.Load();
            ADD_FAILURE() << "the start went on";
        } catch (const Scenes::SceneContentError& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("Scenes/Tutorial.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
        EXPECT_FALSE(world.fake.files.Exists(world.fake.files.DataPath() + "/SavedGame.quel"));
    }
}

}  // namespace
}  // namespace Game::Testing
