/*
 * Keeps a text sink showing the translation of one key, rendered on creation, on a new key and on
 * each language change.
 */
#include "localization/localized_text.h"

#include "engine/game_object.h"
#include "localization/localization.h"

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

void LocalizedText::Render() {
    // SetKey may run before Awake has found a sink; the key is kept and Awake renders it.
    if (_tmp == nullptr) return;
    if (Localization* localization = Localization::Instance()) _tmp->SetText(localization->GetValue(_keyLocalization));
}

}  // namespace QuelLibrary::LocalizationSpace
