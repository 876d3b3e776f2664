/*
 * Shows one gem pack and reacts to its purchase. Awake subscribes to the buy button, Init fetches
 * the window animation, and Open stores the pack that the later steps read: ChangeLocalization
 * prints its amount, and IssueReward compares the completed product with it. No gems are added
 * here.
 */
#include "shop/offer_purchase_gems_window.h"

#include <fmt/format.h>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "localization/live/plural.h"
#include "shop/received_shop_item_window.h"
#include "ui/iap_buy_button.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::Purchasing {

using QuelLibrary::UI::Required;

void OfferPurchaseGemsWindow::Awake() {
    Required(_fields.iapBuyButton, *this, "OfferPurchaseGemsWindow", "purchase button");
    _completed = _fields.iapBuyButton->PurchaseComplete.Subscribe(
        [this](const Platform::StoreProduct& product) { IssueReward(product); });
}

void OfferPurchaseGemsWindow::Init(ICurrency<int>& gems) {
    _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
    Required(_windowAnimation, *this, "OfferPurchaseGemsWindow", "window animation");
    _gems = &gems;
    _gemsKeyLoc = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("GEMS");
}

void OfferPurchaseGemsWindow::Open(const GemOfferData& offerData) {
    // The pack is copied, so later text refreshes and the store's completion don't need the
    // caller's offer to stay alive. It has to be stored before ChangeLocalization, which reads it.
    _offerData = offerData;
    if (_fields.name != nullptr) _fields.name->SetKey(offerData.ProductId);
    if (_fields.icon != nullptr) _fields.icon->SetSprite(offerData.Icon);
    _fields.iapBuyButton->SetProductId(offerData.ProductId);
    ChangeLocalization();
    if (_windowAnimation != nullptr) _windowAnimation->Open();
}

void OfferPurchaseGemsWindow::ChangeLocalization() {
    // Covers a refresh that comes before Init or the first Open, when there is no pack to
    // describe.
    if (_fields.rewardText == nullptr || !_offerData || _gemsKeyLoc == nullptr) return;
    const std::string amount = std::to_string(_offerData->Amount);
    // The amount goes to PluralNoun as text so that the noun can agree with it: 500 gives "500 "
    // and then the form picked for "500".
    _fields.rewardText->SetText(amount + " " + QuelLibrary::LocalizationSpace::PluralNoun("gems", amount));
}

// The gems were credited (and saved) by the purchase processor when the store completed the
// transaction; the window confirms and closes.
void OfferPurchaseGemsWindow::IssueReward(const Platform::StoreProduct& product) {
    // A completion that comes before Init or Open, or that carries another product id, neither
    // closes the window nor gets tracked.
    if (_gems == nullptr || !_offerData || product.Id != _offerData->ProductId) return;
    if (_fields.receivedShopItemWindow != nullptr)
        _fields.receivedShopItemWindow->Init(_offerData->Icon, _offerData->ProductId);
    if (_windowAnimation != nullptr) _windowAnimation->Close();
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseReal(_offerData->ProductId));
}

}  // namespace Game::Purchasing
