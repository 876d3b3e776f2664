#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "platform/purchasing.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QuelLibrary::UI {

// A button that buys one store product. A press starts the store purchase; the store's
// completion raises PurchaseComplete with the product.
//
// One press is one purchase: presses while a purchase is under way are ignored, and only the
// first completion of that purchase counts. A completion the store reports twice, for a product
// other than the one pressed for, or after the button was destroyed, credits nothing. The
// completion carries the product pressed for, even if the button shows another one by then.
class IapBuyButton final : public engine::Component {
public:
    // `priceText` (optional) shows the store's display price of the product.
    explicit IapBuyButton(engine::Button* button, std::string productId = {},
                          engine::Text* priceText = nullptr)
        : _button(button), _productId(std::move(productId)), _priceText(priceText) {}

    Game::Event<const Game::Platform::StoreProduct&> PurchaseComplete;
    // Cancelled or failed: nothing was bought.
    Game::Event<const Game::Platform::StoreProduct&, Game::Platform::PurchaseResult> PurchaseFailed;

    const std::string& ProductId() const { return _productId; }
    // A purchase under way still completes for the product it was started for.
    void SetProductId(std::string productId);
    bool IsPurchasing() const { return _awaited != 0; }
    // What the press does; the button's click calls it.
    void Purchase();

    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void OnResult(std::uint64_t purchase, const Game::Platform::StoreProduct& product,
                  Game::Platform::PurchaseResult result);
    void RenderPrice();

    engine::Button* _button;
    std::string _productId;
    engine::Text* _priceText;
    Game::Subscription _clicked;
    std::shared_ptr<IapBuyButton*> _self = std::make_shared<IapBuyButton*>(this);
    std::uint64_t _purchases = 0;
    std::uint64_t _awaited = 0;
    std::string _awaitedProduct;
};

}  // namespace QuelLibrary::UI
