/*
 * Runs the ad service against two scripted SDKs: a waterfall of three units, asked first, and a
 * video network, asked second. Load outcomes are scripted before MakeAdvertisements, because the
 * first loads start there. Waterfall rewards are posted and arrive with mainThread.RunPending,
 * while the video network pays within the show call. IsReadyRewardAds is more than a question: it
 * also starts failed loads again, so the number of times a test calls it affects the counts
 * checked afterwards.
 */
#include "ads/advertisements.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/concrete_rewarded_ad.h"
#include "ads/reward_ad_units_by_priority.h"
#include "ads_fixture.h"

namespace {

using Game::Platform::ShowResult;
using Game::Testing::ScriptedLoad;
using Game::Testing::ScriptedShow;
using QuelLibrary::Ads::TypeLoadingAds;

class AdvertisementsTest : public ::testing::Test, public Game::Testing::AdsFixture {
protected:
    // The ids come in list order, which after the first loads is the priority order of the units.
    std::vector<std::string> UnitIds() const {
        std::vector<std::string> ids;
        for (auto* ad : waterfallSdk.created) ids.push_back(ad->unitId);
        return ids;
    }
    // The live ad object of a unit (a reload replaces it).
    Game::Testing::ScriptedRewardedAdsSdk::Ad* LiveAd(const std::string& unit) const {
        for (auto* ad : waterfallSdk.created)
            if (ad->unitId == unit) return ad;
        return nullptr;
    }
    int rewards = 0;
};

TEST_F(AdvertisementsTest, TestModeUsesTheTestUnitEverywhereAndStartsTheSecondNetworkInTestMode) {
    MakeAdvertisements(true);
    // Three units share a single start of the SDK.
    EXPECT_EQ(1, waterfallSdk.initializeCalls);
    EXPECT_EQ((std::vector<std::string>{"test-unit", "test-unit", "test-unit"}), UnitIds());
    EXPECT_TRUE(videoSdk.testMode);
    EXPECT_EQ("game-7", videoSdk.gameId);

    // A second fixture has its own SDK records, so the ids of the two modes do not mix.
    Game::Testing::AdsFixture other;
    other.MakeAdvertisements(false);
    std::vector<std::string> ids;
    for (auto* ad : other.waterfallSdk.created) ids.push_back(ad->unitId);
    EXPECT_EQ((std::vector<std::string>{"unit-a", "unit-b", "unit-c"}), ids);
    EXPECT_FALSE(other.videoSdk.testMode);
}

TEST_F(AdvertisementsTest, AFailedFirstUnitRetriesWhileTheSecondShows) {
    // The first three outcomes go to units a, b and c in that order; the fourth goes to the new
    // load of unit a and leaves it loading.
    waterfallSdk.loads = {ScriptedLoad::Fails, ScriptedLoad::Loads, ScriptedLoad::Loads, ScriptedLoad::Never};
    auto& ads = MakeAdvertisements(false, true, false);
    EXPECT_TRUE(ads.IsReadyRewardAds());
    // Asking started a new load of the failed unit: a new ad object, still loading.
    ASSERT_EQ(3u, waterfallSdk.created.size());
    // The failed ad has left the list and its replacement was added at the end, so a, b, c has
    // become b, c, a.
    EXPECT_EQ("unit-b", waterfallSdk.created.front()->unitId);
    EXPECT_EQ("unit-a", waterfallSdk.created.back()->unitId);

    auto* second = LiveAd("unit-b");
    ads.ShowRewardAds([this] { ++rewards; });
    // Read before RunPending, because handling the close replaces the ad object.
    EXPECT_EQ(1, second->shows);
    EXPECT_EQ(0, rewards);  // posted to the main thread, not yet run
    mainThread.RunPending();
    EXPECT_EQ(1, rewards);
}

TEST_F(AdvertisementsTest, AClosedUnitIsNotReadyUntilItsNewAdHasLoaded) {
    // Only unit a loads at first. The fourth outcome keeps its replacement loading until the test
    // calls ReportLoaded by hand.
    waterfallSdk.loads = {ScriptedLoad::Loads, ScriptedLoad::Never, ScriptedLoad::Never, ScriptedLoad::Never};
    auto& ads = MakeAdvertisements(false, true, false);
    ads.ShowRewardAds([this] { ++rewards; });
    auto* units = dynamic_cast<QuelLibrary::Ads::RewardAdUnitsByPriority*>(waterfall->AdSource());
    ASSERT_NE(nullptr, units);
    // The unit already counts as loading right after the show, although the posted reload has not
    // run yet.
    EXPECT_EQ(TypeLoadingAds::Loading, units->RewardedAds()[0]->GetTypeLoadingAds());
    mainThread.RunPending();  // the reward, then the reload
    EXPECT_EQ(1, rewards);
    EXPECT_FALSE(ads.IsReadyRewardAds());
    auto* reloaded = waterfallSdk.created.back();
    EXPECT_EQ("unit-a", reloaded->unitId);
    reloaded->ReportLoaded();
    EXPECT_TRUE(ads.IsReadyRewardAds());
}

TEST_F(AdvertisementsTest, CallbacksFromTheSdkThreadReachTheGameOnlyOnTheMainThreadAndPayOnce) {
    waterfallSdk.loads = {ScriptedLoad::Never, ScriptedLoad::Never, ScriptedLoad::Never};
    waterfallSdk.showOutcome = ScriptedShow::Nothing;
    auto& ads = MakeAdvertisements(false, true, false);
    EXPECT_FALSE(ads.IsReadyRewardAds());

    auto* ad = waterfallSdk.created[0];
    // Readiness changes with no RunPending in between: a load reported on the SDK thread is
    // visible at once, whereas a reward has to wait for the main thread.
    std::thread([ad] { ad->ReportLoaded(); }).join();
    EXPECT_TRUE(ads.IsReadyRewardAds());

    const auto mainId = std::this_thread::get_id();
    // A default id belongs to no thread, so the comparison with mainId would also fail if the
    // callback had not run.
    std::thread::id rewardedOn;
    ads.ShowRewardAds([&] {
        ++rewards;
        rewardedOn = std::this_thread::get_id();
    });
    ASSERT_EQ(1, ad->shows);
    // The SDK says "earned" twice and then closes, all from its own thread.
    std::thread([ad] {
        ad->ReportEarned();
        ad->ReportEarned();
        ad->ReportClosed();
    }).join();
    EXPECT_EQ(0, rewards);
    // Two earned reports and one close give 2 + 1 = 3 posted tasks. The repeated report is
    // therefore still queued, and it is when the tasks run that it pays nothing.
    EXPECT_EQ(3u, mainThread.PendingCount());
    mainThread.RunPending();
    EXPECT_EQ(1, rewards);
    EXPECT_EQ(mainId, rewardedOn);

    // A late "earned" of the ad already replaced pays nothing either.
    mainThread.RunPending();
    EXPECT_EQ(1, rewards);
}

TEST_F(AdvertisementsTest, ScriptedShowsPayOnlyWhatWasEarned) {
    struct Case {
        ScriptedShow show;
        int rewards;
    };
    for (const Case& c : {Case{ScriptedShow::EarnsAndCloses, 1}, Case{ScriptedShow::EarnsTwiceAndCloses, 1},
                          Case{ScriptedShow::ClosesWithoutEarning, 0}}) {
        // A new fixture for each case keeps the outcomes and pending tasks of one case out of the
        // next.
        Game::Testing::AdsFixture f;
        f.waterfallSdk.showOutcome = c.show;
        auto& ads = f.MakeAdvertisements(false, true, false);
        int paid = 0;
        ASSERT_TRUE(ads.IsReadyRewardAds());
        ads.ShowRewardAds([&] { ++paid; });
        f.mainThread.RunPending();
        // The second run gives anything posted during the first a chance to show up as an extra
        // payment.
        f.mainThread.RunPending();
        EXPECT_EQ(c.rewards, paid) << static_cast<int>(c.show);
    }
}

TEST_F(AdvertisementsTest, AUnitThatNeverLoadsLetsTheSecondNetworkShow) {
    waterfallSdk.loads = {ScriptedLoad::Never, ScriptedLoad::Never, ScriptedLoad::Never};
    auto& ads = MakeAdvertisements();
    // Units that are still loading do not count as ready, so this answer comes from the video
    // network.
    EXPECT_TRUE(ads.IsReadyRewardAds());
    ads.ShowRewardAds([this] { ++rewards; });
    EXPECT_EQ(1, videoSdk.shows);
    EXPECT_EQ(1, rewards);  // the second network reports on the main thread
}

TEST_F(AdvertisementsTest, NoAdAnywhereShowsNothingAndNeverCallsBack) {
    // Three failures for the first loads and three more for the retries, so that asking again does
    // not make a unit ready.
    waterfallSdk.loads = {ScriptedLoad::Fails, ScriptedLoad::Fails, ScriptedLoad::Fails,
                          ScriptedLoad::Fails, ScriptedLoad::Fails, ScriptedLoad::Fails};
    videoSdk.loadOutcome = ScriptedLoad::Fails;
    auto& ads = MakeAdvertisements();
    EXPECT_FALSE(ads.IsReadyRewardAds());
    ads.ShowRewardAds([this] { ++rewards; });
    mainThread.RunPending();
    EXPECT_EQ(0, rewards);
    EXPECT_EQ(0, videoSdk.shows);
    // The failed placement was loaded again by the question.
    EXPECT_EQ(2, videoSdk.loadCalls);
}

TEST_F(AdvertisementsTest, TheSecondNetworkPaysOnlyAFinishedShowAndOnlyOnce) {
    struct Case {
        ShowResult result;
        int reports;
        int rewards;
    };
    // A finished show reported twice still pays 1, while a skipped or failed show pays 0 although
    // it was reported.
    for (const Case& c : {Case{ShowResult::Finished, 1, 1}, Case{ShowResult::Skipped, 1, 0},
                          Case{ShowResult::Failed, 1, 0}, Case{ShowResult::Finished, 2, 1}}) {
        Game::Testing::AdsFixture f;
        f.videoSdk.finishResult = c.result;
        f.videoSdk.finishReports = c.reports;
        auto& ads = f.MakeAdvertisements(false, false, true);
        int paid = 0;
        ASSERT_TRUE(ads.IsReadyRewardAds());
        ads.ShowRewardAds([&] { ++paid; });
        // Checked without RunPending, since the video network calls back during the show.
        EXPECT_EQ(c.rewards, paid) << static_cast<int>(c.result) << " x" << c.reports;
    }
}

TEST_F(AdvertisementsTest, TheSecondNetworkIsStartedAgainWhileItSaysItIsNotStarted) {
    videoSdk.initializeSucceeds = false;
    videoSdk.loadOutcome = ScriptedLoad::Never;
    auto& ads = MakeAdvertisements(false, false, true);
    EXPECT_EQ(1, videoSdk.initializeCalls);
    EXPECT_FALSE(ads.IsReadyRewardAds());
    EXPECT_FALSE(ads.IsReadyRewardAds());
    // One start during setup and one for each of the two questions: 1 + 2 = 3.
    EXPECT_EQ(3, videoSdk.initializeCalls);
}

TEST_F(AdvertisementsTest, AServiceLookedUpBeforeAnyWasPlacedHasNoAds) {
    // MakeAdvertisements has not been called, yet Instance returns an object: one that has no ad
    // ready but still counts as initialised.
    auto* ads = QuelLibrary::Ads::Advertisements::Instance();
    ASSERT_NE(nullptr, ads);
    EXPECT_FALSE(ads->IsReadyRewardAds());
    EXPECT_TRUE(ads->IsInit());
}

}  // namespace
