/*
 * Runs a buy button through functions stored by Bind: one reads the price, one makes the purchase
 * and one subscribes to price changes. Show draws the current state and then follows events until
 * Hide, while the button itself stays bound from Awake onwards.
 */
#include "screens/resource_window/buy_block.h"

#include "core/number_format.h"
#include "core/number_notation.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

std::string FormatPercent(double value) {
    return FormatNumber(value * 100.0, 0) + "%";
}

void BuyBlock::Awake(const engine::Component& owner, const char* self) {
    QuelLibrary::UI::Required(_fields.price, owner, self, "price text");
    QuelLibrary::UI::Required(_fields.buyButtonSwitcher, owner, self, "buy switch");
    QuelLibrary::UI::Required(_fields.buyButton, owner, self, "buy button");
    _clicked = _fields.buyButton->OnClick.Subscribe([this] { Buy(); });
}

void BuyBlock::Show() {
    _shown.clear();
    // An empty _purchase means Bind has not run, so _price and _currency are not usable either.
    if (!_purchase) return;
    Render();
    _shown.push_back(_watchPrice());
    _shown.push_back(
        _currency->ValueChanged.Subscribe([this](ScientificNotation have) { ShowAffordable(have); }));
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); }));
}

bool BuyBlock::Buy() {
    if (!_purchase || !_purchase()) return false;
    // The spend reported the coins against the old price; the new one is checked here.
    Render();
    return true;
}

void BuyBlock::Render() {
    _fields.price->SetText(_price().ToString());
    ShowAffordable(_currency->Value());
}

// The switch notifies its widgets only on a change.
void BuyBlock::ShowAffordable(ScientificNotation have) {
    // A balance equal to the price is enough: 50 coins turn the switch on at a price of 50, and 49
    // turn it off.
    _fields.buyButtonSwitcher->TrySetState(have >= _price());
}

}  // namespace Game::UI
