/*
 * Connects the language button to the language window's opening animation; both widgets are
 * checked in Awake before the click is subscribed.
 */
#include "screens/settings/settings_window.h"

#include "engine/widgets/button.h"
#include "screens/language/language_window.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void SettingsWindow::Awake() {
    QuelLibrary::UI::Required(_languageWindow, *this, "SettingsWindow", "language window");
    QuelLibrary::UI::Required(_selectLanguageButton, *this, "SettingsWindow", "language button");
    _clicked = _selectLanguageButton->OnClick.Subscribe([this] { OpenLanguageWindow(); });
}

void SettingsWindow::OpenLanguageWindow() {
    // For a language window without an animation object the click does nothing.
    if (QuelLibrary::UI::IWindowAnimation* animation = _languageWindow->WindowAnimation()) animation->Open();
}

}  // namespace Game::UI
