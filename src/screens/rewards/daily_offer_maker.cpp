/*
 * Opens the daily offer from two entrances that meet in OpenWindow: Open, which first counts an
 * impression, and a button click, which does not. _offerWindow is non-null while the pop-up is up
 * and blocks a second one until the Closed event clears it.
 */
#include "screens/rewards/daily_offer_maker.h"

#include "engine/widgets/button.h"
#include "platform/services.h"
#include "screens/rewards/offer_window.h"
#include "screens/rewards/popup_selector.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void DailyOfferMaker::Awake() {
    QuelLibrary::UI::Required(_popupSelector, *this, "DailyOfferMaker", "popup selector");
}

void DailyOfferMaker::Construct(DailyOffer& dailyOffer, DailyOfferSelector& dailyOfferSelector) {
    _dailyOffer = &dailyOffer;
    _dailyOfferSelector = &dailyOfferSelector;
    if (_openOfferButton != nullptr)
        _openClicked = _openOfferButton->OnClick.Subscribe([this] { OpenWindow(); });
}

bool DailyOfferMaker::TryMakeOffer() {
    if (_dailyOffer == nullptr) return false;
    // Exactly 60 seconds still passes; 60.1 does not.
    if (Services().clock->RealtimeSinceStartup() > MaxSecondsSinceStartup) return false;
    if (_dailyOffer->IsReceived()) return false;
    return !_dailyOffer->IsShowed();
}

void DailyOfferMaker::Open() {
    _dailyOffer->AddImpression();
    OpenWindow();
}

void DailyOfferMaker::OpenWindow() {
    if (_dailyOffer == nullptr || _offerWindow != nullptr) return;
    _offerWindow = &_popupSelector->Open(_dailyOfferSelector->GetOffer());
    _closed = _offerWindow->WindowAnimation().Closed.Subscribe([this] { OnClosedOfferWindow(); });
}

void DailyOfferMaker::OnClosedOfferWindow() {
    _closed.Reset();
    // Cleared before Closed is raised, so a listener that calls OpenWindow gets a new pop-up.
    _offerWindow = nullptr;
    Closed.Invoke();
}

}  // namespace Game::UI
