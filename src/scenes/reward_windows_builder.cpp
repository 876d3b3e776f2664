// The reward windows: offline earnings, prestige, daily bonus, free chest, daily offer and the
// rate prompt, their HUD buttons, their start-up steps and the start-up offers.

#include "scenes/reward_windows_builder.h"

#include <algorithm>

#include "ads/ads_mono_analytics.h"
#include "ads/ads_reward_activator.h"
#include "ads/advertisements.h"
#include "app/daily_bonus_configs.h"
#include "app/game_info.h"
#include "app/initializer.h"
#include "economy/offline_earnings.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/run_long_services.h"
#include "scenes/scene_content_error.h"
#include "scenes/scene_file.h"
#include "screens/rewards/offline_earnings_window.h"
#include "screens/rewards/resumed_offline_earnings.h"
#include "screens/rewards/reward_offer_item.h"
#include "screens/rewards/starting_offer_creator.h"

namespace Game::Scenes {

namespace {

constexpr const char* ContentPath = "Scenes/RewardWindows.json";

// The ad service of the run, as the reward windows ask it.
class AdvertisementsRewardAds final : public UI::IRewardAds {
public:
    // The service is looked up on each call and not kept, so a missing or replaced instance is
    // noticed. With no service the answer is simply that no ad is ready.
    bool IsReadyRewardAds() override {
        auto* ads = QuelLibrary::Ads::Advertisements::Instance();
        return ads != nullptr && ads->IsReadyRewardAds();
    }
    // With no ad service the request is dropped and the callback is destroyed without being run,
    // so a caller must not count on it being called.
    void ShowRewardAds(std::function<void()> callback) override {
        if (auto* ads = QuelLibrary::Ads::Advertisements::Instance()) ads->ShowRewardAds(std::move(callback));
    }
};

// Lends the scene's game to the run's purchase processor while the scene lives.
class PurchaseGameLease final : public engine::Component {
public:
    explicit PurchaseGameLease(PurchaseProcessor* processor) : _processor(processor) {}
    void OnDestroy() override {
        if (_processor != nullptr) _processor->Detach();
    }

private:
    PurchaseProcessor* _processor;
};

// Keeps what the reward builders share alive as long as the scene.
class RewardScreensHolder final : public engine::Component {
public:
    // Only the pointer moves into the component; the RewardScreens stays at its heap address, so
    // references taken earlier remain valid.
    explicit RewardScreensHolder(std::unique_ptr<RewardScreens> rewards) : _rewards(std::move(rewards)) {}
    RewardScreens& Rewards() { return *_rewards; }

private:
    std::unique_ptr<RewardScreens> _rewards;
};

}  // namespace

RewardWindowsContent LoadRewardWindowsContent(const Platform::IAssets& assets,
                                              const std::vector<int>& factoryIds) {
    const SceneFile file(assets, ContentPath);
    const SceneField root = file.Root();
    RewardWindowsContent content;
    content.OfflineEarningsTriplePrice = root["OfflineEarningsTriplePrice"].Int(1, 1000000);
    content.PrestigeFivefoldPrice = root["PrestigeFivefoldPrice"].Int(1, 1000000);
    content.RateGameFactoriesBuilt =
        root["RateGameFactoriesBuilt"].Int(1, std::max(1, static_cast<int>(factoryIds.size())));
    content.StoreUrl = root["StoreUrl"].String();
    if (!Platform::IsWebAddress(content.StoreUrl)) root["StoreUrl"].Fail("not an http or https address");
    return content;
}

WatchAdButton AddWatchAdButton(engine::GameObject& parent, const std::string& name, const Layout& layout,
                               const std::string& labelKey) {
    WatchAdButton watch;
    watch.button = TextButton(parent, name, layout, labelKey, "button_green");
    auto* activator =
        watch.button.object->AddComponent<QuelLibrary::Ads::AdsRewardActivator>(watch.button.button);
    // This points into the activator component, so it must not be used after the button's object
    // is gone.
    watch.watched = &activator->Watched;
    return watch;
}

// The width is captured by value because the lambda may run after this function has returned. The
// icon and text are created before the RewardOfferItem, which takes their addresses.
engine::ObjectTemplate RewardLineTemplate(float width) {
    return engine::ObjectTemplate("RewardLine", [width](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {width, 90}});
        engine::Image& icon = Picture(root, "Icon", At({0, 0.5f}, {80, 80}, {10, 0}, {0, 0.5f}), "coins");
        // The 110 clears the icon, which starts at 10 and is 80 wide, and leaves a gap of 20.
        engine::Text& text = Label(root, "Description", Inset(110, 0, 0, 0), Look::Body());
        root.AddComponent<UI::RewardOfferItem>(&icon, &text);
    });
}

