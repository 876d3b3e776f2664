#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace Game::UI {

class LanguageWindow;

// The settings window's own behaviour: its language button opens the language window. The
// audio switches and the number notation choice are components of their own inside it.
class SettingsWindow final : public engine::Component {
public:
    SettingsWindow(LanguageWindow* languageWindow, engine::Button* selectLanguageButton)
        : _languageWindow(languageWindow), _selectLanguageButton(selectLanguageButton) {}

    void Awake() override;
    void OnDestroy() override { _clicked.Reset(); }

private:
    void OpenLanguageWindow();

    LanguageWindow* _languageWindow;
    engine::Button* _selectLanguageButton;
    Subscription _clicked;
};

}  // namespace Game::UI
