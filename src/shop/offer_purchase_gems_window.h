#pragma once

#include <memory>
#include <optional>

#include "core/currency.h"
#include "engine/component.h"
#include "localization/live/localization_value.h"
#include "localization/localization_item.h"
#include "platform/purchasing.h"
#include "rewards/offer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}
namespace QuelLibrary::UI {
class IapBuyButton;
class IWindowAnimation;
}  // namespace QuelLibrary::UI

namespace Game::Purchasing {

class ReceivedShopItemWindow;

// The pop-up that offers a pack of gems when the player is short of them.
class OfferPurchaseGemsWindow final : public engine::Component,
                                      public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    struct Fields {
        ReceivedShopItemWindow* receivedShopItemWindow = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* rewardText = nullptr;
        QuelLibrary::UI::IapBuyButton* iapBuyButton = nullptr;
    };
    explicit OfferPurchaseGemsWindow(Fields fields) : _fields(fields) {}

    // Takes the window animation of its own object.
    void Init(ICurrency<int>& gems);
    void Open(const GemOfferData& offerData);
    // The store's completion for the pack shown (the purchase processor has credited it by
    // then): confirms and closes. A completion for any other product is not this window's.
    void IssueReward(const Platform::StoreProduct& product);
    void ChangeLocalization() override;

    const GemOfferData* OfferData() const { return _offerData ? &*_offerData : nullptr; }
    QuelLibrary::UI::IWindowAnimation* WindowAnimation() const { return _windowAnimation; }

    void Awake() override;
    void OnShow() override { ChangeLocalization(); }

private:
    Fields _fields;
    ICurrency<int>* _gems = nullptr;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _gemsKeyLoc;
    std::optional<GemOfferData> _offerData;
    Subscription _completed;
};

}  // namespace Game::Purchasing
