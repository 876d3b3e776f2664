#pragma once

#include <string>

#include "core/currency.h"
#include "base/event.h"
#include "engine/component.h"
#include "shop/in_game_offers_config.h"
#include "shop/shop_item_events.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace QuelLibrary::LocalizationSpace {
class LocalizedText;
}

namespace Game::Purchasing {

// The shape every good bought with gems shares: picture, title, price and reward texts, and a
// buy button that spends the price and credits the reward. A shortfall credits nothing; the
// gems' failed-spend notification brings up the gems offer.
class InGameShopItem : public engine::Component {
public:
    struct Widgets {
        engine::Image* icon = nullptr;
        QuelLibrary::LocalizationSpace::LocalizedText* name = nullptr;
        engine::Text* price = nullptr;
        engine::Text* reward = nullptr;
        engine::Button* buyButton = nullptr;
        // Coin goods only.
        QuelLibrary::LocalizationSpace::LocalizedText* description = nullptr;
    };
    explicit InGameShopItem(Widgets widgets) : _widgets(widgets) {}

    PurchasedEvent Purchased;

    void BuyProduct();
    const InGameOfferData& Data() const { return _data; }
    int Price() const { return _price; }
    // The picture shown (a knowledge good keeps its template's).
    std::string Sprite() const;

    void Awake() override;

protected:
    void InitItem(const InGameOfferData& data, ICurrency<int>& gems, bool setIcon);
    void SetRewardText(const std::string& text);
    virtual void Credit() = 0;

    Widgets _widgets;

private:
    InGameOfferData _data;
    int _price = 0;
    ICurrency<int>* _gems = nullptr;
    Subscription _clicked;
};

}  // namespace Game::Purchasing
