#include "localization/live/localized_text.h"

#include "engine/game_object.h"
#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

void LocalizedText::Awake() {
    if (_tmp == nullptr) _tmp = GameObject().GetComponent<ITextSink>();
    Localization* localization = Localization::Instance();
    if (localization == nullptr) return;
    _languageChanged = localization->OnChangeLanguage.Subscribe([this](ILocalization&) { Render(); });
    Render();
}

void LocalizedText::SetKey(std::string key) {
    _keyLocalization = std::move(key);
    Render();
}

// A text made from a template gets its key after it is created: until then it keeps what it
// shows rather than asking the table for an empty key.
void LocalizedText::Render() {
    if (_tmp == nullptr || _keyLocalization.empty()) return;
    if (Localization* localization = Localization::Instance()) _tmp->SetText(localization->GetValue(_keyLocalization));
}

}  // namespace QuelLibrary::LocalizationSpace
