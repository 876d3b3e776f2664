#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/common/singleton.h"
#include "localization/ilocalization.h"

namespace QuelLibrary::LocalizationSpace {

// The translation table of the chosen language, shared by the whole run.
class Localization final : public Common::Singleton<Localization>, public ILocalization {
public:
    using ILocalization::GetValue;
    // Upper-cased key's text; a missing key comes back upper-cased and is logged.
    std::string GetValue(const std::string& key) const override;
    // Loads the table of `language`, raises OnChangeLanguage, then re-renders every live
    // ILocalizationItem, and stores the choice.
    void SetLanguage(int language);
    // The text of a key the table has; nothing (and no log line) for one it lacks.
    std::optional<std::string> FindValue(const std::string& key) const;
    int Language() const { return _language; }

protected:
    // The first start derives the language from the device's (Russian for Russian and
    // Belarusian devices, English otherwise); later starts use the stored choice.
    void OnAwake() override;
    void OnDestroy() override;

private:
    static constexpr const char* _keyLanguage = "Language";

    void Log(const std::string& line) const;
    // The number marks of the table just loaded (the English ones where it names none).
    void ReadNumberCulture();

    std::unordered_map<std::string, std::string> _listLocalizationValues;
    int _language = 0;
    bool _setsNumberCulture = false;
};

}  // namespace QuelLibrary::LocalizationSpace
