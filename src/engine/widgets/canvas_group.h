#pragma once

#include <algorithm>

#include "engine/component.h"
#include "engine/layout_revision.h"

namespace engine {

class GameObject;

// The opacity of a view and its whole subtree; groups above multiply in.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1.0f) : _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) {
        if (value != _blocksRaycasts) LayoutRevision::Changed();
        _blocksRaycasts = value;
    }

    void OnDestroy() override;

private:
    float _alpha;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Product of the opacities of every group on the object and its ancestors.
float EffectiveAlpha(const GameObject& object);
// False when a group on the object or an ancestor is not interactable.
bool GroupsAllowInteraction(const GameObject& object);
// False when a group on the object or an ancestor lets the pointer through.
bool GroupsBlockRaycasts(const GameObject& object);

}  // namespace engine
