#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}
namespace QuelLibrary::UI {
class SwitchTwoEntities;
}

namespace Game {
class ConsumptionResource;
class FactoryResource;
class FactoryResourceCollection;
class ResearchResource;
}  // namespace Game

namespace Game::UI {

class ResourceFactoryProgressDisplay;

// One building of the map. It is hidden until its resource is researched, locked until its
// factory is bought, then open; it only moves forward. Its surplus badge, shown once it is
// open, warns when the consumers and the merchants take more per cycle than the factory makes.
class ResourceFactoryRenderer final : public engine::Component {
public:
    struct Fields {
        QuelLibrary::UI::SwitchTwoEntities* switchTwoEntities = nullptr;  // the surplus badge
        engine::GameObject* iconRenderer = nullptr;                        // the building picture
        engine::GameObject* lock = nullptr;                                // the padlock
        ResourceFactoryProgressDisplay* progressDisplay = nullptr;         // the ring
    };
    explicit ResourceFactoryRenderer(Fields fields) : _fields(fields) {}

    void Init(FactoryResourceCollection& factories, ConsumptionResource& consumptionResource,
              ResearchResource* researchResource);

    FactoryResource* Factory() const { return _factory; }
    bool IsOpen() const { return _isOpen; }

    void OnDestroy() override { _subscriptions.clear(); }

private:
    void SwitchBougthActivity(bool isActive);
    void RecalculateSurplus();
    engine::GameObject& Plot() const;

    Fields _fields;
    FactoryResource* _factory = nullptr;
    ConsumptionResource* _consumptionResource = nullptr;
    bool _isOpen = false;
    Subscription _researched;
    Subscription _bought;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Game::UI
