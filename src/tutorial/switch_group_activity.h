#pragma once

#include "ui/switch_two_entities.h"

namespace engine {
class CanvasGroup;
}

namespace Game::Tutorial {

// A two-state lock over a control, through its group: in its first state the control works
// as usual; in its second it ignores presses and, when `dim`, is drawn faded so the player sees
// it is locked (a group whose opacity something else animates is not dimmed). It leaves the
// button's own enabled state alone: an ad button still waiting for its booster to end stays
// disabled when it is unlocked.
class SwitchGroupActivity final : public QuelLibrary::UI::SwitchTwoEntities {
public:
    static constexpr float LockedAlpha = 0.45f;

    SwitchGroupActivity(engine::CanvasGroup& group, bool dim, bool isActive = true)
        : SwitchTwoEntities(isActive), _group(&group), _dim(dim) {}

    bool IsActive() const { return _state; }
    void Switch(bool isFirst) override;

private:
    engine::CanvasGroup* _group;
    bool _dim;
};

}  // namespace Game::Tutorial
