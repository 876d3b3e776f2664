/*
 * Runs booster cards end to end: a click on the watch button plays a scripted ad, the reward adds
 * minutes to a booster, and the card's timer, text and button lock follow that booster. The
 * fixture holds one ad service with a single network and one booster collection, both shared by
 * the cards a test makes. Time moves on the fake clock, while a frame lets the cards notice it, so
 * a test advances the clock first and then runs a frame before checking that a countdown has
 * ended.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ads/ads_reward_activator.h"
#include "ads/ads_temporary_booster_builder.h"
#include "ads/block_button_temporary_booster.h"
#include "ads_fixture.h"
#include "boosters/booster_collection.h"
#include "ads/timer_temporary_booster.h"
#include "ui/frame_timer.h"
#include "core/timer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/timer_displays.h"

namespace {

using namespace std::chrono_literals;
using Game::BoosterType;
using Game::Testing::ScriptedShow;

// One booster card as the boosters panel builds it.
struct Card {
    // These pointers are borrowed from components on the card's objects, so a Card can be copied
    // freely but must not be used after the application is gone.
    engine::Button* watch = nullptr;
    engine::Text* time = nullptr;
    Game::Timer* timer = nullptr;
    QuelLibrary::Ads::AdsTemporaryBoosterBuilder* builder = nullptr;
};

class BoosterCardsTest : public ::testing::Test, public Game::Testing::AdsFixture {
protected:
    BoosterCardsTest() {
        // The key is stored in upper case while the display asks for "booster.ready"; the checks
        // for "Watch" depend on the lookup bridging that difference.
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"BOOSTER.READY","Value":"Watch"}]})";
        waterfallSdk.showOutcome = ScriptedShow::EarnsAndCloses;
        MakeAdvertisements(false, true, false);
        panel = &app.CreateObject("BoostersPanel");
    }
    Card MakeCard(BoosterType type, int minutes) {
        Card card;
        auto& root = panel->CreateChild("Card");
        // The text display and the button lock receive this same timer. The binding takes the
        // timer of its own object, so it has to sit on the same root for all three to agree.
        card.timer = &root.AddComponent<QuelLibrary::UI::FrameTimer>()->Timer();
        auto* binding = root.AddComponent<QuelLibrary::Ads::TimerTemporaryBooster>();
        card.watch = root.CreateChild("Watch").AddComponent<engine::Button>();
        // Child(0) is "Watch" and Child(1) below is "Time" purely by creation order; a child
        // created earlier would shift both and put the components on the wrong objects.
        auto* activator = root.Child(0).AddComponent<QuelLibrary::Ads::AdsRewardActivator>(card.watch);
        card.time = root.CreateChild("Time").AddComponent<engine::Text>();
        auto* display =
            root.Child(1).AddComponent<Game::UI::TimerDisplay>(card.timer, card.time, "booster.ready");
        root.AddComponent<QuelLibrary::Ads::BlockButtonTemporaryBooster>(card.watch, card.timer);
        card.builder = root.AddComponent<QuelLibrary::Ads::AdsTemporaryBoosterBuilder>(
            QuelLibrary::Ads::AdsTemporaryBoosterBuilder::Fields{activator, binding, display, minutes, type});
        card.builder->Construct(boosters);
        return card;
    }
    void Watch(const Card& card) {
        // A failed ASSERT leaves only this helper, so the calling test goes on with its own
        // checks.
        ASSERT_TRUE(card.watch->Click());
        app.Frame(0.016f);
    }

    Game::BoosterCollection boosters{Game::Data::BoosterCollectionSavedData{}, fakes.clock};
    engine::GameObject* panel = nullptr;
};

TEST_F(BoosterCardsTest, AWatchedAdGrantsTheCardsMinutesAndLocksTheButtonUntilTheBoostEnds) {
    const Card coin = MakeCard(BoosterType::Coin, 30);
    EXPECT_TRUE(coin.watch->Interactable());
    EXPECT_EQ("Watch", coin.time->GetText());

    Watch(coin);
    auto& booster = boosters.GetItem(BoosterType::Coin);
    EXPECT_TRUE(booster.IsActive());
    EXPECT_EQ(fakes.clock.Now() + 30min, booster.EndTime());
    EXPECT_FALSE(coin.watch->Interactable());
    EXPECT_FALSE(coin.watch->Click());  // ads do not stack

    // The boost runs 30 minutes: after 29 one minute is left and the lock holds, and the further 1
    // min 1 s ends one second past the limit.
    fakes.clock.Advance(29min);
    app.Frame(0.016f);
    EXPECT_FALSE(coin.watch->Interactable());
    EXPECT_NE("Watch", coin.time->GetText());
    fakes.clock.Advance(1min + 1s);
    app.Frame(0.016f);
    EXPECT_TRUE(coin.watch->Interactable());
    EXPECT_EQ("Watch", coin.time->GetText());
}

TEST_F(BoosterCardsTest, TimeGrantedElsewhereWhileTheCardIsShownStartsItsCountdown) {
    const Card coin = MakeCard(BoosterType::Coin, 10);
    boosters.GetItem(BoosterType::Coin).Add(30min);  // a daily-bonus reward, say
    // No frame has run since the grant, so the lock must react to the grant itself and not to
    // polling.
    EXPECT_FALSE(coin.watch->Interactable());
    fakes.clock.Advance(30min + 1s);
    app.Frame(0.016f);
    EXPECT_TRUE(coin.watch->Interactable());
}

TEST_F(BoosterCardsTest, ACardShownAfterItsBoosterExpiredShowsTheEndTextAndIsFree) {
    boosters.GetItem(BoosterType::Research).Add(5min);
    // The booster ended a minute before its card exists, so no running timer can announce the end
    // to this card.
    fakes.clock.Advance(6min);
    const Card research = MakeCard(BoosterType::Research, 20);
    app.Frame(0.016f);
    EXPECT_TRUE(research.watch->Interactable());
    EXPECT_EQ("Watch", research.time->GetText());
}

TEST_F(BoosterCardsTest, TwoCardsRunIndependentCountdownsAndLocks) {
    const Card coin = MakeCard(BoosterType::Coin, 30);
    const Card knowledge = MakeCard(BoosterType::Knowledge, 10);
    Watch(knowledge);
    EXPECT_TRUE(coin.watch->Interactable());
    EXPECT_FALSE(knowledge.watch->Interactable());
    EXPECT_FALSE(boosters.GetItem(BoosterType::Coin).IsActive());
    app.Frame(0.016f);  // the reloaded ad is ready again
    Watch(coin);
    // Both boosts began at the same clock time: knowledge's 10 minutes are over by a second, while
    // coin still has 19 min 59 s.
    fakes.clock.Advance(10min + 1s);
    app.Frame(0.016f);
    EXPECT_TRUE(knowledge.watch->Interactable());
    EXPECT_FALSE(coin.watch->Interactable());
}

}  // namespace
