#pragma once

#include <functional>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace Game {
class FactoryResource;
class FactoryResourceCollection;
}  // namespace Game

namespace Game::UI {

class PurchasedResourceItem;

// The list of built resources: one entry per factory, newest id first, each hidden until its
// factory is built. A tapped entry opens the resource window of its factory.
class PurchasedResourceWindow final : public engine::Component {
public:
    // What opens the resource window for a factory: the map's window creator in the game.
    using FactoryWindowCreator = std::function<void(FactoryResource&)>;

    // `itemTemplate` builds an entry whose root carries a PurchasedResourceItem.
    PurchasedResourceWindow(FactoryWindowCreator factoryWindowCreator,
                            const engine::ObjectTemplate* itemTemplate, engine::GameObject* parentItems)
        : _factoryWindowCreator(std::move(factoryWindowCreator)),
          _itemTemplate(itemTemplate),
          _parentItems(parentItems) {}

    // Called once, at start-up.
    void Construct(FactoryResourceCollection& factories);
    const std::vector<PurchasedResourceItem*>& Items() const { return _itemCollection; }

    void Awake() override;
    void OnDestroy() override { _selected.clear(); }

private:
    void OnSelectedFactory(FactoryResource& factory);

    FactoryWindowCreator _factoryWindowCreator;
    const engine::ObjectTemplate* _itemTemplate;
    engine::GameObject* _parentItems;
    std::vector<PurchasedResourceItem*> _itemCollection;
    std::vector<Subscription> _selected;
};

}  // namespace Game::UI
