/*
 * Looks up the dialog's key and hands the resulting text to its sink.
 */
#include "tutorial/dialog_tutorial.h"

#include "localization/live/localization.h"
#include "localization/text_sink.h"

namespace Game::Tutorial {

void DialogTutorial::ChangeLocalization() {
    auto* localization = QuelLibrary::LocalizationSpace::Localization::Instance();
    // With either one missing, the text already shown stays unchanged.
    if (_dialog == nullptr || localization == nullptr) return;
    _dialog->SetText(localization->GetValue(_keyLocalization));
}

}  // namespace Game::Tutorial
