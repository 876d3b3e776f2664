/*
 * Raises the click event only when the button's own flag, its visibility and the groups above all
 * permit it.
 */
#include "engine/widgets/button.h"

#include "engine/game_object.h"
#include "engine/widgets/canvas_group.h"

namespace engine {

bool Button::IsInteractableInHierarchy() const {
    return _interactable && IsShown() && GroupsAllowInteraction(GameObject());
}

bool Button::Click() {
    if (!IsInteractableInHierarchy()) return false;
    OnClick.Invoke();
    return true;
}

}  // namespace engine
