/*
 * Plays both ad networks with two shared mechanisms: a queue of timed loads and a single break on
 * the panel. Loads and shows from either network enter through StartLoad and StartBreak, and each
 * brings a callback that answers in that network's own terms. Update counts down the loads and the
 * break, while OnClose ends the break and runs its callback. That callback reports the reward and,
 * for a placement, queues the next load.
 */
#include "ads/sponsored_break_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

namespace QuelLibrary::Ads {

// One stand-in ad of the first network: it loads once, shows once.
class SponsoredBreakAds::StandInAd final : public Game::Platform::IRewardedAd {
public:
    StandInAd(SponsoredBreakAds& owner, Game::Platform::RewardedAdCallbacks callbacks)
        : _owner(&owner), _callbacks(std::move(callbacks)) {}
    // Takes the ad off the owner's list and cancels its queued loads, whose callbacks hold a raw
    // pointer to it. After Detach there is no owner left to tell.
    ~StandInAd() override {
        if (_owner != nullptr) _owner->ForgetAd(*this);
    }

    void Load() override {
        if (_owner == nullptr) return;
        _owner->StartLoad(this, [this](bool ok) {
            _loaded = ok;
            if (ok && _callbacks.loaded) _callbacks.loaded();
            if (!ok && _callbacks.failedToLoad)
                _callbacks.failedToLoad("The sponsored break could not be prepared");
        });
    }
    bool IsLoaded() const override { return _loaded; }
    void Show() override {
        if (_owner == nullptr || !_loaded) return;
        _loaded = false;
        // The callbacks are copied: the close callback may lead to this ad being replaced.
        auto callbacks = _callbacks;
        // The reward is reported before the close, so a game that replaces the ad on closing has
        // already heard of it.
        _owner->StartBreak([callbacks] {
            if (callbacks.userEarnedReward) callbacks.userEarnedReward();
            if (callbacks.closed) callbacks.closed();
        });
    }
    void Detach() { _owner = nullptr; }

private:
    SponsoredBreakAds* _owner;
    Game::Platform::RewardedAdCallbacks _callbacks;
    bool _loaded = false;
};

SponsoredBreakAds::~SponsoredBreakAds() {
    // The ads belong to their callers and may outlive this object. Once detached, their Load, Show
    // and destructor no longer reach it.
    for (StandInAd* ad : _ads) ad->Detach();
}

void SponsoredBreakAds::Awake() {
    SetPanel(_panel);
}

void SponsoredBreakAds::SetPanel(Panel panel) {
    // The old button's subscription goes first, so its clicks no longer end a break after the
    // panel is swapped.
    _closeClicked.Reset();
    _panel = panel;
    if (_panel.closeButton != nullptr)
        _closeClicked = _panel.closeButton->OnClick.Subscribe([this] { OnClose(); });
    // A break carries on across a change of panel. With 2.3 seconds left, the new panel appears
    // with its close button hidden and a countdown of 3.
    if (_panel.root != nullptr) _panel.root->SetActive(_break != nullptr);
    if (_panel.closeObject != nullptr)
        _panel.closeObject->SetActive(_break != nullptr && _break->left <= 0.0f);
    RenderCountdown();
}

std::unique_ptr<Game::Platform::IRewardedAd> SponsoredBreakAds::CreateRewardedAd(
    const std::string&, Game::Platform::RewardedAdCallbacks callbacks) {
    auto ad = std::make_unique<StandInAd>(*this, std::move(callbacks));
    // The caller owns the ad; this list holds a bare pointer, which the ad's destructor removes
    // through ForgetAd.
    _ads.push_back(ad.get());
    return ad;
}

void SponsoredBreakAds::ForgetAd(StandInAd& ad) {
    std::erase(_ads, &ad);
    CancelLoads(&ad);
}

void SponsoredBreakAds::Initialize(const std::string&, bool) {
    _videoInitialized = true;
}

void SponsoredBreakAds::AddListener(Game::Platform::IVideoAdsListener& listener) {
    _listeners.push_back(&listener);
}

void SponsoredBreakAds::RemoveListener(Game::Platform::IVideoAdsListener& listener) {
    std::erase(_listeners, &listener);
}

void SponsoredBreakAds::Load(const std::string& placementId) {
    // A reload makes the placement unready until its load succeeds, even if it was ready before.
    _placementsReady[placementId] = false;
    StartLoad(this, [this, placementId](bool ok) {
        _placementsReady[placementId] = ok;
        const auto listeners = _listeners;
        for (auto* listener : listeners) {
            if (ok)
                listener->OnUnityAdsReady(placementId);
            else
                listener->OnUnityAdsDidError("The sponsored break could not be prepared");
        }
    });
}

bool SponsoredBreakAds::IsReady(const std::string& placementId) const {
    const auto it = _placementsReady.find(placementId);
    return it != _placementsReady.end() && it->second;
}

void SponsoredBreakAds::Show(const std::string& placementId) {
    if (!IsReady(placementId)) return;
    _placementsReady[placementId] = false;
    for (auto* listener : std::vector(_listeners)) listener->OnUnityAdsDidStart(placementId);
    // The result is always Finished, because OnClose refuses to end a break before its countdown
    // is over. Listeners hear it before the next load is queued.
    StartBreak([this, placementId] {
        for (auto* listener : std::vector(_listeners))
            listener->OnUnityAdsDidFinish(placementId, Game::Platform::ShowResult::Finished);
        // The placement is ready again after a while, as a real one would be.
        Load(placementId);
    });
}

void SponsoredBreakAds::StartLoad(const void* owner, std::function<void(bool ok)> done) {
    // A negative time counts as zero. Even then the callback waits for an Update and never runs
    // inside the call that asked for the load. A load of 2 seconds with frames of 0.5 finishes in
    // the fourth Update.
    _loads.push_back(PendingLoad{std::max(0.0f, _settings.LoadSeconds), std::move(done), owner});
}

void SponsoredBreakAds::CancelLoads(const void* owner) {
    std::erase_if(_loads, [owner](const PendingLoad& load) { return load.owner == owner; });
}

void SponsoredBreakAds::StartBreak(std::function<void()> earned) {
    if (_break != nullptr) return;  // one break at a time
    _break = std::make_unique<Break>(Break{std::max(0.0f, _settings.BreakSeconds), std::move(earned)});
    if (_panel.root != nullptr) _panel.root->SetActive(true);
    // A break of zero length must offer its close button here, since Update skips breaks that have
    // no time left.
    if (_panel.closeObject != nullptr) _panel.closeObject->SetActive(_break->left <= 0.0f);
    RenderCountdown();
}

float SponsoredBreakAds::SecondsLeft() const {
    return _break == nullptr ? 0.0f : std::max(0.0f, _break->left);
}

void SponsoredBreakAds::RenderCountdown() {
    if (_panel.countdown == nullptr || _break == nullptr) return;
    // Rounded up, so 4.2 seconds read as 5 and 0.1 as 1; the text goes blank only when the
    // countdown is over.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, _break->left)));
    _panel.countdown->SetText(seconds > 0 ? std::to_string(seconds) : std::string());
}

void SponsoredBreakAds::Update(float deltaTime) {
    // Only loads that were due when the frame began finish in it; each is taken out before its
    // callback runs, since a callback may start or cancel loads.
    for (auto& load : _loads) {
        load.left -= deltaTime;
        load.due = load.left <= 0.0f;
    }
    // The search starts over after each callback, because a callback may have changed the vector.
    // Loads added meanwhile are not marked due and wait for a later frame.
    for (;;) {
        const auto it =
            std::find_if(_loads.begin(), _loads.end(), [](const PendingLoad& load) { return load.due; });
        if (it == _loads.end()) break;
        PendingLoad load = std::move(*it);
        _loads.erase(it);
        // The top share of the draws fails, so a source that always draws its lowest value
        // (a scripted test source) never fails unless every load must.
        const bool fails =
            _settings.FailureRate > 0.0f && Draws().Range(0.0f, 1.0f) >= 1.0f - _settings.FailureRate;
        // With a FailureRate of 0.25, draws from 0.75 up fail. At 1 the threshold is 0 and every
        // draw fails; at 0 nothing is drawn.
        load.done(!fails);
    }

    if (_break == nullptr || _break->left <= 0.0f) return;
    _break->left -= deltaTime;
    RenderCountdown();
    if (_break->left <= 0.0f && _panel.closeObject != nullptr) _panel.closeObject->SetActive(true);
}

Game::Platform::IRandom& SponsoredBreakAds::Draws() {
    // The host's source is looked up on each draw, so one installed later takes over. The own
    // source is made on first need and then kept.
    if (Game::Platform::IRandom* host = Services().standInRandom) return *host;
    if (_ownDraws == nullptr) _ownDraws = std::make_unique<Game::Platform::StandardRandom>();
    return *_ownDraws;
}

void SponsoredBreakAds::OnClose() {
    if (_break == nullptr || _break->left > 0.0f) return;
    // The break is taken out and the panel hidden before the callback runs, so the callback can
    // start another break, which StartBreak would otherwise refuse.
    auto ended = std::move(_break);
    if (_panel.root != nullptr) _panel.root->SetActive(false);
    if (ended->earned) ended->earned();
}

}  // namespace QuelLibrary::Ads
