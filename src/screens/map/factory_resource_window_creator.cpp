/*
 * Turns map taps into an opened resource window. Construct builds the consumption records, showing
 * the component subscribes to the tap source, and a tap runs OpenWindow, which finds the record by
 * the factory's id and passes both to the window. The tap source may be set before or after the
 * component is shown.
 */
#include "screens/map/factory_resource_window_creator.h"

#include <string>

#include "automation/auto_trade_collection.h"
#include "production/factory_resource_collection.h"
#include "platform/log.h"
#include "platform/services.h"
#include "production/consumption_resource.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "screens/resource_window/craft_resource_window.h"

namespace Game {

// Constructor and destructor are defined here because the header only forward-declares
// ConsumptionResource, and destroying the unique_ptr elements needs the complete type.
FactoryResourceWindowCreator::FactoryResourceWindowCreator() = default;
FactoryResourceWindowCreator::~FactoryResourceWindowCreator() = default;

void FactoryResourceWindowCreator::Construct(FactoryResourceCollection& factories, AutoTradeCollection& autoTrade,
                                             ICurrency<ScientificNotation>& coins, const IBooster& autoTradeBooster) {
    // A rebuild destroys the old records, so pointers returned earlier by Find become invalid.
    _consumptionResourceCollection.clear();
    for (FactoryResource& factory : factories) {
        AutoTradeResource* merchants = autoTrade.GetItem(factory.Id());
        if (merchants == nullptr) continue;
        _consumptionResourceCollection.push_back(
            std::make_unique<ConsumptionResource>(factory, factories, *merchants, coins, autoTradeBooster));
    }
}

void FactoryResourceWindowCreator::SetTapOnCraftResourceProduction(TapOnCraftResourceProduction* tap) {
    _tapOnCraftResourceProduction = tap;
    // Needed when tap is null: Subscribe then returns early and would leave the former source
    // connected.
    _tapped.Reset();
    if (IsShown()) Subscribe();
}

const ConsumptionResource* FactoryResourceWindowCreator::Find(int id) const {
    for (const auto& consumption : _consumptionResourceCollection)
        if (consumption->Id() == id) return consumption.get();
    return nullptr;
}

bool FactoryResourceWindowCreator::OpenWindow(FactoryResource& factory) {
    const ConsumptionResource* consumption = Find(factory.Id());
    // When both are missing, the log names the consumption record.
    if (consumption == nullptr || _craftResourceWindow == nullptr) {
        if (Services().log != nullptr)
            Services().log->Write("The resource window for resource " + std::to_string(factory.Id()) +
                                  (consumption == nullptr ? " is refused: the resource has no consumption record"
                                                          : " is refused: the scene has no resource window"));
        return false;
    }
    // Find returns a const pointer, but Construct created the records as non-const objects, so the
    // const can be cast off for the window.
    return _craftResourceWindow->Open(factory, const_cast<ConsumptionResource&>(*consumption));
}

void FactoryResourceWindowCreator::OnShow() { Subscribe(); }

void FactoryResourceWindowCreator::Subscribe() {
    if (_tapOnCraftResourceProduction == nullptr) return;
    _tapped = _tapOnCraftResourceProduction->OnTap.Subscribe([this](FactoryResource& factory) { OpenWindow(factory); });
}

}  // namespace Game
