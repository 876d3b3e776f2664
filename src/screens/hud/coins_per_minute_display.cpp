/*
 * Writes the income text by recomputing the whole figure whenever an input event arrives.
 * Construct supplies the factories, OnShow draws once and collects the subscriptions in _shown,
 * and hiding drops them all together.
 */
#include "core/number_notation.h"
#include "screens/hud/coins_per_minute_display.h"

#include "economy/coin_profit_calculator.h"
#include "engine/widgets/text.h"
#include "localization/ilocalization.h"
#include "localization/localization.h"
#include "production/factory_resource_collection.h"
#include "ui/required.h"

namespace Game {

void CoinsPerMinuteDisplay::Awake() { QuelLibrary::UI::Required(_text, *this, "CoinsPerMinuteDisplay", "text"); }

void CoinsPerMinuteDisplay::Construct(FactoryResourceCollection& factories) {
    _factories = &factories;
    // An OnShow that ran before the factories were known returned early with nothing subscribed,
    // so it runs again here.
    if (IsShown()) OnShow();
}

void CoinsPerMinuteDisplay::OnShow() {
    // Cleared first so that a repeated call does not double the subscriptions.
    _shown.clear();
    if (_factories == nullptr) return;
    Render();
    for (FactoryResource& factory : *_factories) {
        _shown.push_back(factory.OnChangeLevel.Subscribe([this](int) { Render(); }));
        _shown.push_back(factory.SellPrice().ValueChanged.Subscribe([this](ScientificNotation) { Render(); }));
    }
    // Without a localization the figure is still followed, but the unit stays empty.
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _shown.push_back(localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { Render(); }));
    // The notation changes how an unchanged figure is written, so no price or level event would
    // cover it.
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); }));
}

void CoinsPerMinuteDisplay::Render() {
    if (_factories == nullptr) return;
    // The calculator has a floor of one coin a cycle, which rewards need; an income figure must
    // not claim coins before a factory has been bought.
    bool anyOpen = false;
    for (const FactoryResource& factory : *_factories) anyOpen = anyOpen || factory.Level() > 0;
    const ScientificNotation perMinute = anyOpen ? CoinProfitCalculator(*_factories).Calculate(1.0) : ScientificNotation();
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    const std::string unit = localization != nullptr ? localization->GetValue(_unitKey) : std::string();
    std::string text = "+" + perMinute.ToString() + unit;
    // Different inputs can give the same text, such as a price change lost in rounding, and the
    // widget is then left untouched.
    if (text != _text->GetText()) _text->SetText(std::move(text));
}

}  // namespace Game
