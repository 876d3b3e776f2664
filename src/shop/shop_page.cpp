/*
 * Holds the work the shop's pages share: showing and hiding by switching the page's own object,
 * making items from the template, and passing each observed purchase on to the confirmation
 * window.
 */
#include "shop/shop_page.h"

#include "engine/widgets/object_template.h"
#include "shop/received_shop_item_window.h"

namespace Game::Purchasing {

using QuelLibrary::UI::Required;

void ShopPage::Show() {
    GameObject().SetActive(true);
}

void ShopPage::Hide() {
    GameObject().SetActive(false);
}

void ShopPage::OpenReceivedWindow(const std::string& sprite, const std::string& name) {
    if (_fields.receivedWindow != nullptr) _fields.receivedWindow->Init(sprite, name);
}

void ShopPage::ObservePurchased(PurchasedEvent& purchased) {
    // The callback captures this, so its subscription is kept in the page and ends with it.
    _purchased.push_back(purchased.Subscribe(
        [this](const std::string& sprite, const std::string& name) { OpenReceivedWindow(sprite, name); }));
}

engine::GameObject& ShopPage::Instantiate() {
    // Template and container are checked when an item is made, so a page without items can do
    // without them.
    const engine::ObjectTemplate& itemTemplate =
        Required(_fields.itemTemplate, *this, "ShopPage", "item template");
    engine::GameObject& container = Required(_fields.itemContainer, *this, "ShopPage", "item container");
    return itemTemplate.Instantiate(container);
}

}  // namespace Game::Purchasing
