#pragma once

#include <string>

#include "engine/component.h"
#include "localization/localization_item.h"

namespace QuelLibrary::LocalizationSpace {
class ITextSink;
}

namespace Game::Tutorial {

// The text of a tutorial dialog: its authored key, in the player's language, rendered each
// time the dialog is shown and whenever the language changes.
class DialogTutorial final : public engine::Component, public QuelLibrary::LocalizationSpace::ILocalizationItem {
public:
    DialogTutorial(QuelLibrary::LocalizationSpace::ITextSink* dialog, std::string keyLocalization)
        : _dialog(dialog), _keyLocalization(std::move(keyLocalization)) {}

    const std::string& Key() const { return _keyLocalization; }

    void OnShow() override { ChangeLocalization(); }
    void ChangeLocalization() override;

private:
    QuelLibrary::LocalizationSpace::ITextSink* _dialog;
    std::string _keyLocalization;
};

}  // namespace Game::Tutorial
