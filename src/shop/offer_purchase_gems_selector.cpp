/*
 * Turns a failed gem spend into an offer: Init keeps the packs and subscribes to FailedSpend, and
 * each shortfall reported there opens the window with the first pack that covers it.
 */
#include "shop/offer_purchase_gems_selector.h"

#include "shop/offer_purchase_gems_window.h"
#include "ui/required.h"

namespace Game::Purchasing {

void OfferPurchaseGemsSelector::Init(std::vector<GemOfferData> offers, ICurrency<int>& gems) {
    QuelLibrary::UI::Required(_offerPurchaseGemsWindow, *this, "OfferPurchaseGemsSelector",
                              "gems offer window");
    _offers = std::move(offers);
    _gems = &gems;
    _failedSpend = gems.FailedSpend.Subscribe([this](int disadvantage) { OnFailedSpend(disadvantage); });
    _offerPurchaseGemsWindow->Init(gems);
}

void OfferPurchaseGemsSelector::OnFailedSpend(int disadvantage) {
    for (const GemOfferData& offer : _offers) {
        // With packs of 100 and 500 in that order, a shortfall of 120 passes over the first and
        // opens the second.
        if (offer.Amount >= disadvantage) {
            _offerPurchaseGemsWindow->Open(offer);
            return;
        }
    }
}

}  // namespace Game::Purchasing
