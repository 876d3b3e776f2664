#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "platform/random.h"
#include "platform/rewarded_ads.h"
#include "platform/standard_random.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace QuelLibrary::Ads {

// How the stand-in networks behave: how long a load takes, how often one fails, and how long
// a break lasts before it can be closed.
struct SponsoredBreakSettings {
    float LoadSeconds = 2.0f;
    // 0 never fails, 1 always fails.
    float FailureRate = 0.0f;
    float BreakSeconds = 5.0f;
};

// A STAND-IN for both rewarded-ad networks, shipped where no real ad SDK exists (the desktop,
// the headless game): instead of an ad it shows the game's own "sponsored break", a full-screen
// panel with a countdown whose close button appears when the countdown ends. Closing it earns
// the reward. Loads take a while and fail now and then, as the settings say, so the game meets
// the same answers a real network gives.
class SponsoredBreakAds final : public engine::Component,
                                public Game::Platform::IRewardedAdsSdk,
                                public Game::Platform::IVideoAdsSdk {
public:
    // The panel's widgets, built hidden.
    struct Panel {
        engine::GameObject* root = nullptr;
        engine::Text* countdown = nullptr;
        engine::GameObject* closeObject = nullptr;
        engine::Button* closeButton = nullptr;
    };
    SponsoredBreakAds(SponsoredBreakSettings settings, Panel panel) : _settings(settings), _panel(panel) {}
    ~SponsoredBreakAds() override;

    // The first network's face.
    void Initialize() override {}
    std::unique_ptr<Game::Platform::IRewardedAd> CreateRewardedAd(
        const std::string& adUnitId, Game::Platform::RewardedAdCallbacks callbacks) override;

    // The second network's face.
    bool IsInitialized() const override { return _videoInitialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(Game::Platform::IVideoAdsListener& listener) override;
    void RemoveListener(Game::Platform::IVideoAdsListener& listener) override;
    void Load(const std::string& placementId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    // The panel lives in the game scene, drawn over its screens, and is handed over each time
    // the scene is built; an empty one (the scene going away) draws nothing.
    void SetPanel(Panel panel);
    bool IsBreakShown() const { return _break != nullptr; }
    // Seconds until the close button appears; 0 when it is there or no break is shown.
    float SecondsLeft() const;

    void Awake() override;
    void Update(float deltaTime) override;

private:
    class StandInAd;
    struct Break {
        float left = 0.0f;
        std::function<void()> earned;
    };
    struct PendingLoad {
        float left = 0.0f;
        std::function<void(bool ok)> done;
        const void* owner = nullptr;
        bool due = false;
    };

    void StartLoad(const void* owner, std::function<void(bool ok)> done);
    void CancelLoads(const void* owner);
    void StartBreak(std::function<void()> earned);
    void RenderCountdown();
    void OnClose();
    void ForgetAd(StandInAd& ad);
    // Where the failures are drawn: the host's stand-in source, else one of the stand-in's
    // own, never the game's (the game's draws are its factories' cycles).
    Game::Platform::IRandom& Draws();

    SponsoredBreakSettings _settings;
    Panel _panel;
    std::vector<PendingLoad> _loads;
    std::unique_ptr<Break> _break;
    std::vector<StandInAd*> _ads;
    bool _videoInitialized = false;
    std::vector<Game::Platform::IVideoAdsListener*> _listeners;
    std::map<std::string, bool> _placementsReady;
    Game::Subscription _closeClicked;
    std::unique_ptr<Game::Platform::StandardRandom> _ownDraws;
};

}  // namespace QuelLibrary::Ads
