#include "shop/gems_item.h"

#include <fmt/format.h>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "localization/live/plural.h"
#include "ui/iap_buy_button.h"

namespace Game::Purchasing {

void GemsItem::Awake() {
    if (_widgets.iapBuyButton != nullptr)
        _completed = _widgets.iapBuyButton->PurchaseComplete.Subscribe(
            [this](const Platform::StoreProduct& product) { IssuePurchase(product); });
}

void GemsItem::Init(const GemOfferData& gemOfferData, ICurrency<int>& currency) {
    _data = gemOfferData;
    _gems = &currency;
    _reward = gemOfferData.Amount;
    if (_widgets.icon != nullptr) _widgets.icon->SetSprite(_data.Icon);
    if (_widgets.name != nullptr) _widgets.name->SetKey(_data.ProductId);
    if (_widgets.iapBuyButton != nullptr) _widgets.iapBuyButton->SetProductId(_data.ProductId);
    _gemsKeyLoc = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("GEMS");
    // Needs _gemsKeyLoc from the line above, since ChangeLocalization returns without it. An
    // Amount of 500 shows as 500, a space and the translated label.
    ChangeLocalization();
}

void GemsItem::ChangeLocalization() {
    if (_widgets.reward == nullptr || _gemsKeyLoc == nullptr) return;
    // "500 gems", "500 кристаллов": the noun in the form the amount asks for.
    const std::string amount = std::to_string(_reward);
    _widgets.reward->SetText(amount + " " + QuelLibrary::LocalizationSpace::PluralNoun("gems", amount));
}

// The gems were credited (and saved) by the purchase processor when the store completed the
// transaction; the item reports the purchase and opens the confirmation.
void GemsItem::IssuePurchase(const Platform::StoreProduct& product) {
    if (_gems == nullptr) return;
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseReal(product.Id));
    Purchased.Invoke(_data.Icon, _data.ProductId);
}

}  // namespace Game::Purchasing
