#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/rewarded_ads.h"

namespace Game::Testing {

// What a scripted ad does when asked to load, and when shown.
enum class ScriptedLoad {
    Loads,  // reports loaded at once
    Fails,  // reports a failed load at once
    Never,  // reports nothing; the test may call back itself, from any thread
};
enum class ScriptedShow {
    EarnsAndCloses,
    EarnsTwiceAndCloses,
    ClosesWithoutEarning,
    Nothing,  // the test reports the show's outcome itself
};

// The first network's SDK, scripted: each Load takes the next load outcome (Loads when the
// script is empty), each Show the show outcome set for the SDK.
class ScriptedRewardedAdsSdk final : public Platform::IRewardedAdsSdk {
public:
    struct Ad final : Platform::IRewardedAd {
        ScriptedRewardedAdsSdk* sdk = nullptr;
        std::string unitId;
        Platform::RewardedAdCallbacks callbacks;
        std::atomic<bool> loaded{false};
        int loads = 0;
        int shows = 0;
        ~Ad() override { std::erase(sdk->created, this); }

        // What the SDK's own thread would do; safe from any thread.
        void ReportLoaded() {
            loaded = true;
            callbacks.loaded();
        }
        void ReportFailed() {
            loaded = false;
            callbacks.failedToLoad("scripted failure");
        }
        void ReportEarned() { callbacks.userEarnedReward(); }
        void ReportClosed() { callbacks.closed(); }

        void Load() override {
            ++loads;
            const ScriptedLoad outcome = sdk->NextLoad();
            if (outcome == ScriptedLoad::Loads) ReportLoaded();
            if (outcome == ScriptedLoad::Fails) ReportFailed();
        }
        bool IsLoaded() const override { return loaded; }
        void Show() override {
            ++shows;
            loaded = false;
            switch (sdk->showOutcome) {
                case ScriptedShow::EarnsTwiceAndCloses:
                    ReportEarned();
                    [[fallthrough]];
                case ScriptedShow::EarnsAndCloses:
                    ReportEarned();
                    ReportClosed();
                    break;
                case ScriptedShow::ClosesWithoutEarning:
                    ReportClosed();
                    break;
                case ScriptedShow::Nothing:
                    break;
            }
        }
    };

    void Initialize() override { ++initializeCalls; }
    std::unique_ptr<Platform::IRewardedAd> CreateRewardedAd(
        const std::string& adUnitId, Platform::RewardedAdCallbacks callbacks) override {
        auto ad = std::make_unique<Ad>();
        ad->sdk = this;
        ad->unitId = adUnitId;
        ad->callbacks = std::move(callbacks);
        created.push_back(ad.get());
        return ad;
    }

    ScriptedLoad NextLoad() {
        if (loads.empty()) return ScriptedLoad::Loads;
        const ScriptedLoad next = loads.front();
        loads.pop_front();
        return next;
    }

    std::deque<ScriptedLoad> loads;
    ScriptedShow showOutcome = ScriptedShow::EarnsAndCloses;
    int initializeCalls = 0;
    // The ad objects alive, in the order they were made (not owned).
    std::vector<Ad*> created;
};

// The second network's SDK, scripted: loads end as `loadOutcome` says, a show ends with
// `finishResult` (or not at all when `finishes` is false).
class ScriptedVideoAdsSdk final : public Platform::IVideoAdsSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(const std::string& id, bool test) override {
        ++initializeCalls;
        gameId = id;
        testMode = test;
        initialized = initializeSucceeds;
    }
    void AddListener(Platform::IVideoAdsListener& listener) override { listeners.push_back(&listener); }
    void RemoveListener(Platform::IVideoAdsListener& listener) override { std::erase(listeners, &listener); }
    void Load(const std::string& placementId) override {
        ++loadCalls;
        if (loadOutcome == ScriptedLoad::Loads) ReportReady(placementId);
        if (loadOutcome == ScriptedLoad::Fails) ReportError();
    }
    bool IsReady(const std::string& placementId) const override {
        return ready && placementId == readyPlacement;
    }
    void Show(const std::string& placementId) override {
        ++shows;
        ready = false;
        for (auto* listener : Listeners()) listener->OnUnityAdsDidStart(placementId);
        if (!finishes) return;
        for (int i = 0; i < finishReports; ++i)
            for (auto* listener : Listeners()) listener->OnUnityAdsDidFinish(placementId, finishResult);
    }

    void ReportReady(const std::string& placementId) {
        ready = true;
        readyPlacement = placementId;
        for (auto* listener : Listeners()) listener->OnUnityAdsReady(placementId);
    }
    void ReportError() {
        ready = false;
        for (auto* listener : Listeners()) listener->OnUnityAdsDidError("scripted error");
    }
    void ReportFinish(const std::string& placementId, Platform::ShowResult result) {
        for (auto* listener : Listeners()) listener->OnUnityAdsDidFinish(placementId, result);
    }

    bool initialized = false;
    bool initializeSucceeds = true;
    int initializeCalls = 0;
    std::string gameId;
    bool testMode = false;
    ScriptedLoad loadOutcome = ScriptedLoad::Loads;
    int loadCalls = 0;
    bool ready = false;
    std::string readyPlacement;
    int shows = 0;
    bool finishes = true;
    int finishReports = 1;
    Platform::ShowResult finishResult = Platform::ShowResult::Finished;
    std::vector<Platform::IVideoAdsListener*> listeners;

private:
    std::vector<Platform::IVideoAdsListener*> Listeners() const { return listeners; }
};

}  // namespace Game::Testing
