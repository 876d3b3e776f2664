/*
 * Lets the player pick a notation by button and marks the current one with switches. A click
 * stores the choice and sets it; the switches follow the global change event, so they also track
 * changes made elsewhere. Awake connects both and OnDestroy disconnects them.
 */
#include "screens/settings/number_notation_selector.h"

#include "engine/widgets/button.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "screens/settings/number_notation_preference.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

void NumberNotationSelector::Awake() {
    for (const Choice& choice : _choices) {
        QuelLibrary::UI::Required(choice.button, *this, "NumberNotationSelector", "choice button");
        const NumberNotation notation = choice.notation;
        _clicked.push_back(choice.button->OnClick.Subscribe([this, notation] { Select(notation); }));
    }
    _notationChanged =
        NumberNotationChanged().Subscribe([this](NumberNotation current) { ShowCurrent(current); });
    ApplyStoredNumberNotation(Services().preferences);
    // Applying sets nothing when the stored notation is already current, so the switches are
    // marked here without waiting for an event.
    ShowCurrent(CurrentNumberNotation());
}

void NumberNotationSelector::OnDestroy() {
    _clicked.clear();
    _notationChanged.Reset();
}

void NumberNotationSelector::Select(NumberNotation notation) {
    // Without a preferences store the choice still takes effect, but is not kept.
    if (Platform::IPreferences* preferences = Services().preferences)
        preferences->SetInt(KeyNotation, static_cast<int>(notation));
    SetNumberNotation(notation);
}

void NumberNotationSelector::ShowCurrent(NumberNotation current) {
    for (const Choice& choice : _choices)
        if (choice.isCurrent != nullptr) choice.isCurrent->TrySetState(choice.notation == current);
}

}  // namespace Game::UI
