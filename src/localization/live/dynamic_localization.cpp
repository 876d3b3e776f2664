/*
 * Joins translated keys and literal values into one string and pushes it to a text sink. Language
 * changes and explicit refreshes both end in the same render, which rebuilds the whole text from
 * the stored parts.
 */
#include "localization/live/dynamic_localization.h"

#include "localization/live/localization.h"

namespace QuelLibrary::LocalizationSpace {

DynamicLocalization::DynamicLocalization(ITextSink& text) : _tmp(&text) {
    // The subscription is made only here, so the localization must already exist for language
    // changes to arrive.
    if (Localization* localization = Localization::Instance())
        _languageChanged =
            localization->OnChangeLanguage.Subscribe([this](ILocalization& changed) { Render(changed); });
}

void DynamicLocalization::Add(LocalizationData data, bool isRefresh) {
    _values.push_back(std::move(data));
    if (isRefresh) Refresh();
}

void DynamicLocalization::Refresh() {
    // With no localization there is nothing to translate the keys with.
    if (Localization* localization = Localization::Instance()) Render(*localization);
}

void DynamicLocalization::Render(const ILocalization& localization) {
    std::string text;
    for (const LocalizationData& part : _values) {
        switch (part.Type) {
            case LocalizationValueType::Value:
                text += part.Value;
                break;
            case LocalizationValueType::Key:
                text += localization.GetValue(part.Value);
                break;
            default:
                // Skips the blank as well, so an unknown part type leaves no gap.
                continue;
        }
        text += ' ';
    }
    _tmp->SetText(std::move(text));
}

}  // namespace QuelLibrary::LocalizationSpace
