/*
 * Declares the item that shows one gem pack and reports its purchase. Init sets the offer, the
 * amount and the buy button's product; the store's completion returns through that button to
 * IssuePurchase, which raises Purchased. The reward text is rebuilt on Init, on each show and in
 * ChangeLocalization, since its noun depends on the language as well as the amount.
 */
#pragma once

#include <memory>

#include "core/currency.h"
#include "engine/component.h"
#include "localization/live/localization_value.h"
#include "localization/localization_item.h"
#include "platform/purchasing.h"
#include "rewards/offer.h"
#include "shop/shop_item_events.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IapBuyButton;
}  // namespace QuelLibrary::UI

namespace Game::Purchasing {

// A pack of gems sold through the store.
class GemsItem final : public engine::Component, public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    // Each pointer is tested before use, so a layout may leave out any of these.
    struct Widgets {
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Text* reward = nullptr;
        QuelLibrary::UI::IapBuyButton* iapBuyButton = nullptr;
    };
    explicit GemsItem(Widgets widgets) : _widgets(widgets) {}

    PurchasedEvent Purchased;

    void Init(const GemOfferData& gemOfferData, ICurrency<int>& currency);
    // The store's completion (the purchase processor has credited the gems by then).
    void IssuePurchase(const Platform::StoreProduct& product);
    void ChangeLocalization() override;
    const GemOfferData& Data() const { return _data; }

    void Awake() override;
    void OnShow() override { ChangeLocalization(); }

private:
    Widgets _widgets;
    GemOfferData _data;
    // Null until Init. IssuePurchase tests it only as a sign that the item is set up and adds
    // nothing to it.
    ICurrency<int>* _gems = nullptr;
    int _reward = 0;
    // While this is null, ChangeLocalization returns early, so a show before Init writes no
    // amount.
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _gemsKeyLoc;
    Subscription _completed;
};

}  // namespace Game::Purchasing
