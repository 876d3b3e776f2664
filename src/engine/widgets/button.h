#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {

// A clickable view. The host's pointer routing (or a test) calls Click; nothing happens while
// the button is hidden or not interactable, so a greyed-out buy button never spends.
class Button final : public Component {
public:
    explicit Button(bool interactable = true) : _interactable(interactable) {}

    Game::Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable itself, shown, and no group above forbids it.
    bool IsInteractableInHierarchy() const;
    // Returns whether the click went through.
    bool Click();

private:
    bool _interactable;
};

}  // namespace engine
