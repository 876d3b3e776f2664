/*
 * Shows a product's store price and runs its purchase, one at a time. Purchase records a number
 * and the product id, and OnResult accepts only a result that matches both, then raises
 * PurchaseComplete or PurchaseFailed.
 */
#include "ui/iap_buy_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

namespace QuelLibrary::UI {

void IapBuyButton::Awake() {
    if (_button != nullptr) _clicked = _button->OnClick.Subscribe([this] { Purchase(); });
}

void IapBuyButton::OnShow() {
    RenderPrice();
}

void IapBuyButton::OnDestroy() {
    _clicked.Reset();
    // Once this is released, the weak pointer held by a pending purchase callback no longer locks,
    // and a late result is dropped.
    _self.reset();
}

void IapBuyButton::SetProductId(std::string productId) {
    _productId = std::move(productId);
    if (IsShown()) RenderPrice();
}

void IapBuyButton::RenderPrice() {
    if (_priceText == nullptr) return;
    Game::Platform::IPurchaseService* service = Services().purchasing;
    const Game::Platform::StoreProduct* product =
        service == nullptr ? nullptr : service->StoreListener().FindProduct(_productId);
    // Without a store service or a known product the price is left blank.
    _priceText->SetText(product == nullptr ? std::string() : product->DisplayPrice);
}

void IapBuyButton::Purchase() {
    if (_awaited != 0 || _productId.empty()) return;
    Game::Platform::IPurchaseService* service = Services().purchasing;
    if (service == nullptr) return;
    const std::uint64_t purchase = ++_purchases;
    // Set before the store is called, so a result delivered during that call is still accepted.
    _awaited = purchase;
    _awaitedProduct = _productId;
    std::weak_ptr<IapBuyButton*> self = _self;
    service->StoreListener().InitiatePurchase(
        _productId, [self, purchase](const Game::Platform::StoreProduct& product, Game::Platform::PurchaseResult result) {
            if (auto live = self.lock()) (*live)->OnResult(purchase, product, result);
        });
}

void IapBuyButton::OnResult(std::uint64_t purchase, const Game::Platform::StoreProduct& product,
                            Game::Platform::PurchaseResult result) {
    if (purchase != _awaited || IsDestroyed() || product.Id != _awaitedProduct) return;
    // Cleared before the events, so a handler can start another purchase straight away.
    _awaited = 0;
    if (result == Game::Platform::PurchaseResult::Completed)
        PurchaseComplete.Invoke(product);
    else
        PurchaseFailed.Invoke(product, result);
}

}  // namespace QuelLibrary::UI