void BuildRewardWindows(GameScreens& screens) {
    GameInfo& info = *screens.info;
    Platform::Services& services = *screens.services.platform;
    auto owned = std::make_unique<RewardScreens>();
    RewardScreens& rewards = *owned;
    screens.canvas->AddComponent<RewardScreensHolder>(std::move(owned));

    // Every content file is read and checked here, before the start-up sequence and any save.
    std::vector<int> factoryIds;
    for (const FactoryResource& factory : info.Factories()) factoryIds.push_back(factory.Id());
    rewards.content = LoadRewardWindowsContent(*services.assets, factoryIds);
    rewards.dailyBonusDays = LoadDailyBonusConfigs(*services.assets);
    rewards.chests = LoadFreeDailyChestConfigs(*services.assets);
    rewards.dailyOffers = LoadDailyOffersConfigs(*services.assets);

    rewards.state = std::make_unique<UI::RewardGameState>(UI::RewardGameState{
        info.Currency(), info.Factories(), info.Knowledges(), info.Researches(), info.Boosters(),
        info.DailyBonus(), info.FreeDailyChest(), info.DailyOffer(), info.Session(), info.StateTutorial(),
        info.Prestige(), info.Analytics().FirstUpgradedFactories, [&info] { info.SaveData(); },
        [&info](double prestige) { info.UpgradePrestige(prestige); },
        [&info] { return info.SystemData().DateSaved; }});
    // Every real-money pack is credited by the run's purchase processor, to this game, from now
    // until the scene goes.
    if (PurchaseProcessor* processor = PurchaseProcessorHost::Find(*screens.services.app)) {
        const OffersConfig packs = LoadOffersConfig(*services.assets);
        PurchaseCatalogue catalogue{packs.GemsOfferCollection, packs.ChestOfferCollection, {}};
        for (const DailyOffersConfig& step : rewards.dailyOffers)
            catalogue.DailyOffers.insert(catalogue.DailyOffers.end(), step.Offers.begin(), step.Offers.end());
        processor->Attach(PurchaseGame{&info.Purchases(), &info.Currency(), &info.Factories(), &info.Knowledges(),
                                       &info.Researches(), &info.Boosters(), &info.DailyOffer(),
                                       [&info] {
                                           info.SaveData();
                                           return !info.LastSaveProblem().has_value();
                                       }},
                          std::move(catalogue));
        screens.canvas->AddComponent<PurchaseGameLease>(processor);
        rewards.processor = processor;
    }
    rewards.ads = std::make_unique<AdvertisementsRewardAds>();
    if (services.purchasing != nullptr) rewards.storeListener = &services.purchasing->StoreListener();

    // A column on the left under the booster cards. It hangs from the HUD so that every window
    // is drawn over it.
    rewards.rewardButtons =
        &Node(*screens.hud, "RewardButtons",
              Layout{{0, 0}, {0, 0}, {0, 1}, {Look::Margin, -(150 + 2 * Look::Gap)}, {150, 480}});

    BuildDailyBonusWindow(screens, rewards);
    BuildOfferWindows(screens, rewards);
    BuildOfflineEarningsWindow(screens, rewards);
    BuildFreeDailyChestWindow(screens, rewards);
    BuildPrestigeWindow(screens, rewards);
    BuildRateGameWindow(screens, rewards);

    // The start-up offers, in the configured order: offline earnings (a returning player sees
    // first what the time away earned), daily offer, free chest.
    engine::GameObject& offers = screens.canvas->CreateChild("StartingOffers");
    rewards.startingOffers = offers.AddComponent<UI::StartingOfferCreator>();
    rewards.startingOffers->Construct(info.StateTutorial(), rewards.startingOfferMakers);
    // Time the game spent suspended is offered as time it was closed.
    offers.AddComponent<UI::ResumedOfflineEarnings>()->Construct(
        *rewards.state, *screens.services.offlineEarnings, rewards.startingOffers->Queue());
}

}  // namespace Game::Scenes
