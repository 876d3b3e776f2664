/*
 * Loads one rewarded ad, shows it on request and prepares the next once it closes. The state sits
 * in a shared Core that SDK callbacks and posted work reach through weak pointers, so they find
 * nothing once it is gone. CreateAndLoadAd starts a new generation, Show records the generation it
 * showed, and GiveReward pays only for that one.
 */
#include "ads/concrete_rewarded_ad.h"

#include <utility>

namespace QuelLibrary::Ads {

ConcreteRewardedAd::ConcreteRewardedAd(Game::Platform::IRewardedAdsSdk& sdk,
                                       Game::Platform::IMainThreadDispatch& mainThread, std::string rewardId)
    : _core(std::make_shared<Core>()) {
    _core->sdk = &sdk;
    _core->mainThread = &mainThread;
    _core->rewardId = std::move(rewardId);
    CreateAndLoadAd(_core);
}

ConcreteRewardedAd::~ConcreteRewardedAd() {
    // The SDK promises no callback after its object is gone; posted work finds the core
    // expired once the last reference below is released.
    _core->rewardedAd.reset();
}

void ConcreteRewardedAd::CreateAndLoadAd(const std::shared_ptr<Core>& core) {
    core->state = TypeLoadingAds::Loading;
    // Raised before the callbacks are built: each captures its own ad's number, and those of the
    // replaced ad no longer match.
    const std::uint64_t generation = ++core->generation;
    std::weak_ptr<Core> weak = core;
    Game::Platform::IMainThreadDispatch* mainThread = core->mainThread;

    Game::Platform::RewardedAdCallbacks callbacks;
    callbacks.loaded = [weak, generation] {
        if (auto live = weak.lock(); live && live->generation == generation)
            live->state = TypeLoadingAds::Ready;
    };
    callbacks.failedToLoad = [weak, generation](const std::string&) {
        if (auto live = weak.lock(); live && live->generation == generation)
            live->state = TypeLoadingAds::Error;
    };
    callbacks.userEarnedReward = [weak, generation, mainThread] {
        mainThread->Post([weak, generation] {
            if (auto live = weak.lock()) GiveReward(*live, generation);
        });
    };
    // The new ad object is made on the main thread, never inside the SDK's own callback;
    // until then the unit reads as loading.
    callbacks.closed = [weak, generation, mainThread] {
        auto live = weak.lock();
        if (!live || live->generation != generation) return;
        live->state = TypeLoadingAds::Loading;
        mainThread->Post([weak, generation] {
            auto again = weak.lock();
            // Checked again, since another load may have begun between the post and this run.
            if (again && again->generation == generation) CreateAndLoadAd(again);
        });
    };

    // The assignment destroys the previous ad object, so this must not run inside one of that ad's
    // own callbacks.
    core->rewardedAd = core->sdk->CreateRewardedAd(core->rewardId, std::move(callbacks));
    if (core->rewardedAd) core->rewardedAd->Load();
}

void ConcreteRewardedAd::GiveReward(Core& core, std::uint64_t generation) {
    // Compares with the shown generation, not the current one. If ad 1 closes and ad 2 starts
    // loading before the reward arrives, shownGeneration is still 1 and the reward can be paid;
    // once ad 2 is shown, a late reward for ad 1 is dropped.
    if (!core.rewardPending || core.shownGeneration != generation) return;
    core.rewardPending = false;
    if (core.onGiveReward) {
        // Moved out and cleared before the call, so a reward that itself calls Show does not have
        // its new callback wiped afterwards.
        auto reward = std::move(core.onGiveReward);
        core.onGiveReward = nullptr;
        reward();
    }
}

bool ConcreteRewardedAd::IsReadyAds() {
    if (_core->rewardedAd && _core->rewardedAd->IsLoaded()) return true;
    if (_core->state == TypeLoadingAds::Error) CreateAndLoadAd(_core);
    return false;
}

bool ConcreteRewardedAd::Show(std::function<void()> giveReward) {
    _core->onGiveReward = std::move(giveReward);
    if (!IsReadyAds()) return false;
    _core->shownGeneration = _core->generation;
    _core->rewardPending = true;
    _core->rewardedAd->Show();
    return true;
}

}  // namespace QuelLibrary::Ads
