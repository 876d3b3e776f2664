#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/offer_maker.h"
#include "engine/widgets/object_template.h"
#include "platform/assets.h"
#include "platform/purchasing.h"
#include "rewards/daily_bonus_config.h"
#include "rewards/free_daily_chest_config.h"
#include "rewards/offer.h"
#include "scenes/widgets.h"
#include "screens/rewards/reward_ads.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class GameObject;
}

namespace Game {
class IInitializer;
class OfflineEarnings;
class PurchaseProcessor;
}  // namespace Game

namespace Game::UI {
class FreeDailyChestWindow;
class OfflineEarningsWindow;
class PrestigeWindow;
class DailyBonusWindow;
class RateGameWindow;
class StartingOfferCreator;
}  // namespace Game::UI

namespace Game::Scenes {

struct GameScreens;

// The designer's values of the reward windows, from content/Scenes/RewardWindows.json.
struct RewardWindowsContent {
    // Gems for the tripled offline earnings and for the fivefold prestige.
    int OfflineEarningsTriplePrice = 0;
    int PrestigeFivefoldPrice = 0;
    // The factories built in a run that bring up the rate prompt, and the page it opens.
    int RateGameFactoriesBuilt = 5;
    std::string StoreUrl;
};

// Reads and checks the file: prices of at least 1 gem, a count of factories of the catalogue
// (`factoryIds`), an http or https store address. Errors throw SceneContentError naming the file and field.
RewardWindowsContent LoadRewardWindowsContent(const Platform::IAssets& assets,
                                              const std::vector<int>& factoryIds);

// What the reward windows' builders share while the scene is built; it stays alive with the
// scene (the game state view and the start-up steps are referred to by the presenters).
struct RewardScreens {
    RewardWindowsContent content;
    std::vector<DailyBonusConfig> dailyBonusDays;
    std::vector<FreeDailyChestConfig> chests;
    std::vector<DailyOffersConfig> dailyOffers;
    std::unique_ptr<UI::RewardGameState> state;
    std::unique_ptr<UI::IRewardAds> ads;
    Platform::IStoreListener* storeListener = nullptr;
    PurchaseProcessor* processor = nullptr;
    // The start-up steps handed to the game's initializer.
    std::vector<std::unique_ptr<IInitializer>> initializers;
    // The HUD column of reward buttons.
    engine::GameObject* rewardButtons = nullptr;

    UI::OfflineEarningsWindow* offlineEarningsWindow = nullptr;
    UI::FreeDailyChestWindow* freeDailyChestWindow = nullptr;
    UI::StartingOfferCreator* startingOffers = nullptr;
    std::vector<IOfferMaker*> startingOfferMakers;  // offline earnings, daily offer, free chest
    std::vector<std::unique_ptr<IOfferMaker>> ownedMakers;
};

// Every reward window, its HUD button and its start-up step, then the start-up offers.
void BuildRewardWindows(GameScreens& screens);

// One builder per window (scenes/<window>_builder.cpp).
void BuildOfflineEarningsWindow(GameScreens& screens, RewardScreens& rewards);
void BuildPrestigeWindow(GameScreens& screens, RewardScreens& rewards);
void BuildDailyBonusWindow(GameScreens& screens, RewardScreens& rewards);
void BuildFreeDailyChestWindow(GameScreens& screens, RewardScreens& rewards);
void BuildOfferWindows(GameScreens& screens, RewardScreens& rewards);
void BuildRateGameWindow(GameScreens& screens, RewardScreens& rewards);

// A watch-ad button whose Watched event the window's presenter listens to.
struct WatchAdButton {
    ButtonParts button;
    Event<>* watched = nullptr;
};
WatchAdButton AddWatchAdButton(engine::GameObject& parent, const std::string& name, const Layout& layout,
                               const std::string& labelKey);
// A reward line (icon and description) for the chest and offer windows.
engine::ObjectTemplate RewardLineTemplate(float width);

}  // namespace Game::Scenes
