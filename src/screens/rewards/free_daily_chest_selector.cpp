/*
 * Chooses the free chest for the current day counter and passes it to the chest window, once in
 * Init, which also starts the checker, and again on each Received event.
 */
#include "screens/rewards/free_daily_chest_selector.h"

#include "screens/rewards/free_daily_chest_checker.h"
#include "screens/rewards/free_daily_chest_window.h"
#include "ui/required.h"

namespace Game::UI {

void FreeDailyChestSelector::Awake() {
    QuelLibrary::UI::Required(_freeDailyChestWindow, *this, "FreeDailyChestSelector", "chest window");
    QuelLibrary::UI::Required(_freeDailyChestChecker, *this, "FreeDailyChestSelector", "chest checker");
}

void FreeDailyChestSelector::Init(RewardGameState& gameState, std::vector<FreeDailyChestConfig> configs) {
    if (configs.empty()) throw std::invalid_argument("there is no free chest");
    _configs = std::move(configs);
    _freeDailyChest = &gameState.FreeDailyChest;
    _freeDailyChestChecker->Init(*_freeDailyChest);
    _received = _freeDailyChest->Received.Subscribe([this] { OnChestReceived(); });
    OnChestReceived();
}

void FreeDailyChestSelector::OnChestReceived() {
    // _selected keeps the address of the entry chosen from _configs, so that vector must not
    // change afterwards.
    _selected = &SelectFreeDailyChest(_configs, _freeDailyChest->Day());
    _freeDailyChestWindow->SetReward(*_selected);
}

}  // namespace Game::UI
