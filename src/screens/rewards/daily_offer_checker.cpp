/*
 * Keeps the daily offer's button in step with purchases and day changes: the Received event hides
 * it, and a per-frame check of the session brings it back.
 */
#include "screens/rewards/daily_offer_checker.h"

#include "engine/game_object.h"
#include "ui/required.h"

namespace Game::UI {

void DailyOfferChecker::Awake() {
    QuelLibrary::UI::Required(_openOfferButton, *this, "DailyOfferChecker", "offer button");
}

void DailyOfferChecker::Construct(Session& session, DailyOffer& dailyOffer,
                                  DailyOfferSelector& dailyOfferSelector) {
    _session = &session;
    _dailyOffer = &dailyOffer;
    _dailyOfferSelector = &dailyOfferSelector;
    if (dailyOffer.IsReceived()) _openOfferButton->SetActive(false);
    _received = dailyOffer.Received.Subscribe([this] { _openOfferButton->SetActive(false); });
}

void DailyOfferChecker::Update(float) {
    if (_session == nullptr) return;
    if (!_session->IsNewDay()) return;
    _session->SetNewDay();
    _dailyOffer->SetNewDay();
    _dailyOfferSelector->SelectOffer();
    // Shown last, so the offer behind the button has already been selected again for the new day.
    _openOfferButton->SetActive(true);
}

}  // namespace Game::UI
