#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "shop/shop_item_events.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace Game::Purchasing {

class ReceivedShopItemWindow;

// One page of the shop; its own object is the view. A page makes one item per record from its
// item template, in record order, under its container, and opens the confirmation after each
// purchase of one of them.
class ShopPage : public engine::Component {
public:
    struct Fields {
        ReceivedShopItemWindow* receivedWindow = nullptr;
        std::string namePageKeyLoc;
        const engine::ObjectTemplate* itemTemplate = nullptr;
        engine::GameObject* itemContainer = nullptr;
    };

    const std::string& NamePageKeyLoc() const { return _fields.namePageKeyLoc; }
    void Show();
    void Hide();
    void OpenReceivedWindow(const std::string& sprite, const std::string& name);

protected:
    explicit ShopPage(Fields fields) : _fields(std::move(fields)) {}

    // A new item object from the template; its component T, which the template must carry.
    template <typename T>
    T& CreateItem();
    // Opens the confirmation whenever `purchased` fires, for as long as the page lives.
    void ObservePurchased(PurchasedEvent& purchased);

private:
    engine::GameObject& Instantiate();

    Fields _fields;
    std::vector<Subscription> _purchased;
};

}  // namespace Game::Purchasing

#include "engine/game_object.h"
#include "ui/required.h"

namespace Game::Purchasing {

template <typename T>
T& ShopPage::CreateItem() {
    engine::GameObject& item = Instantiate();
    return QuelLibrary::UI::Required(item.GetComponent<T>(), *this, "ShopPage",
                                     "item of the right kind in its template");
}

}  // namespace Game::Purchasing
