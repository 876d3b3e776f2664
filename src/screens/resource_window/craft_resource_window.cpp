/*
 * Fills one shared window with the data of a chosen factory. Open uses the factory's resource id
 * to find the matching merchant, auto-building and knowledge records, then passes them to the
 * sections and starts the opening animation. Construct has to supply the collections first, since
 * an absent collection counts as an absent record and the window refuses to open.
 */
#include "screens/resource_window/craft_resource_window.h"

#include <string>

#include "automation/auto_building_collection.h"
#include "automation/auto_trade_collection.h"
#include "research/knowledge_resource_collection.h"
#include "engine/game_object.h"
#include "localization/live/localized_text.h"
#include "platform/log.h"
#include "platform/services.h"
#include "production/consumption_resource.h"
#include "screens/resource_window/automation_displays.h"
#include "screens/resource_window/knowledge_displays.h"
#include "screens/resource_window/production_item.h"
#include "screens/resource_window/warehouse_display.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void CraftResourceWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.name, *this, "CraftResourceWindow", "title");
    Required(_fields.productionItem, *this, "CraftResourceWindow", "production section");
    Required(_fields.warehouseDisplay, *this, "CraftResourceWindow", "warehouse section");
    Required(_fields.automationPage, *this, "CraftResourceWindow", "automation section");
    Required(_fields.knowledgeResourcePage, *this, "CraftResourceWindow", "knowledge section");
}

// The pointer is kept after the first successful lookup, so later calls skip the component search.
// Required is applied on each call, so a missing animation is reported whenever it is asked for.
QuelLibrary::UI::IWindowAnimation& CraftResourceWindow::WindowAnimation() {
    if (_windowAnimation == nullptr) _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
    return QuelLibrary::UI::Required(_windowAnimation, *this, "CraftResourceWindow", "window animation");
}

bool CraftResourceWindow::Open(FactoryResource& factory, ConsumptionResource& consumptionResource) {
    const int id = factory.Resource().Config().Id();
    AutoTradeResource* autoTrade = _autoTrade != nullptr ? _autoTrade->GetItem(id) : nullptr;
    AutoBuilding* autoBuilding = _autoBuilding != nullptr ? _autoBuilding->GetItem(id) : nullptr;
    KnowledgeResource* knowledge = _knowledges != nullptr ? _knowledges->GetItem(id) : nullptr;
    // The three records are checked before any field or section is touched. Checking them one at a
    // time while filling would leave the window showing parts of two different factories after a
    // refusal.
    if (autoTrade == nullptr || autoBuilding == nullptr || knowledge == nullptr) {
        Services().log->Write("The resource window for resource " + std::to_string(id) +
                              " is refused: its merchants, auto-building or knowledge record is missing");
        return false;
    }
    _factory = &factory;
    _fields.name->SetKey(factory.Resource().Config().Name());
    _fields.productionItem->Open(factory);
    _fields.warehouseDisplay->Open(factory, consumptionResource);
    _fields.automationPage->Open(*autoTrade, *autoBuilding);
    _fields.knowledgeResourcePage->Open(*knowledge);
    // Opened last, so that the sections already hold the new factory when the animation starts.
    WindowAnimation().Open();
    return true;
}

}  // namespace Game::UI
