/*
 * Builds the list from the factory collection: each factory gets an entry made from the template,
 * bound through Init and linked so that its selection event reaches the window creator callback.
 * The subscriptions stay in _selected until destroy.
 */
#include "screens/built_resources/purchased_resource_window.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/widgets/object_template.h"
#include "production/factory_resource_collection.h"
#include "screens/built_resources/purchased_resource_item.h"
#include "ui/required.h"

namespace Game::UI {

void PurchasedResourceWindow::Awake() {
    QuelLibrary::UI::Required(_itemTemplate, *this, "PurchasedResourceWindow", "item template");
    QuelLibrary::UI::Required(_parentItems, *this, "PurchasedResourceWindow", "item container");
}

// Nothing here clears earlier entries, so a second call would add a second set.
void PurchasedResourceWindow::Construct(FactoryResourceCollection& factories) {
    for (FactoryResource& factory : factories) {
        engine::GameObject& entry = _itemTemplate->Instantiate(*_parentItems);
        auto* item = entry.GetComponent<PurchasedResourceItem>();
        if (item == nullptr)
            throw std::invalid_argument("PurchasedResourceWindow on '" + GameObject().Name() +
                                        "': the item template builds no PurchasedResourceItem");
        item->Init(factory);
        _selected.push_back(
            item->OnSelectedFactory.Subscribe([this](FactoryResource& f) { OnSelectedFactory(f); }));
        // Each new entry goes first, so the list reads from the last resource to the first.
        engine::SetAsFirstSibling(entry);
        // The vector keeps factory order, unlike the screen: factories 1, 2, 3 are displayed as 3,
        // 2, 1.
        _itemCollection.push_back(item);
    }
}

void PurchasedResourceWindow::OnSelectedFactory(FactoryResource& factory) {
    // Calling an empty std::function throws, so without a creator the tap does nothing.
    if (_factoryWindowCreator) _factoryWindowCreator(factory);
}

}  // namespace Game::UI
