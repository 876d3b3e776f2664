/*
 * Closes the window when a language button reports a choice, listening only between show and hide.
 */
#include "screens/language/language_window.h"

#include "engine/game_object.h"
#include "screens/language/language_item.h"
#include "ui/window_animation.h"

namespace Game::UI {

QuelLibrary::UI::IWindowAnimation* LanguageWindow::WindowAnimation() {
    // Null is a valid lookup result, so a separate flag records that the search was done and keeps
    // it from being repeated.
    if (!_lookedUp) {
        _windowAnimation = GameObject().GetComponent<QuelLibrary::UI::IWindowAnimation>();
        _lookedUp = true;
    }
    return _windowAnimation;
}

void LanguageWindow::OnShow() {
    _selected.clear();
    for (LanguageItem* item : _languageItems)
        if (item != nullptr) _selected.push_back(item->Selected.Subscribe([this] { OnChangeLanguage(); }));
}

void LanguageWindow::OnChangeLanguage() {
    if (QuelLibrary::UI::IWindowAnimation* animation = WindowAnimation()) animation->Close();
}

}  // namespace Game::UI
