/*
 * Switches a button off and on with a timer's Started and Stoped events, listening only while
 * shown.
 */
#include "ads/block_button_temporery_booster.h"

#include "core/timer.h"
#include "engine/widgets/button.h"
#include "ui/required.h"

namespace Game {

using QuelLibrary::UI::Required;

void BlockButtonTemporeryBooster::Awake() {
    Required(_button, *this, "BlockButtonTemporeryBooster", "button");
    Required(_timer, *this, "BlockButtonTemporeryBooster", "timer");
}

void BlockButtonTemporeryBooster::OnShow() {
    // Events raised while the card was hidden were missed, so the button is first set from the
    // timer's present state.
    _button->SetInteractable(!_timer->IsActive());
    _started = _timer->Started.Subscribe([this] { _button->SetInteractable(false); });
    _stoped = _timer->Stoped.Subscribe([this] { _button->SetInteractable(true); });
}

void BlockButtonTemporeryBooster::OnHide() {
    _started.Reset();
    _stoped.Reset();
}

}  // namespace Game
