/*
 * Shows a factory's level, its output and the price of the next upgrade, and performs that upgrade
 * on a press. Init supplies the factory and the coins, and OnShow draws them and subscribes to the
 * level, the coins and the multiplier. A change of level or multiplier recalculates the stored
 * price, while a change of coins just compares the balance with it. Upgrade spends that same
 * stored price.
 */
#include "screens/resource_window/factory_resource_level_display.h"

#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/live/localization_value.h"
#include "production/factory_resource.h"
#include "ui/multiplier.h"
#include "ui/required.h"
#include "ui/switch_two_entities.h"

namespace Game {

FactoryResourceLevelDisplay::FactoryResourceLevelDisplay(Fields fields) : _fields(fields) {}
FactoryResourceLevelDisplay::~FactoryResourceLevelDisplay() = default;

void FactoryResourceLevelDisplay::Awake() {
    using QuelLibrary::UI::Required;
    const char* self = "FactoryResourceLevelDisplay";
    Required(_fields.tmpLevelUpgrade, *this, self, "level text");
    Required(_fields.tmpCountProduction, *this, self, "production text");
    Required(_fields.tmpPriceUpgrade, *this, self, "price text");
    Required(_fields.multiplier, *this, self, "multiplier");
    Required(_fields.buttonActivityUpgrade, *this, self, "upgrade button");
    _clicked = _fields.buttonActivityUpgrade->Button().OnClick.Subscribe([this] { Upgrade(); });
}

void FactoryResourceLevelDisplay::Init(FactoryResource& factory, ICurrency<ScientificNotation>& coins) {
    _factoryLevelLocValue = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>("FACTORY.LEVEL");
    _factory = &factory;
    _coins = &coins;
    if (IsShown()) OnShow();
}

// Does nothing until Init has set the factory. RenderLevel comes first because it also works out
// _priceUpgrade, against which RefreshButton compares the coins.
void FactoryResourceLevelDisplay::OnShow() {
    _shown.clear();
    if (_factory == nullptr) return;
    RenderLevel(_factory->Level());
    RefreshButton(_coins->Value());
    _shown.push_back(_factory->OnChangeLevel.Subscribe([this](int level) { RenderLevel(level); }));
    _shown.push_back(_coins->ValueChanged.Subscribe([this](ScientificNotation coins) { RefreshButton(coins); }));
    _shown.push_back(_fields.multiplier->ValueChanged.Subscribe([this](int levels) { RecalculatePrice(levels); }));
}

void FactoryResourceLevelDisplay::RenderLevel(int level) {
    _fields.tmpLevelUpgrade->SetText(_factoryLevelLocValue->Value() + ": " + std::to_string(level));
    // The level is widened before multiplying so that a large product does not overflow int: level
    // 100000 times 50000 is 5000000000, beyond a 32-bit range.
    _fields.tmpCountProduction->SetText("×" + std::to_string(static_cast<long long>(level) * _factory->CountProduction()));
    RecalculatePrice(_fields.multiplier->Value());
}

void FactoryResourceLevelDisplay::RecalculatePrice(int levels) {
    _priceUpgrade = _factory->PriceUpgrade().GetPriceForLevel(levels);
    _fields.tmpPriceUpgrade->SetText(_priceUpgrade.ToString());
    RefreshButton(_coins->Value());
}

void FactoryResourceLevelDisplay::RefreshButton(ScientificNotation coins) {
    _fields.buttonActivityUpgrade->TrySwitch(coins >= _priceUpgrade);
}

void FactoryResourceLevelDisplay::Upgrade() {
    // The spend comes before the upgrade, so a refused payment leaves the level as it was. The
    // stored price covers the multiplier's count, which is the number of levels passed to Upgrade
    // below.
    if (_factory == nullptr || !_coins->TrySpend(_priceUpgrade)) return;
    _factory->Upgrade(_fields.multiplier->Value());
    RefreshButton(_coins->Value());
}

}  // namespace Game
