/*
 * Mirrors a timer's running state onto a button: off when it starts, on when it stops, followed
 * only while shown.
 */
#include "ads/block_button_temporary_booster.h"

#include "core/timer.h"
#include "engine/widgets/button.h"
#include "ui/required.h"

namespace QuelLibrary::Ads {

using QuelLibrary::UI::Required;

void BlockButtonTemporaryBooster::Awake() {
    Required(_button, *this, "BlockButtonTemporaryBooster", "button");
    Required(_timer, *this, "BlockButtonTemporaryBooster", "timer");
}

void BlockButtonTemporaryBooster::OnShow() {
    // The timer may have started or stopped while hidden, with neither event heard, so its present
    // state is read first.
    _button->SetInteractable(!_timer->IsActive());
    _started = _timer->Started.Subscribe([this] { _button->SetInteractable(false); });
    _stoped = _timer->Stoped.Subscribe([this] { _button->SetInteractable(true); });
}

void BlockButtonTemporaryBooster::OnHide() {
    _started.Reset();
    _stoped.Reset();
}

}  // namespace QuelLibrary::Ads
