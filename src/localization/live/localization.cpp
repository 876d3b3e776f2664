/*
 * Picks the run's language, loads its translation table and answers key lookups from it. Startup
 * and later switches both go through SetLanguage, which replaces the table and number marks before
 * it notifies subscribers and items, so whatever they re-render reads the new language.
 */
#include "localization/live/localization.h"

#include <fmt/format.h>

#include "localization/language.h"
#include "localization/localization_item.h"
#include "core/number_culture.h"
#include "localization/translation_table.h"
#include "platform/services.h"

namespace QuelLibrary::LocalizationSpace {

void Localization::OnAwake() {
    // A host may leave services out (a bare test application); the language then falls back
    // to English and nothing is stored.
    const Game::Platform::Services& services = Services();
    const int device = services.device != nullptr ? services.device->Language() : LanguageEnglish;
    // A Belarusian device (3) gives 30 and loads "Localization/Russian"; a German one (15) gives
    // 10, English.
    const int derived = device == LanguageRussian || device == LanguageBelarusian ? LanguageRussian : LanguageEnglish;
    if (services.preferences == nullptr) {
        SetLanguage(derived);
        return;
    }
    if (!services.preferences->HasKey(_keyLanguage)) services.preferences->SetInt(_keyLanguage, derived);
    SetLanguage(services.preferences->GetInt(_keyLanguage, derived));
}

void Localization::SetLanguage(int language) {
    _language = language;
    // Cleared before loading, so a missing resource leaves an empty table and lookups return
    // upper-cased keys, not the previous language's texts.
    _listLocalizationValues.clear();
    const std::string resource = "Localization/" + LanguageName(language);
    std::optional<std::string> text;
    if (Services().assets != nullptr) text = Services().assets->LoadText(resource);
    if (text)
        _listLocalizationValues = ReadTranslationTable(*text, resource, Services().log);
    else
        Log(fmt::format("Localization: no translation resource {}", resource));
    // Must precede the notifications, so numbers formatted during a re-render use the new marks.
    ReadNumberCulture();

    OnChangeLanguage.Invoke(*this);
    // Items that are not components fail the cast and are still updated.
    for (ILocalizationItem* item : App().FindObjectsOfType<ILocalizationItem>()) {
        // An earlier item may have destroyed a later one while re-rendering.
        if (auto* component = dynamic_cast<engine::Component*>(item); component != nullptr && component->IsDestroyed())
            continue;
        item->ChangeLocalization();
    }
    if (Services().preferences != nullptr) Services().preferences->SetInt(_keyLanguage, language);
}

std::string Localization::GetValue(const std::string& key) const {
    std::string upper = ToUpperAscii(key);
    // The search uses the upper-cased key, so "day" finds an entry stored as "DAY".
    if (auto it = _listLocalizationValues.find(upper); it != _listLocalizationValues.end()) return it->second;
    Log(fmt::format("Localization: missing key {}", upper));
    return upper;
}

void Localization::ReadNumberCulture() {
    _setsNumberCulture = true;
    // Starts from the defaults on each load, so marks of the previous language don't carry over.
    Game::NumberCulture culture;
    if (auto it = _listLocalizationValues.find("NUMBER.GROUP.SEPARATOR"); it != _listLocalizationValues.end())
        culture.group = it->second;
    // An empty group separator is accepted, but an empty decimal one keeps the default, since 1.5
    // would otherwise read as 15.
    if (auto it = _listLocalizationValues.find("NUMBER.DECIMAL.SEPARATOR");
        it != _listLocalizationValues.end() && !it->second.empty())
        culture.decimal = it->second;
    Game::SetNumberCulture(std::move(culture));
}

void Localization::OnDestroy() {
    // The next run (a test's next application) starts from the neutral marks again; a
    // duplicate that never set them leaves them alone.
    if (_setsNumberCulture) Game::SetNumberCulture({});
}

std::optional<std::string> Localization::FindValue(const std::string& key) const {
    if (auto it = _listLocalizationValues.find(ToUpperAscii(key)); it != _listLocalizationValues.end())
        return it->second;
    return std::nullopt;
}

void Localization::Log(const std::string& line) const {
    if (Game::Platform::ILog* log = Services().log) log->Write(line);
}

}  // namespace QuelLibrary::LocalizationSpace
