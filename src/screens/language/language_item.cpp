/*
 * Lets one entry choose a language and mark itself while that language is current; the mark
 * follows the language-change event, so a choice made elsewhere moves it too.
 */
#include "screens/language/language_item.h"

#include "engine/widgets/button.h"
#include "localization/live/localization.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

using QuelLibrary::LocalizationSpace::ILocalization;
using QuelLibrary::LocalizationSpace::Localization;

void LanguageItem::Awake() {
    QuelLibrary::UI::Required(_selectButton, *this, "LanguageItem", "select button");
    _clicked = _selectButton->OnClick.Subscribe([this] { Select(); });
    // Looked up once: if there is no instance yet, a tap only raises Selected and the mark is
    // never set.
    _localization = Localization::Instance();
}

// Tapping the current language skips SetLanguage but still raises Selected, after any change has
// been made.
void LanguageItem::Select() {
    if (_localization != nullptr && _localization->Language() != _language)
        _localization->SetLanguage(_language);
    Selected.Invoke();
}

void LanguageItem::OnShow() {
    ShowIfCurrent();
    if (_localization != nullptr && _isCurrent != nullptr)
        _languageChanged =
            _localization->OnChangeLanguage.Subscribe([this](ILocalization&) { ShowIfCurrent(); });
}

void LanguageItem::OnDestroy() {
    _clicked.Reset();
    _languageChanged.Reset();
}

void LanguageItem::ShowIfCurrent() {
    if (_isCurrent != nullptr && _localization != nullptr)
        _isCurrent->TrySetState(_localization->Language() == _language);
}

}  // namespace Game::UI
