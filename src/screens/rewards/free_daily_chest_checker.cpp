/*
 * Shows or hides the chest object by comparing the local day of the last taking with today. Taking
 * hides it at once through the event, while its return is found by polling in Update.
 */
#include "screens/rewards/free_daily_chest_checker.h"

#include "engine/game_object.h"
#include "platform/services.h"
#include "ui/required.h"

namespace Game::UI {

void FreeDailyChestChecker::Awake() {
    QuelLibrary::UI::Required(_chest, *this, "FreeDailyChestChecker", "chest");
}

void FreeDailyChestChecker::Init(FreeDailyChest& freeDailyChest) {
    _freeDailyChest = &freeDailyChest;
    _recived = freeDailyChest.Recived.Subscribe([this] { OnChestRecived(); });
    if (Services().clock->Today() == Services().clock->LocalDate(freeDailyChest.DateDayRecived()))
        OnChestRecived();
}

void FreeDailyChestChecker::OnChestRecived() {
    _chest->SetActive(false);
}

void FreeDailyChestChecker::Update(float) {
    // A visible chest needs no polling, since only the Recived event hides it.
    if (_freeDailyChest == nullptr || _chest->ActiveSelf()) return;
    if (Services().clock->LocalDate(_freeDailyChest->DateDayRecived()) != Services().clock->Today())
        _chest->SetActive(true);
}

}  // namespace Game::UI
