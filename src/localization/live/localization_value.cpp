/*
 * Fetches the translation of one key at construction, then again each time the shared localization
 * raises its language-change event.
 */
#include "localization/live/localization_value.h"

#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

LocalizationValue::LocalizationValue(std::string key) : _key(std::move(key)) {
    Localization* localization = Localization::Instance();
    // No subscription is made either, so a localization that appears later does not fill the value
    // by itself.
    if (localization == nullptr) return;
    ChangeLocalization(*localization);
    _languageChanged =
        localization->OnChangeLanguage.Subscribe([this](ILocalization& changed) { ChangeLocalization(changed); });
}

void LocalizationValue::ChangeLocalization(ILocalization& localization) { _value = localization.GetValue(_key); }

}  // namespace QuelLibrary::LocalizationSpace
