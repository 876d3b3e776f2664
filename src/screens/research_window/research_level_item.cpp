/*
 * Shows a research level with its speed and upgrade price, and spends coins on the next level when
 * the button is clicked. Construct supplies the three sources; OnShow renders them and then
 * subscribes, and OnHide drops those subscriptions, so a hidden block does not follow them.
 * Upgrade redraws nothing itself: the labels and the switch are refreshed by the ValueChanged
 * handlers.
 */
#include "screens/research_window/research_level_item.h"

#include <string>

#include "core/buy.h"
#include "core/number_format.h"
#include "core/number_notation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/live/localization_value.h"
#include "localization/live/multi_value_localized_text.h"
#include "research/research_resource_level.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

using QuelLibrary::UI::Required;

ResearchLevelItem::ResearchLevelItem(Fields fields) : _fields(fields) {}
ResearchLevelItem::~ResearchLevelItem() = default;

void ResearchLevelItem::Awake() {
    Required(_fields.level, *this, "ResearchLevelItem", "level text");
    Required(_fields.speed, *this, "ResearchLevelItem", "speed text");
    Required(_fields.price, *this, "ResearchLevelItem", "price text");
    Required(_fields.upgradeButtonSwitcher, *this, "ResearchLevelItem", "upgrade switch");
    Required(_fields.upgradeButton, *this, "ResearchLevelItem", "upgrade button");
    // Held from Awake to OnDestroy, across hiding and showing, so a click can arrive before
    // Construct; Upgrade checks for that.
    _clicked = _fields.upgradeButton->OnClick.Subscribe([this] { Upgrade(); });
}

void ResearchLevelItem::Construct(ResearchResourceLevel& researchLevel, IValue<float>& researchSpeed,
                                  ICurrency<ScientificNotation>& currency) {
    // Drops subscriptions to earlier sources before the pointers change.
    OnHide();
    _secValue = std::make_unique<QuelLibrary::LocalizationSpace::LocalizationValue>(KeySec);
    _researchLevel = &researchLevel;
    _researchSpeed = &researchSpeed;
    _currency = &currency;
    if (IsShown()) OnShow();
}

void ResearchLevelItem::OnShow() {
    if (_researchLevel == nullptr) return;
    // Rendering from current values first catches up on whatever changed while the block was
    // hidden.
    OnLevelChanged(_researchLevel->Value());
    OnSpeedChanged(_researchSpeed->Value());
    _speedChanged = _researchSpeed->ValueChanged.Subscribe([this](float speed) { OnSpeedChanged(speed); });
    _levelChanged = _researchLevel->ValueChanged.Subscribe([this](int level) { OnLevelChanged(level); });
    _currencyChanged =
        _currency->ValueChanged.Subscribe([this](ScientificNotation value) { OnCurrencyChanged(value); });
    _notationChanged = NumberNotationChanged().Subscribe(
        [this](NumberNotation) { _fields.price->SetText(_researchLevel->PriceUpgrade().ToString()); });
}

void ResearchLevelItem::OnHide() {
    _speedChanged.Reset();
    _levelChanged.Reset();
    _currencyChanged.Reset();
    _notationChanged.Reset();
}

void ResearchLevelItem::OnDestroy() {
    _clicked.Reset();
    OnHide();
}

// A new level means a new price, so the switch is judged again even though the coins did not move:
// with 120 coins, a price going from 100 to 150 turns it off.
void ResearchLevelItem::OnLevelChanged(int level) {
    _fields.level->SetValue(std::to_string(level));
    _fields.price->SetText(_researchLevel->PriceUpgrade().ToString());
    OnCurrencyChanged(_currency->Value());
}

void ResearchLevelItem::OnSpeedChanged(float speed) {
    _fields.speed->SetValue(FormatNumber(speed, 0) + "/" + (_secValue ? _secValue->Value() : std::string()));
}

// Coins equal to the price are enough.
void ResearchLevelItem::OnCurrencyChanged(ScientificNotation value) {
    _fields.upgradeButtonSwitcher->TrySetState(value >= _researchLevel->PriceUpgrade());
}

void ResearchLevelItem::Upgrade() {
    if (_researchLevel == nullptr || _currency == nullptr) return;
    TryBuy(*_currency, _researchLevel->PriceUpgrade(), *_researchLevel);
}

// Can run before Construct, hence the null check. Only the speed label carries a translated unit
// built here.
void ResearchLevelItem::ChangeLocalization() {
    if (_researchSpeed != nullptr) OnSpeedChanged(_researchSpeed->Value());
}

}  // namespace Game::UI
