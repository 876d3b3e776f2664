#pragma once

#include <string>

#include "base/event.h"

namespace QuelLibrary::LocalizationSpace {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    // Raised after the translation table was replaced, with the localization itself.
    Game::Event<ILocalization&> OnChangeLanguage;
    // The translation of a key, compared case-insensitively. A key the table lacks comes back
    // upper-cased.
    virtual std::string GetValue(const std::string& key) const = 0;
    // A null key has no text: it gives an empty one, without a lookup.
    std::string GetValue(const char* key) const { return key == nullptr ? std::string() : GetValue(std::string(key)); }
};

}  // namespace QuelLibrary::LocalizationSpace
