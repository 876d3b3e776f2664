/*
 * Connects wallet currencies to the texts that show them: one component passes three currencies on
 * to their displays, the other writes a single big-number amount itself and rewrites it on each
 * change of value or notation.
 */
#include "screens/currency_display.h"

#include "core/game_currency.h"
#include "engine/widgets/text.h"
#include "screens/value_display.h"
#include "ui/required.h"

namespace Game::UI {

void CurrencyDisplay::Awake() {
    QuelLibrary::UI::Required(_coins, *this, "CurrencyDisplay", "coins display");
    QuelLibrary::UI::Required(_gems, *this, "CurrencyDisplay", "gems display");
    QuelLibrary::UI::Required(_knowledgePoints, *this, "CurrencyDisplay", "knowledge points display");
}

void CurrencyDisplay::Construct(GameCurrency& currency) {
    _coins->Init(currency.Coins());
    _gems->Init(currency.Gems());
    _knowledgePoints->Init(currency.KnowledgePoints());
}

void CurrencyScnDisplay::Awake() { QuelLibrary::UI::Required(_valueText, *this, "CurrencyScnDisplay", "text"); }

// Writes the current amount before subscribing, so the text is filled without waiting for a
// change. The currency is kept by address and must outlive the subscriptions.
void CurrencyScnDisplay::Init(ICurrency<ScientificNotation>& currencyScn) {
    _currencyScn = &currencyScn;
    _valueText->SetText(currencyScn.Value().ToString());
    _valueChanged = currencyScn.ValueChanged.Subscribe([this](ScientificNotation value) { _valueText->SetText(value.ToString()); });
    // A notation change carries no amount, so the value is read again from the stored currency.
    _notationChanged =
        NumberNotationChanged().Subscribe([this](NumberNotation) { _valueText->SetText(_currencyScn->Value().ToString()); });
}

}  // namespace Game::UI
