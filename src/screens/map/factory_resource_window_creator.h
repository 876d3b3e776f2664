#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace Game {
class ConsumptionResource;
class FactoryResource;
}  // namespace Game

namespace Game::UI {

class CraftResourceWindow;
class TapOnCraftResourceProduction;

// Opens the resource window for the factory tapped on the map, with the factory's consumption
// record (who consumes the resource, and the merchants' sale of each cycle). The records
// belong to the game scope; the start-up sequence hands the same list to the map.
class FactoryResourceWindowCreator final : public engine::Component {
public:
    FactoryResourceWindowCreator();
    ~FactoryResourceWindowCreator() override;

    // The consumption records, one per factory that has merchants, in ascending id. A factory
    // without one (a damaged catalogue and save mismatch) has its window refused. The list
    // must outlive this object.
    void Construct(const std::vector<std::unique_ptr<ConsumptionResource>>& consumptionResources) {
        _consumptionResourceCollection = &consumptionResources;
    }
    // The scene wires the recogniser and the window; either may be missing (no screens).
    void SetTapOnCraftResourceProduction(TapOnCraftResourceProduction* tap);
    void SetCraftResourceWindow(CraftResourceWindow* window) { _craftResourceWindow = window; }

    // Empty until constructed.
    const std::vector<std::unique_ptr<ConsumptionResource>>& ConsumptionResourceCollection() const;
    const ConsumptionResource* Find(int id) const;

    // Opens the resource window for `factory`; false (with a log line) when the factory has no
    // consumption record or there is no window.
    bool OpenWindow(FactoryResource& factory);

    void OnShow() override;
    void OnHide() override { _tapped.Reset(); }

private:
    void Subscribe();

    TapOnCraftResourceProduction* _tapOnCraftResourceProduction = nullptr;
    CraftResourceWindow* _craftResourceWindow = nullptr;
    const std::vector<std::unique_ptr<ConsumptionResource>>* _consumptionResourceCollection = nullptr;
    Subscription _tapped;
};

}  // namespace Game::UI
