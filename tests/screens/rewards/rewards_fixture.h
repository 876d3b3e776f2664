/*
 * Provides the shared ground for tests of the reward windows: an application on fake services, a
 * small economy, and the live collections built from default or small saved records. Derived
 * fixtures build widgets with the helper methods and pass `state` to the component under test.
 * That state bundles the collections with callbacks which count saves, record prestige resets and
 * report the last save time, so a test can observe these effects through plain members. The
 * members depend on one another and are built in the order they are declared.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/analytics_service.h"
#include "analytics/fake_analytics_sdk.h"
#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "core/state_tutorial.h"
#include "economy/economy_fixture.h"
#include "economy/prestige.h"
#include "economy/session.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/free_daily_chest.h"
#include "screens/rewards/reward_ads.h"
#include "screens/rewards/reward_game_state.h"
#include "screens/rewards/reward_offer_item.h"
#include "support/fake_services.h"
#include "ui/window_animations.h"

namespace Game::Testing {

// An ad service that reports ready as told and hands out the reward callback of every show,
// so a test decides when (and how often) the reward arrives.
class ScriptedRewardAds final : public UI::IRewardAds {
public:
    bool IsReadyRewardAds() override { return Ready; }
    void ShowRewardAds(std::function<void()> callback) override { Shows.push_back(std::move(callback)); }
    bool Ready = true;
    std::vector<std::function<void()>> Shows;
};

// The live state the reward windows work on, built from saved records like a new game's,
// inside an application with fake services.
class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        // Holds the words for days and short times. "{0}" in "offline.max" is where the formatted
        // cap goes, giving "Max: 2h" for two hours.
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[{"Key":"DAY","Value":"Day"},{"Key":"short.day","Value":"d"},{"Key":"short.hour","Value":"h"},{"Key":"short.minute","Value":"m"},{"Key":"offline.max","Value":"Max: {0}"}]})";
    }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        // Without a parent the object is created directly in the application, at the top level.
        return parent != nullptr ? parent->CreateChild(name) : app.CreateObject(name);
    }
    engine::Text* TextOn(engine::GameObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::Text>();
    }
    engine::Button* ButtonOn(engine::GameObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::Button>();
    }
    engine::Image* ImageOn(engine::GameObject& parent, const std::string& name) {
        return parent.CreateChild(name).AddComponent<engine::Image>();
    }
    // A hidden window root with an instant animation (its close button returned through `close`).
    engine::GameObject& WindowRoot(const std::string& name, engine::Button** close = nullptr) {
        engine::GameObject& root = Object(name);
        engine::Button* closeButton = ButtonOn(root, "Close");
        root.AddComponent<QuelLibrary::UI::InstantWindowAnimation>(closeButton);
        // Hidden last, once the animation is in place. Callers go on adding children and the
        // window component to the inactive root, and opening the window is what makes it active.
        root.SetActive(false);
        if (close != nullptr) *close = closeButton;
        return root;
    }
    // The reward-line template of the offer and chest windows.
    engine::ObjectTemplate RewardLineTemplate() {
        // The builder captures nothing, so the template does not depend on the fixture that made
        // it.
        return engine::ObjectTemplate("RewardLine", [](engine::GameObject& root) {
            auto* icon = root.CreateChild("Icon").AddComponent<engine::Image>();
            auto* text = root.CreateChild("Text").AddComponent<engine::Text>();
            root.AddComponent<UI::RewardOfferItem>(icon, text);
        });
    }
    void Frame() { app.Frame(0.016f); }

    // Declared first: `app` takes its services from here, and the collections and `dateSaved`
    // below use its clock, so it must be built before them and destroyed after them.
    FakeServices fakes;
    // Scene 1 stands for the game scene; a load only counts.
    int sceneLoads = 0;
    engine::Application app{fakes.Services(), {{1, [this](engine::Scene&) { ++sceneLoads; }}}};
    FakeAnalyticsSdk analyticsSdk;
    // Factory 1 starts built, so time away earns coins; a test that needs nothing built makes its
    // own SmallEconomy.
    SmallEconomy economy{{{1, 1}}};
    GameCurrency currency{Data::GameCurrencySavedData{}};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, fakes.clock};
    DailyBonusCollection dailyBonus{Data::DailyBonusSavedData{}, fakes.clock};
    FreeDailyChest freeDailyChest{Data::FreeDailyChestSavedData{}, fakes.clock};
    Session session{Data::SessionSavedData{}, fakes.clock};
    // Takes `session`, which must therefore be declared above it.
    DailyOffer dailyOffer{session, Data::DailyOfferSavedData{}};
    StateTutorial stateTutorial{Data::TutorialSavedData{false, 5}};
    Prestige prestige{Data::PrestigeSavedData{1.0}};
    std::vector<int> firstUpgradedFactories;
    int saves = 0;
    std::vector<double> prestigeResets;
    // Starts as the present moment, meaning no time away; a test that plays a pause sets it to the
    // moment of that pause.
    std::int64_t dateSaved = Game::Platform::ToFileTime(fakes.clock.Now());
    // Must stay below the objects it is given, since members are initialised in declaration order.
    // The last callback reads `dateSaved` when it is called, so a value a test assigns later is
    // seen. The prestige callback records the value and resets nothing.
    UI::RewardGameState state{currency,
                              economy.factories,
                              economy.knowledges,
                              economy.researches,
                              boosters,
                              dailyBonus,
                              freeDailyChest,
                              dailyOffer,
                              session,
                              stateTutorial,
                              prestige,
                              firstUpgradedFactories,
                              [this] { ++saves; },
                              [this](double value) { prestigeResets.push_back(value); },
                              [this] { return dateSaved; }};
};

// An authored reward entry.
inline ExtendedRewardData<int> Entry(RewardType type, int count, std::string icon = "icon") {
    return ExtendedRewardData<int>(std::move(icon), RewardData<int>(type, count));
}

}  // namespace Game::Testing
