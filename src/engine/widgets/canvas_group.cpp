/*
 * Combines the canvas groups found from an object up to its root: opacities multiply, while one
 * refusing group is enough to settle interaction or raycasts.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/game_object.h"
#include "engine/tween/tween_runner.h"

namespace engine {

// Tweens hold this group as a raw pointer, so they must end before it goes.
void CanvasGroup::OnDestroy() { TweenRunner::KillTargetIfRunning(this); }

float EffectiveAlpha(const GameObject& object) {
    // Without any group the result stays fully opaque; 0.5 inside 0.5 gives 0.25.
    float alpha = 1.0f;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    return alpha;
}

bool GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group != nullptr && !group->Interactable())
            return false;
    return true;
}

bool GroupsBlockRaycasts(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group != nullptr && !group->BlocksRaycasts())
            return false;
    return true;
}

}  // namespace engine
