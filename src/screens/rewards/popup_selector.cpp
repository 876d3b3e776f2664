/*
 * Picks one of two offer windows by the number of rewards in a pack, opens the pack there and
 * returns that window to the caller.
 */
#include "screens/rewards/popup_selector.h"

#include "screens/rewards/offer_window.h"
#include "ui/required.h"

namespace Game::UI {

void PopupSelector::Awake() {
    QuelLibrary::UI::Required(_smallOfferWindow, *this, "PopupSelector", "small offer window");
    QuelLibrary::UI::Required(_bigOfferWindow, *this, "PopupSelector", "big offer window");
}

OfferWindow& PopupSelector::Open(const OfferData& offerData) {
    // An empty pack also goes to the small window.
    OfferWindow& window = offerData.Content.size() < BigWindowRewards ? *_smallOfferWindow : *_bigOfferWindow;
    window.Open(offerData);
    return window;
}

}  // namespace Game::UI
