#pragma once

#include <map>

#include "base/event.h"
#include "economy/earned_prestige.h"
#include "engine/component.h"
#include "production/factory_resource_collection.h"

namespace engine {
class GameObject;
}
namespace QuelLibrary::LocalizationSpace {
class MultiValueLocalizedText;
}

namespace Game::UI {

// The prestige window's lock: its conversion buttons stay closed until the run has opened half
// the factories after which openings earn the full prestige (at least one), so a reset is
// never offered for almost nothing. Until then a panel says how many factories are open of how
// many are needed.
class ClosedObtainPrestige final : public engine::Component {
public:
    struct Fields {
        engine::GameObject* closePanel = nullptr;
        engine::GameObject* buttonsPanel = nullptr;
        engine::GameObject* gemsButtonPanel = nullptr;
        // An authored label followed by "{open}/{needed}".
        QuelLibrary::LocalizationSpace::MultiValueLocalizedText* countOpenedFactory = nullptr;
    };

    explicit ClosedObtainPrestige(Fields fields) : _fields(fields) {}

    void Awake() override;
    // The factories must outlive this object.
    void Construct(EarnedPrestige& earnedPrestige, FactoryResourceCollection& factories);
    void OnDestroy() override { _closedFactories.clear(); }

    int Target() const { return _target; }
    int Current() const { return _current; }
    bool IsOpen() const { return _current >= _target; }

private:
    void OnFactoryOpened(int id);
    void Render();

    Fields _fields;
    int _target = 1;
    int _current = 0;
    std::map<int, Subscription> _closedFactories;
};

}  // namespace Game::UI
