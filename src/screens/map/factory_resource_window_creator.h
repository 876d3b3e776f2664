#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace Game {

class ConsumptionResource;
class CraftResourceWindow;
class FactoryResource;
class AutoTradeCollection;
class FactoryResourceCollection;
class IBooster;
class TapOnCraftResourceProduction;
template <typename T>
class ICurrency;
class ScientificNotation;

// Opens the resource window for the factory tapped on the map. It also owns the consumption
// record of every factory (who consumes the resource, and the merchants' sale of each cycle),
// built once at injection and handed to the map by the start-up sequence.
class FactoryResourceWindowCreator final : public engine::Component {
public:
    FactoryResourceWindowCreator();
    ~FactoryResourceWindowCreator() override;

    // One consumption record per factory, in ascending id. A factory without merchants (a
    // damaged catalogue and save mismatch) gets none; its window is then refused. Given the
    // parts of the game state it needs rather than the state's root, which sits a floor above.
    void Construct(FactoryResourceCollection& factories, AutoTradeCollection& autoTrade,
                   ICurrency<ScientificNotation>& coins, const IBooster& autoTradeBooster);
    // The scene wires the recogniser and the window; either may be missing (no screens).
    void SetTapOnCraftResourceProduction(TapOnCraftResourceProduction* tap);
    void SetCraftResourceWindow(CraftResourceWindow* window) { _craftResourceWindow = window; }

    const std::vector<std::unique_ptr<ConsumptionResource>>& ConsumptionResourceCollection() const {
        return _consumptionResourceCollection;
    }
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
    std::vector<std::unique_ptr<ConsumptionResource>> _consumptionResourceCollection;
    Subscription _tapped;
};

}  // namespace Game
