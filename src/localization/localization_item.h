#pragma once

namespace QuelLibrary::LocalizationSpace {

// A scene component that re-renders itself when the language changes. The localization calls
// it on every live component after the language-change event.
class ILocalizationItem {
public:
    virtual ~ILocalizationItem() = default;
    virtual void ChangeLocalization() = 0;
};

}  // namespace QuelLibrary::LocalizationSpace
