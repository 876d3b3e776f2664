#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace QuelLibrary::UI {

// An observable on/off state; presenters set it, switchers mirror it on views.
class Switch final : public engine::Component {
public:
    explicit Switch(bool isOn = true) : _isOn(isOn) {}

    Game::Event<bool> StateChanged;

    bool IsOn() const { return _isOn; }
    // Changes and notifies only when the state differs.
    void TrySetState(bool isOn) {
        if (isOn != _isOn) SetState(isOn);
    }
    // Always notifies, also when unchanged.
    void SetState(bool isOn) {
        _isOn = isOn;
        StateChanged.Invoke(isOn);
    }

private:
    bool _isOn;
};

}  // namespace QuelLibrary::UI
