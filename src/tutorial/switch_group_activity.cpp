/*
 * Turns input to a control's group on or off, fading a locked one when dimming was asked for.
 */
#include "tutorial/switch_group_activity.h"

#include "engine/widgets/canvas_group.h"

namespace Game::Tutorial {

void SwitchGroupActivity::Switch(bool isFirst) {
    _state = isFirst;
    _group->SetInteractable(isFirst);
    if (_dim) _group->SetAlpha(isFirst ? 1.0f : LockedAlpha);
}

}  // namespace Game::Tutorial
