#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "engine/component.h"
#include "rewards/offer.h"

namespace Game::Purchasing {

class OfferPurchaseGemsWindow;

// Offers the first gems pack, in list order, that covers a shortfall of gems.
class OfferPurchaseGemsSelector final : public engine::Component {
public:
    explicit OfferPurchaseGemsSelector(OfferPurchaseGemsWindow* offerPurchaseGemsWindow)
        : _offerPurchaseGemsWindow(offerPurchaseGemsWindow) {}

    void Init(std::vector<GemOfferData> offers, ICurrency<int>& gems);
    // Nothing when no pack is large enough.
    void OnFailedSpend(int disadvantage);

    void OnDestroy() override { _failedSpend.Reset(); }

private:
    OfferPurchaseGemsWindow* _offerPurchaseGemsWindow;
    std::vector<GemOfferData> _offers;
    ICurrency<int>* _gems = nullptr;
    Subscription _failedSpend;
};

}  // namespace Game::Purchasing
