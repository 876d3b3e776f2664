/*
 * Draws one factory's entry and keeps it current through subscriptions. Init binds the factory and
 * SetCoins the balance, in either order; each reruns OnShow if the entry is already on screen,
 * because OnShow is where the drawing and the following of stock, level, notation, language and
 * coins begin. A tap on the upgrade button only attempts the purchase, and the texts change when
 * the level and coin events come back. Taps and the wait for the first level are held apart from
 * what OnHide drops.
 */
#include "screens/built_resources/purchased_resource_item.h"

#include <string>

#include "core/buy.h"
#include "core/number_notation.h"
#include "economy/profit_calculator.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "localization/live/localization.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "production/factory_affordability.h"
#include "production/factory_resource.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

using QuelLibrary::UI::Required;

// Checks the four parts that later code uses without a null test; the remaining fields are
// optional and tested where they are used.
void PurchasedResourceItem::Awake() {
    Required(_fields.icon, *this, "PurchasedResourceItem", "icon");
    Required(_fields.localizationName, *this, "PurchasedResourceItem", "name");
    Required(_fields.inStock, *this, "PurchasedResourceItem", "stock text");
    Required(_fields.selectCurrentItemButton, *this, "PurchasedResourceItem", "select button");
    // The tap can arrive before Init, so the handler looks at the factory when it runs, not when
    // it subscribes.
    _clicked = _fields.selectCurrentItemButton->OnClick.Subscribe([this] {
        if (_factory != nullptr) OnSelectedFactory.Invoke(*_factory);
    });
    if (_fields.upgradeButton != nullptr) _upgradeClicked = _fields.upgradeButton->OnClick.Subscribe([this] { Upgrade(); });
}

// Running OnShow again is what attaches the coin subscription to an entry that was shown without
// coins.
void PurchasedResourceItem::SetCoins(ICurrency<ScientificNotation>& coins) {
    _coins = &coins;
    if (IsShown()) OnShow();
}

void PurchasedResourceItem::Upgrade() {
    if (_factory == nullptr || _coins == nullptr) return;
    TryBuy(*_coins, _factory->PriceUpgrade().Value(), *_factory, 1);
}

// Redraws everything that depends on the level, ending with the affordable state because a new
// level also changes the price it is compared with.
void PurchasedResourceItem::RenderLevel() {
    if (_factory == nullptr) return;
    const auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    if (_fields.level != nullptr)
        _fields.level->SetText((localization != nullptr ? localization->GetValue("FACTORY.LEVEL") : std::string()) + " " +
                               std::to_string(_factory->Level()));
    // At level 3, a sell price of 2 and a production count of 5, the line shows 3 * 2 * 5 = 30
    // times CyclesPerMinute, after a plus sign.
    if (_fields.income != nullptr) {
        // What a minute of its cycles is worth at the sell price it has now.
        const ScientificNotation perMinute =
            ((ScientificNotation(_factory->Level()) * _factory->SellPrice().Value()) * _factory->CountProduction()) *
            CyclesPerMinute;
        _fields.income->SetText("+" + perMinute.ToString() +
                                (localization != nullptr ? localization->GetValue("HUD.PER.MINUTE") : std::string()));
    }
    if (_fields.price != nullptr) _fields.price->SetText(_factory->PriceUpgrade().Value().ToString());
    RenderAffordable();
}

// Kept separate from RenderLevel so that a coin change, which alters none of the texts, updates
// only the dot and the button. Without coins the upgrade counts as not affordable.
void PurchasedResourceItem::RenderAffordable() {
    if (_factory == nullptr) return;
    const bool affordable = _coins != nullptr && CanAffordUpgrade(*_factory, _coins->Value());
    if (_fields.affordableDot != nullptr) _fields.affordableDot->SetActive(affordable);
    // The switch takes precedence: when there is one, the button's interactable state is not set
    // here.
    if (_fields.upgradeSwitch != nullptr)
        _fields.upgradeSwitch->TrySetState(affordable);
    else if (_fields.upgradeButton != nullptr)
        _fields.upgradeButton->SetInteractable(affordable);
}

void PurchasedResourceItem::Init(FactoryResource& factory) {
    _factory = &factory;
    _fields.icon->SetSprite(factory.Resource().Config().Icon());
    _fields.localizationName->SetKey(factory.Resource().Config().Name());
    if (IsShown()) OnShow();  // shown already before Init (made inside a shown list)
    // A factory that is already built leaves its entry visible and needs no wait for a first
    // level.
    if (factory.Level() != 0) return;
    // Held outside _shown because OnHide clears that list, while this subscription has to outlast
    // the hiding on the next line to bring the entry back.
    _levelChanged = factory.OnChangeLevel.Subscribe([this](int level) { OnLevelChanged(level); });
    GameObject().SetActive(false);
}

// Reveals the entry at the first level above 0, then drops its own subscription, so later levels
// reach only RenderLevel.
void PurchasedResourceItem::OnLevelChanged(int level) {
    if (level == 0) return;
    GameObject().SetActive(true);
    _levelChanged.Reset();
}

void PurchasedResourceItem::OnShow() {
    if (_factory == nullptr) return;
    RenderStock(_factory->Resource().Value());
    _stockChanged = _factory->Resource().ValueChanged.Subscribe([this](int value) { RenderStock(value); });
    // OnShow can run again without an OnHide between, from Init or SetCoins; emptying the list
    // first keeps each event from being handled twice.
    _shown.clear();
    RenderLevel();
    _shown.push_back(_factory->OnChangeLevel.Subscribe([this](int) { RenderLevel(); }));
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { RenderLevel(); }));
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _shown.push_back(localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { RenderLevel(); }));
    if (_coins != nullptr)
        _shown.push_back(_coins->ValueChanged.Subscribe([this](ScientificNotation) { RenderAffordable(); }));
}

// The handlers capture this, so none of the subscriptions may outlive the entry.
void PurchasedResourceItem::OnDestroy() {
    _clicked.Reset();
    _upgradeClicked.Reset();
    _shown.clear();
    _levelChanged.Reset();
    _stockChanged.Reset();
}

void PurchasedResourceItem::RenderStock(int value) {
    _fields.inStock->SetValue(std::to_string(value));
}

}  // namespace Game::UI
