/*
 * Connects taps on map buildings to the resource window. While the component is shown it
 * subscribes to the recogniser's tap event; a tap looks up the factory's id in the shared
 * consumption records, then hands the factory and its record to the window. The tap handler drops
 * OpenWindow's result, so a refused tap shows only in the log.
 */
#include "screens/map/factory_resource_window_creator.h"

#include <string>

#include "platform/log.h"
#include "platform/services.h"
#include "production/consumption_resource.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "screens/resource_window/craft_resource_window.h"

namespace Game::UI {

FactoryResourceWindowCreator::FactoryResourceWindowCreator() = default;
FactoryResourceWindowCreator::~FactoryResourceWindowCreator() = default;

void FactoryResourceWindowCreator::SetTapOnCraftResourceProduction(TapOnCraftResourceProduction* tap) {
    _tapOnCraftResourceProduction = tap;
    // The old recogniser is let go before anything else: Subscribe returns early on null, and its
    // taps would otherwise keep arriving. While hidden nothing is subscribed, and OnShow does it
    // later.
    _tapped.Reset();
    if (IsShown()) Subscribe();
}

const std::vector<std::unique_ptr<ConsumptionResource>>& FactoryResourceWindowCreator::ConsumptionResourceCollection()
    const {
    // One shared empty list lets a reference be returned before Construct, so Find loops over
    // nothing and returns null.
    static const std::vector<std::unique_ptr<ConsumptionResource>> none;
    return _consumptionResourceCollection != nullptr ? *_consumptionResourceCollection : none;
}

const ConsumptionResource* FactoryResourceWindowCreator::Find(int id) const {
    for (const auto& consumption : ConsumptionResourceCollection())
        if (consumption->Id() == id) return consumption.get();
    return nullptr;
}

bool FactoryResourceWindowCreator::OpenWindow(FactoryResource& factory) {
    const ConsumptionResource* consumption = Find(factory.Id());
    if (consumption == nullptr || _craftResourceWindow == nullptr) {
        if (Services().log != nullptr)
            Services().log->Write("The resource window for resource " + std::to_string(factory.Id()) +
                                  (consumption == nullptr ? " is refused: the resource has no consumption record"
                                                          : " is refused: the scene has no resource window"));
        return false;
    }
    // Find hands out a const record, but the window takes a mutable one. The list's pointers are
    // to non-const records, which is what the cast relies on.
    return _craftResourceWindow->Open(factory, const_cast<ConsumptionResource&>(*consumption));
}

void FactoryResourceWindowCreator::OnShow() { Subscribe(); }

void FactoryResourceWindowCreator::Subscribe() {
    if (_tapOnCraftResourceProduction == nullptr) return;
    _tapped = _tapOnCraftResourceProduction->OnTap.Subscribe([this](FactoryResource& factory) { OpenWindow(factory); });
}

}  // namespace Game::UI
