/*
 * Checks how a press on an ad button becomes a Watched event. The fixture sets the show outcome to
 * Nothing, so a shown ad reports just what a test makes it report, and Showing finds that ad.
 * Rewards are posted to the main thread, so Watched can fire only once app.Frame has run; the
 * tests use that gap to hide or destroy the window in between.
 */
#include "ads/ads_reward_activator.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/ads_mono_analytics.h"
#include "ads_fixture.h"
#include "analytics/fake_analytics_sdk.h"
#include "engine/widgets/button.h"

namespace {

using Game::Testing::ScriptedLoad;
using Game::Testing::ScriptedShow;
using QuelLibrary::Ads::AdsRewardActivator;

class AdsRewardActivatorTest : public ::testing::Test, public Game::Testing::AdsFixture {
protected:
    AdsRewardActivatorTest() {
        waterfallSdk.showOutcome = ScriptedShow::Nothing;
        MakeAdvertisements(false, true, false);
        auto& window = app.CreateObject("Window");
        button = window.CreateChild("WatchAds").AddComponent<engine::Button>();
        // Child(0) is WatchAds, so the button and the activator share one object, and its parent
        // is the window that later tests hide or destroy.
        activator = window.Child(0).AddComponent<AdsRewardActivator>(button);
        watched = activator->Watched.Subscribe([this] { ++watchedCount; });
    }
    // Gives the first ad that has been shown, or null when none has.
    Game::Testing::ScriptedRewardedAdsSdk::Ad* Showing() const {
        for (auto* ad : waterfallSdk.created)
            if (ad->shows > 0) return ad;
        return nullptr;
    }

    engine::Button* button = nullptr;
    AdsRewardActivator* activator = nullptr;
    Game::Subscription watched;
    int watchedCount = 0;
};

TEST_F(AdsRewardActivatorTest, APressShowsAnAdAndTheEarnedRewardFiresWatchedOnceOnTheNextFrame) {
    ASSERT_TRUE(button->Click());
    auto* ad = Showing();
    ASSERT_NE(nullptr, ad);
    // The reports come from another thread, and join makes sure that all three have been made
    // before the count is read. Earned is sent twice to check that one show pays once.
    std::thread([ad] {
        ad->ReportEarned();
        ad->ReportEarned();
        ad->ReportClosed();
    }).join();
    EXPECT_EQ(0, watchedCount);
    app.Frame(0.016f);  // the frame loop runs what the SDK thread posted
    EXPECT_EQ(1, watchedCount);
    // A further frame would reveal a second payment that arrived late.
    app.Frame(0.016f);
    EXPECT_EQ(1, watchedCount);
}

TEST_F(AdsRewardActivatorTest, NoAdReadyMeansThePressDoesNothing) {
    Game::Testing::AdsFixture empty;
    // One Never for each of the three units, so no ad becomes ready.
    empty.waterfallSdk.loads = {ScriptedLoad::Never, ScriptedLoad::Never, ScriptedLoad::Never};
    empty.MakeAdvertisements(false, true, false);
    auto& window = empty.app.CreateObject("Window");
    auto* press = window.AddComponent<engine::Button>();
    auto* idle = window.AddComponent<AdsRewardActivator>(press);
    int count = 0;
    auto sub = idle->Watched.Subscribe([&] { ++count; });
    press->Click();
    empty.app.Frame(0.016f);
    EXPECT_EQ(0, count);
    // A zero count could also come from an ad shown without a reward, so the shows are checked as
    // well.
    for (auto* ad : empty.waterfallSdk.created) EXPECT_EQ(0, ad->shows);
}

TEST_F(AdsRewardActivatorTest, ARewardThatArrivesAfterItsWindowClosedIsDropped) {
    button->Click();
    auto* ad = Showing();
    ASSERT_NE(nullptr, ad);
    activator->GameObject().Parent()->SetActive(false);  // the window closed meanwhile
    ad->ReportEarned();
    app.Frame(0.016f);
    // Showing the window again and running another frame proves that the reward was dropped, not
    // held back until the activator became active.
    activator->GameObject().Parent()->SetActive(true);
    app.Frame(0.016f);
    EXPECT_EQ(0, watchedCount);
}

TEST_F(AdsRewardActivatorTest, ARewardForAButtonThatIsGoneReachesNobody) {
    button->Click();
    auto* ad = Showing();
    ASSERT_NE(nullptr, ad);
    activator->GameObject().Parent()->Destroy();
    // Applied between Destroy and the report, so that the activator is gone by the time the ad
    // pays. The ad belongs to the SDK and can still report.
    app.ApplyPending();
    ad->ReportEarned();
    app.Frame(0.016f);
    EXPECT_EQ(0, watchedCount);
}

TEST_F(AdsRewardActivatorTest, AdsMonoAnalyticsReportsEachWatchedAdWhileShown) {
    Game::Testing::FakeAnalyticsSdk analytics;
    auto& host = activator->GameObject();
    host.AddComponent<QuelLibrary::Ads::AdsMonoAnalytics>(activator);
    host.AddComponent<QuelLibrary::Ads::AdsMonoAnalytics>(activator, "Ads_Booster_Coin");
    host.AddComponent<QuelLibrary::Ads::AdsMonoAnalytics>(activator, "");

    button->Click();
    Showing()->ReportEarned();
    app.Frame(0.016f);
    // The component added without a name reports as "Ads", the next one under the name it was
    // given, in the order they were added.
    EXPECT_EQ((std::vector<std::string>{"Ads", "Ads_Booster_Coin"}), analytics.Names());
    EXPECT_EQ("Ads", analytics.Events[0].parameterName);
    EXPECT_EQ(0.0, analytics.Events[0].value);
}

}  // namespace
