#pragma once

#include <string>

#include "base/event.h"
#include "localization/ilocalization.h"

namespace QuelLibrary::LocalizationSpace {

// The current translation of one key, kept up to date across language changes while it
// lives. Created when no localization can exist (no application), it stays empty.
class LocalizationValue {
public:
    explicit LocalizationValue(std::string key);
    // It is observed by address, so it stays where it was made.
    LocalizationValue(const LocalizationValue&) = delete;
    LocalizationValue& operator=(const LocalizationValue&) = delete;

    const std::string& Value() const { return _value; }
    void ChangeLocalization(ILocalization& localization);

private:
    std::string _value;
    std::string _key;
    Game::Subscription _languageChanged;
};

}  // namespace QuelLibrary::LocalizationSpace
