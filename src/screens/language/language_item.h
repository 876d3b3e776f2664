#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}
namespace QuelLibrary::LocalizationSpace {
class Localization;
}
namespace QuelLibrary::UI {
class Switch;
}

namespace Game::UI {

// One language button. Pressing it switches the game to its language (a press on the
// language already shown reloads nothing) and tells the language window it was chosen.
class LanguageItem final : public engine::Component {
public:
    // `isCurrent`, optional, is on while this is the language shown (the highlighted button).
    LanguageItem(int language, engine::Button* selectButton, QuelLibrary::UI::Switch* isCurrent = nullptr)
        : _language(language), _selectButton(selectButton), _isCurrent(isCurrent) {}

    Game::Event<> Selected;

    int Language() const { return _language; }
    void Select();

    void Awake() override;
    void OnShow() override;
    void OnHide() override { _languageChanged.Reset(); }
    void OnDestroy() override;

private:
    void ShowIfCurrent();

    int _language;
    engine::Button* _selectButton;
    QuelLibrary::UI::Switch* _isCurrent;
    QuelLibrary::LocalizationSpace::Localization* _localization = nullptr;
    Subscription _clicked;
    Subscription _languageChanged;
};

}  // namespace Game::UI
