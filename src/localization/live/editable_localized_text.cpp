/*
 * Shows one translated key in a text sink and can set a runtime value beside it. Showing the
 * component or changing the language resets the text to the bare translation, which is cached for
 * later compositions.
 */
#include "localization/live/editable_localized_text.h"

#include "engine/game_object.h"
#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

void EditableLocalizedText::Awake() {
    if (_tmp == nullptr) _tmp = GameObject().GetComponent<ITextSink>();
}

void EditableLocalizedText::ChangeLocalization() {
    if (_tmp == nullptr) return;
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    _valueLocalization = localization->GetValue(_keyLocalization);
    _tmp->SetText(_valueLocalization);
    // Raised last, so a handler calling AddValue composes with the new translation.
    OnChangeLocaliazation.Invoke();
}

void EditableLocalizedText::AddValue(const std::string& value, PlacementType placementType) {
    if (_tmp == nullptr) return;
    _tmp->SetText(placementType == PlacementType::Start ? value + " " + _valueLocalization
                                                        : _valueLocalization + " " + value);
}

}  // namespace QuelLibrary::LocalizationSpace
