/*
 * Puts the bought item's picture and title into the confirmation, runs the save action if one was
 * set, and only then opens.
 */
#include "shop/received_shop_item_window.h"

#include "engine/widgets/image.h"
#include "localization/live/localized_text.h"

namespace Game::Purchasing {

void ReceivedShopItemWindow::Init(const std::string& sprite, const std::string& namePurchase) {
    if (_icon != nullptr) _icon->SetSprite(sprite);
    if (_name != nullptr) _name->SetKey(namePurchase);
    if (_saveData) _saveData();
    Open();
}

}  // namespace Game::Purchasing
