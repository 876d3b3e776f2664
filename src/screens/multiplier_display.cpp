/*
 * Shows the multiplier's current step as text. While shown it renders again on a new value and on
 * a change of language, since the Max step is a translated word.
 */
#include "screens/multiplier_display.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "localization/ilocalization.h"
#include "localization/live/localization.h"
#include "ui/multiplier.h"
#include "ui/required.h"

namespace Game::UI {

void MultiplierDisplay::Awake() {
    QuelLibrary::UI::Required(_multiplier, *this, "MultiplierDisplay", "multiplier");
    QuelLibrary::UI::Required(_valueText, *this, "MultiplierDisplay", "text");
}

void MultiplierDisplay::OnShow() {
    // The value may have changed while hidden, when nothing was subscribed, so it is read afresh.
    Render(_multiplier->Value());
    _valueChanged = _multiplier->ValueChanged.Subscribe([this](int value) { Render(value); });
    if (auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance())
        _languageChanged = localization->OnChangeLanguage.Subscribe(
            [this](QuelLibrary::LocalizationSpace::ILocalization&) { Render(_multiplier->Value()); });
}

void MultiplierDisplay::Render(int value) {
    // Max is a marker value and must not reach the number format below. Without a localization the
    // plain word stands in.
    if (value == QuelLibrary::UI::Multiplier::Max) {
        auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
        _valueText->SetText(localization != nullptr ? localization->GetValue(MaxKey) : std::string("Max"));
        return;
    }
    // A value of 10 gives "×10".
    _valueText->SetText(fmt::format("×{0}", value));
}

}  // namespace Game::UI
