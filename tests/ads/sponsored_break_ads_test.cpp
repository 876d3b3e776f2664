/*
 * Plays simulated ad breaks through either network and through the ad service above them, checking
 * loading, countdown, closing, payment and load failures. The rig builds the chain from the inside
 * out: panel, SponsoredBreakAds, one network, then Advertisements, which the tests talk to. Frames
 * of half a second drive both the loading and the countdown, and random draws queued in the fake
 * services decide which loads fail.
 */
#include "ads/sponsored_break_ads.h"

#include <gtest/gtest.h>

#include "ads/ads_reward_activator.h"
#include "ads/advertisements.h"
#include "ads/video_ad_network.h"
#include "ads/waterfall_ad_network.h"
#include "engine/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/main_thread_queue.h"
#include "support/fake_services.h"

namespace {

using QuelLibrary::Ads::SponsoredBreakAds;
using QuelLibrary::Ads::SponsoredBreakSettings;

// The stand-in networks on one persistent object, as the game ships them.
struct StandInRig {
    Game::Platform::Services MakeServices() {
        auto made = fakes.Services();
        // The fake services get the rig's own main-thread queue before the application is built
        // from them.
        made.dispatch = &mainThread;
        return made;
    }
    void Make(SponsoredBreakSettings settings, bool waterfall) {
        auto& host = app.CreateObject("Advertisements");
        auto& panelRoot = host.CreateChild("SponsoredBreak");
        panel.root = &panelRoot;
        panel.countdown = panelRoot.CreateChild("Countdown").AddComponent<engine::Text>();
        panel.closeObject = &panelRoot.CreateChild("Close");
        panel.closeButton = panel.closeObject->AddComponent<engine::Button>();
        // The panel's pointers are filled in before this component is built from them, and the
        // component must exist before a network can be given it. The tests keep using the rig's
        // panel to read the text and press the button.
        standIn = host.AddComponent<SponsoredBreakAds>(settings, panel);
        QuelLibrary::Ads::AdsNetwork* network = nullptr;
        if (waterfall)
            network = host.AddComponent<QuelLibrary::Ads::WaterfallAdNetwork>(
                QuelLibrary::Ads::RewardAdUnitsByPriority::Keys{"a", "b", "c"}, standIn);
        else
            network = host.AddComponent<QuelLibrary::Ads::VideoAdNetwork>("game", "rewardedVideo", standIn);
        ads = host.AddComponent<QuelLibrary::Ads::Advertisements>(false, std::vector{network});
    }
    void Frames(int count) {
        // Each frame is 0.5 s, so two frames make one second of loading or countdown.
        for (int i = 0; i < count; ++i) app.Frame(0.5f);
    }

    Game::Testing::FakeServices fakes;
    Game::Platform::MainThreadQueue mainThread;
    // MakeServices uses fakes and mainThread, so both must stay declared above app; members are
    // initialised in declaration order.
    engine::Application app{MakeServices()};
    SponsoredBreakAds::Panel panel;
    SponsoredBreakAds* standIn = nullptr;
    QuelLibrary::Ads::Advertisements* ads = nullptr;
    int rewards = 0;
};

TEST(SponsoredBreakAdsTest, BothNetworksShowABreakWhoseCloseButtonAppearsAtTheEndAndPaysOnClose) {
    for (const bool waterfall : {true, false}) {
        SCOPED_TRACE(waterfall ? "first network" : "second network");
        StandInRig run;
        // The settings are the load time in seconds, the failure rate and the length of the break:
        // here one second, no failures and three seconds.
        run.Make({1.0f, 0.0f, 3.0f}, waterfall);
        EXPECT_FALSE(run.panel.root->ActiveSelf());
        EXPECT_FALSE(run.ads->IsReadyRewardAds());  // still loading
        run.Frames(2);
        ASSERT_TRUE(run.ads->IsReadyRewardAds());

        run.ads->ShowRewardAds([&run] { ++run.rewards; });
        EXPECT_TRUE(run.panel.root->ActiveSelf());
        EXPECT_FALSE(run.panel.closeObject->ActiveSelf());
        EXPECT_EQ("3", run.panel.countdown->GetText());
        EXPECT_FALSE(run.panel.closeButton->Click());
        // Three frames take 1.5 s off the 3 s; the remaining 1.5 s is shown rounded up as "2".
        // Three more bring it to zero and the close button appears.
        run.Frames(3);
        EXPECT_EQ("2", run.panel.countdown->GetText());  // 1.5 s left
        run.Frames(3);
        EXPECT_TRUE(run.panel.closeObject->ActiveSelf());

        EXPECT_TRUE(run.panel.closeButton->Click());
        run.Frames(1);
        EXPECT_FALSE(run.panel.root->ActiveSelf());
        EXPECT_EQ(1, run.rewards);
        // With the panel hidden again a second click is refused, and one more frame confirms that
        // the reward was paid just once.
        EXPECT_FALSE(run.panel.closeButton->Click());
        run.Frames(1);
        EXPECT_EQ(1, run.rewards);
    }
}

TEST(SponsoredBreakAdsTest, ALoadFailsAsOftenAsTheFailureRateSaysAndIsRetriedWhenAsked) {
    StandInRig first;
    first.Make({0.5f, 0.25f, 1.0f}, true);
    // Three units finish loading; two draws fall in the failing quarter. They come from the
    // stand-ins' own source: the game's, which times the factories' cycles, is not touched.
    first.fakes.standInRandom.PushFloat(0.8f);
    // At a rate of 0.25 the failing quarter is the top one: 0.8 and 0.9 lie above 0.75 and fail,
    // while 0.1 lies below it and loads.
    first.fakes.standInRandom.PushFloat(0.9f);
    first.fakes.standInRandom.PushFloat(0.1f);
    first.Frames(1);
    EXPECT_EQ(3, first.fakes.standInRandom.FloatCalls);
    EXPECT_EQ(0, first.fakes.random.FloatCalls);
    EXPECT_TRUE(first.ads->IsReadyRewardAds());  // the third unit loaded

    StandInRig second;
    second.Make({0.5f, 1.0f, 1.0f}, false);
    second.Frames(1);
    EXPECT_FALSE(second.ads->IsReadyRewardAds());  // failed, and asking reloads it
    // At a rate of 1 the limit drops to zero, so 0.5, which would load at the rate used above,
    // fails as well.
    second.fakes.standInRandom.PushFloat(0.5f);
    second.Frames(1);
    EXPECT_FALSE(second.ads->IsReadyRewardAds());
}

}  // namespace
