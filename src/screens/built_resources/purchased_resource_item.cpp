/*
 * Binds one list entry to a factory. Init stores the factory, fills in icon and name, and leaves
 * an entry at level 0 inactive until a level change reveals it. The stock text is followed only
 * between show and hide, while the click subscription lasts until destroy. Init uses the widgets
 * that Awake checks.
 */
#include "screens/built_resources/purchased_resource_item.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "localization/localized_text.h"
#include "localization/multi_value_localized_text.h"
#include "production/factory_resource.h"
#include "ui/required.h"

namespace Game::UI {

using QuelLibrary::UI::Required;

void PurchasedResourceItem::Awake() {
    Required(_fields.icon, *this, "PurchasedResourceItem", "icon");
    Required(_fields.localizationName, *this, "PurchasedResourceItem", "name");
    Required(_fields.inStock, *this, "PurchasedResourceItem", "stock text");
    Required(_fields.selectCurrentItemButton, *this, "PurchasedResourceItem", "select button");
    _clicked = _fields.selectCurrentItemButton->OnClick.Subscribe([this] {
        // A press before Init has no factory to report and is dropped.
        if (_factory != nullptr) OnSelectedFactory.Invoke(*_factory);
    });
}

void PurchasedResourceItem::Init(FactoryResource& factory) {
    _factory = &factory;
    _fields.icon->SetSprite(factory.Resource().Config().Icon());
    _fields.localizationName->SetKey(factory.Resource().Config().Name());
    if (IsShown()) OnShow();  // shown already before Init (made inside a shown list)
    // A factory above level 0 needs no reveal, so neither the level subscription nor the hiding
    // applies to it.
    if (factory.Level() != 0) return;
    _levelChanged = factory.OnChangeLevel.Subscribe([this](int level) { OnLevelChanged(level); });
    GameObject().SetActive(false);
}

void PurchasedResourceItem::OnLevelChanged(int level) {
    if (level == 0) return;
    GameObject().SetActive(true);
    _levelChanged.Reset();
}

void PurchasedResourceItem::OnShow() {
    if (_factory == nullptr) return;
    // Draws stock that moved while the entry was hidden, before later changes are followed.
    RenderStock(_factory->Resource().Value());
    _stockChanged = _factory->Resource().ValueChanged.Subscribe([this](int value) { RenderStock(value); });
}

void PurchasedResourceItem::OnDestroy() {
    _clicked.Reset();
    _levelChanged.Reset();
    _stockChanged.Reset();
}

void PurchasedResourceItem::RenderStock(int value) {
    _fields.inStock->SetValue(std::to_string(value));
}

}  // namespace Game::UI
