/*
 * Hides the chest object when Received fires and polls for its return, taking a true
 * IsAvailableToday() to mean that today's chest is gone.
 */
#include "screens/rewards/free_daily_chest_checker.h"

#include "engine/game_object.h"
#include "ui/required.h"

namespace Game::UI {

void FreeDailyChestChecker::Awake() {
    QuelLibrary::UI::Required(_chest, *this, "FreeDailyChestChecker", "chest");
}

void FreeDailyChestChecker::Init(FreeDailyChest& freeDailyChest) {
    _freeDailyChest = &freeDailyChest;
    _received = freeDailyChest.Received.Subscribe([this] { OnChestReceived(); });
    if (freeDailyChest.IsAvailableToday()) OnChestReceived();
}

void FreeDailyChestChecker::OnChestReceived() {
    _chest->SetActive(false);
}

void FreeDailyChestChecker::Update(float) {
    if (_freeDailyChest == nullptr || _chest->ActiveSelf()) return;
    // Reached only while the chest is hidden, so a visible chest costs no day check.
    if (!_freeDailyChest->IsAvailableToday()) _chest->SetActive(true);
}

}  // namespace Game::UI
