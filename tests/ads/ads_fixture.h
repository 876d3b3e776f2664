#pragma once

#include <array>
#include <string>

#include "ads/advertisements.h"
#include "ads/video_ad_network.h"
#include "ads/waterfall_ad_network.h"
#include "engine/application.h"
#include "platform/main_thread_queue.h"
#include "support/fake_services.h"
#include "support/scripted_rewarded_ads_sdk.h"

namespace Game::Testing {

// A running application whose services carry a main-thread queue and both scripted SDKs; the
// ad service is made on demand, with the networks the test asks for.
class AdsFixture {
public:
    AdsFixture() = default;

    static QuelLibrary::Ads::RewardAdUnitsByPriority::Keys Keys() { return {"unit-a", "unit-b", "unit-c"}; }

    // The ad service on one persistent object: the first network, then the second.
    QuelLibrary::Ads::Advertisements& MakeAdvertisements(bool isTestMode = false, bool waterfall = true,
                                                         bool video = true) {
        auto& host = app.CreateObject("Advertisements");
        host.MarkPersistent();
        std::vector<QuelLibrary::Ads::AdsNetwork*> networks;
        if (waterfall) {
            this->waterfall =
                host.AddComponent<QuelLibrary::Ads::WaterfallAdNetwork>(Keys(), nullptr, "test-unit");
            networks.push_back(this->waterfall);
        }
        if (video) {
            this->video = host.AddComponent<QuelLibrary::Ads::VideoAdNetwork>("game-7", "rewardedVideo");
            networks.push_back(this->video);
        }
        return *host.AddComponent<QuelLibrary::Ads::Advertisements>(isTestMode, networks);
    }

    Platform::Services MakeServices() {
        Platform::Services made = fakes.Services();
        made.dispatch = &mainThread;
        made.rewardedAds = &waterfallSdk;
        made.videoAds = &videoSdk;
        return made;
    }

    FakeServices fakes;
    Platform::MainThreadQueue mainThread;
    ScriptedRewardedAdsSdk waterfallSdk;
    ScriptedVideoAdsSdk videoSdk;
    Platform::Services services = MakeServices();
    engine::Application app{services};
    QuelLibrary::Ads::WaterfallAdNetwork* waterfall = nullptr;
    QuelLibrary::Ads::VideoAdNetwork* video = nullptr;
};

}  // namespace Game::Testing
