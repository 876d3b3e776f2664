/*
 * Shows whether automatic building is on and what it is building, and lets a press flip it.
 * Construct supplies the activity and binds the button, while OnShow draws the icon and starts the
 * handlers that last until the item is hidden. From then on events move the icon: a selected
 * factory brings its resource's picture, and an empty queue or switching off brings back the
 * original one.
 */
#include "screens/resource_window/auto_building_active_item.h"

#include "automation/auto_building_collection.h"
#include "automation/auto_building_queue_entry.h"
#include "automation/auto_building_process.h"
#include "automation/auto_building_queue.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

void AutoBuildingActiveItem::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.autoBuildingProcess, *this, "AutoBuildingActiveItem", "auto-building process");
    Required(_fields.icon, *this, "AutoBuildingActiveItem", "icon");
    Required(_fields.activelyButtonSwitcher, *this, "AutoBuildingActiveItem", "switch");
    Required(_fields.activelyButton, *this, "AutoBuildingActiveItem", "button");
}

// May run while the item is already on screen. An earlier OnShow returned for want of an activity,
// so it is run again here.
void AutoBuildingActiveItem::Construct(AutoBuildingCollection& autoBuildings) {
    _autoBuildingActivity = &autoBuildings.AutoBuildingActivity();
    OnActivityChanged(_autoBuildingActivity->IsActive());
    _clicked = _fields.activelyButton->OnClick.Subscribe(
        [this] { _autoBuildingActivity->SetActive(!_autoBuildingActivity->IsActive()); });
    if (IsShown()) OnShow();
}

void AutoBuildingActiveItem::OnShow() {
    _shown.clear();
    if (_autoBuildingActivity == nullptr) return;
    AutoBuildingProcess& process = *_fields.autoBuildingProcess;
    const AutoBuildingQueue* queue = process.Queue();
    // The events below report later changes, not a selection already made, so the icon is first
    // worked out from the current state. A missing or empty queue, inactive building or no active
    // factory each lead to the original icon.
    if (queue != nullptr && queue->Count() > 0 && _autoBuildingActivity->IsActive() && process.ActiveFactory())
        OnFactorySelected(*process.ActiveFactory());
    else
        OnQueueEmpty();
    _shown.push_back(process.FactorySelected.Subscribe([this](const AutoBuildingFactoryData& d) { OnFactorySelected(d); }));
    if (queue != nullptr) _shown.push_back(process.Queue()->QueueEmpty.Subscribe([this] { OnQueueEmpty(); }));
    _shown.push_back(_autoBuildingActivity->ActivityChanged.Subscribe([this](bool active) { OnActivityChanged(active); }));
}

void AutoBuildingActiveItem::OnActivityChanged(bool active) {
    _fields.activelyButtonSwitcher->TrySetState(active);
    if (!active) _fields.icon->SetSprite(_fields.originalIcon);
}

void AutoBuildingActiveItem::OnFactorySelected(const AutoBuildingFactoryData& data) {
    _fields.icon->SetSprite(data.AutoBuilding().Resource().Config().Icon());
}

void AutoBuildingActiveItem::OnQueueEmpty() { _fields.icon->SetSprite(_fields.originalIcon); }

}  // namespace Game::UI
