/*
 * Composes the income line and decides when to rebuild it. Construct supplies the factories and
 * the calculator, and OnShow draws at once and subscribes to language and notation changes. Update
 * covers everything else by calling Render on a timer, and all these paths end in Render, which
 * restarts that timer.
 */
#include "screens/hud/coins_per_minute_display.h"

#include "core/number_notation.h"
#include "economy/sales_income_calculator.h"
#include "engine/widgets/text.h"
#include "localization/ilocalization.h"
#include "localization/live/localization.h"
#include "production/factory_resource_collection.h"
#include "ui/required.h"

namespace Game::UI {

void CoinsPerMinuteDisplay::Awake() { QuelLibrary::UI::Required(_text, *this, "CoinsPerMinuteDisplay", "text"); }

void CoinsPerMinuteDisplay::Construct(const FactoryResourceCollection& factories, const SalesIncomeCalculator& income) {
    _factories = &factories;
    _income = &income;
    if (IsShown()) OnShow();
}

void CoinsPerMinuteDisplay::OnShow() {
    // Construct calls this on a display already shown, so earlier subscriptions go first.
    _shown.clear();
    if (_income == nullptr) return;
    Render();
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _shown.push_back(localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { Render(); }));
    _shown.push_back(NumberNotationChanged().Subscribe([this](NumberNotation) { Render(); }));
}

// With frames of 0.2 s the sum reaches 0.6 on the third and renders; the 0.1 left over is dropped,
// not carried into the next interval.
void CoinsPerMinuteDisplay::Update(float deltaTime) {
    _sinceRender += deltaTime;
    if (_sinceRender >= RefreshSeconds) Render();
}

void CoinsPerMinuteDisplay::Render() {
    _sinceRender = 0.0f;
    if (_income == nullptr) return;
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    // The English text stands in only when there is no localization instance at all.
    auto translate = [localization](const std::string& key, const char* english) {
        return localization != nullptr ? localization->GetValue(key) : std::string(english);
    };
    std::string text = "+" + _income->Calculate(1.0).ToString() + translate(_unitKey, "/min");
    bool anyBuilt = false;
    // Reading _factories needs no test of its own, since Construct sets it together with _income.
    // Levels 0 and 2 count as built; with all levels at 0 the hint stays off.
    for (const FactoryResource& factory : *_factories) anyBuilt = anyBuilt || factory.Level() > 0;
    if (anyBuilt && !_income->AnyMerchantWorking()) text += " · " + translate(HintKey, "hire merchants");
    if (text != _text->GetText()) _text->SetText(std::move(text));
}

}  // namespace Game::UI
