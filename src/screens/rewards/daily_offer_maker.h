#pragma once

#include "base/event.h"
#include "core/offer_maker.h"
#include "engine/component.h"
#include "rewards/daily_offer.h"
#include "rewards/daily_offer_selector.h"

namespace engine {
class Button;
}

namespace Game::UI {

class OfferWindow;
class PopupSelector;

// The daily offer as a start-up offer (once a day, in the first minute of play, until it is
// popped up or bought) and behind its HUD button (any number of times, counting nothing).
// Buying it is the purchase processor's business: it credits the pack and marks the day's
// offer bought (a step up the ladder) in one save, whether or not the window is still open.
class DailyOfferMaker final : public engine::Component, public IOfferMaker {
public:
    // The automatic pop-up comes only this early in the run.
    static constexpr double MaxSecondsSinceStartup = 60;

    DailyOfferMaker(PopupSelector* popupSelector, engine::Button* openOfferButton)
        : _popupSelector(popupSelector), _openOfferButton(openOfferButton) {}

    void Construct(DailyOffer& dailyOffer, DailyOfferSelector& dailyOfferSelector);
    void Awake() override;

    bool TryMakeOffer() override;
    // Counts an impression and opens the window.
    void Open() override;
    // Opens the selected pack; a window of the offer already open stays as it is.
    void OpenWindow();

private:
    void OnClosedOfferWindow();

    PopupSelector* _popupSelector;
    engine::Button* _openOfferButton;
    DailyOffer* _dailyOffer = nullptr;
    DailyOfferSelector* _dailyOfferSelector = nullptr;
    OfferWindow* _offerWindow = nullptr;
    Subscription _openClicked;
    Subscription _closed;
};

}  // namespace Game::UI
