/*
 * Mirrors an on/off switch onto views. The base class decides when to update, and each subclass
 * supplies Apply for the look and RequireView for the check that Apply relies on. Changes arrive
 * only between OnShow and OnHide.
 */
#include "ui/switchers.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "localization/live/localized_text.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace QuelLibrary::UI {

void Switcher::Awake() {
    Required(_switch, *this, _name, "switch");
    RequireView();
}

// The current state is applied first because changes made while hidden were not delivered; without
// it the view would keep its old look until the next change.
void Switcher::OnShow() {
    Apply(_switch->IsOn());
    _stateChanged = _switch->StateChanged.Subscribe([this](bool isOn) { Apply(isOn); });
}

void Switcher::OnHide() { _stateChanged.Reset(); }

// Only the alpha channel changes, so the authored colour survives.
void AlphaSwitcher::Apply(bool isOn) { _graphic->SetAlpha(isOn ? _alphaOn : _alphaOff); }
void AlphaSwitcher::RequireView() { Required(_graphic, *this, Name(), "graphic"); }

void ButtonActivitySwitcher::Apply(bool isOn) { _button->SetInteractable(isOn); }
void ButtonActivitySwitcher::RequireView() { Required(_button, *this, Name(), "button"); }

// The two lists get opposite states. An object listed in both follows the off list, since that
// loop runs last.
void EntitiesSwitcher::Apply(bool isOn) {
    for (engine::GameObject* entity : _entitiesOn) entity->SetActive(isOn);
    for (engine::GameObject* entity : _entitiesOff) entity->SetActive(!isOn);
}
// Checks each entry, as Apply dereferences them without a test; empty lists pass.
void EntitiesSwitcher::RequireView() {
    for (engine::GameObject* entity : _entitiesOn) Required(entity, *this, Name(), "entity to show when on");
    for (engine::GameObject* entity : _entitiesOff) Required(entity, *this, Name(), "entity to show when off");
}

void GraphicColorSwitcher::Apply(bool isOn) { _graphic->SetColor(isOn ? _colorOn : _colorOff); }
void GraphicColorSwitcher::RequireView() { Required(_graphic, *this, Name(), "graphic"); }

void TextSwitcher::Apply(bool isOn) { _text->SetKey(isOn ? _textOn : _textOff); }
void TextSwitcher::RequireView() { Required(_text, *this, Name(), "localized text"); }

}  // namespace QuelLibrary::UI
