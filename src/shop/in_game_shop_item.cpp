/*
 * Runs the purchase that goods bought with gems share. InitItem copies the offer and fills
 * whichever widgets are present; a click then reaches BuyProduct, which takes the price, lets the
 * derived class's Credit hand over the reward and announces the sale.
 */
#include "shop/in_game_shop_item.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"

namespace Game::Purchasing {

void InGameShopItem::Awake() {
    if (_widgets.buyButton != nullptr)
        _clicked = _widgets.buyButton->OnClick.Subscribe([this] { BuyProduct(); });
}

void InGameShopItem::InitItem(const InGameOfferData& data, ICurrency<int>& gems, bool setIcon) {
    _data = data;
    _gems = &gems;
    _price = data.Price;
    if (setIcon && _widgets.icon != nullptr) _widgets.icon->SetSprite(data.Icon);
    if (_widgets.price != nullptr) _widgets.price->SetText(std::to_string(_price));
    if (_widgets.name != nullptr) _widgets.name->SetKey(data.ProductId);
    if (_widgets.description != nullptr) _widgets.description->SetKey(data.Description);
}

std::string InGameShopItem::Sprite() const {
    return _widgets.icon != nullptr ? _widgets.icon->Sprite() : _data.Icon;
}

void InGameShopItem::SetRewardText(const std::string& text) {
    if (_widgets.reward != nullptr) _widgets.reward->SetText(text);
}

void InGameShopItem::BuyProduct() {
    // Before InitItem there is no currency to charge, so a click does nothing. TrySpend both tests
    // and takes the price, so the lines below run only once it is paid.
    if (_gems == nullptr || !_gems->TrySpend(_price)) return;
    // Comes before the announcement, so listeners of Purchased run after the reward is credited.
    Credit();
    Analytics::AnalyticsService::Track(Analytics::Events::PurchaseInGame(_data.ProductId));
    Purchased.Invoke(Sprite(), _data.ProductId);
}

}  // namespace Game::Purchasing
