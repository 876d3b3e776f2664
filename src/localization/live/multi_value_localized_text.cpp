/*
 * Builds the line from its parts once and caches it, then hands it to the text widget with the
 * runtime value appended. A language change rebuilds the line, while a new value only redraws it.
 */
#include "localization/live/multi_value_localized_text.h"

#include "engine/game_object.h"
#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

void MultiValueLocalizedText::Awake() {
    if (_tmp == nullptr) _tmp = GameObject().GetComponent<ITextSink>();
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    _languageChanged = localization->OnChangeLanguage.Subscribe([this](ILocalization&) { Assemble(); });
    Assemble();
}

void MultiValueLocalizedText::Assemble() {
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    _line.clear();
    for (const ValueData& part : _values)
        _line += part.TypeValue == TypeValue::Key ? localization->GetValue(part.Value) : part.Value;
    _assembled = true;
    Render();
}

void MultiValueLocalizedText::SetValue(std::string value) {
    _value = std::move(value);
    // Before the first assembly the line is still empty, so the value is only stored; Assemble()
    // shows it later.
    if (_assembled) Render();
}

void MultiValueLocalizedText::Render() {
    if (_tmp == nullptr) return;
    _tmp->SetText(_value ? _line + " " + *_value : _line);
}

}  // namespace QuelLibrary::LocalizationSpace
