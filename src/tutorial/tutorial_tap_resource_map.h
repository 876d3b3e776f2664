#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "screens/map/map_tap_gesture.h"

namespace engine {
class Camera;
class Input;
}  // namespace engine

namespace Game {
class FactoryResource;
}

namespace Game::Tutorial {

// The map tap while the tutorial runs: the same tap a player makes on a building
// (MapTapGesture), but only the building the tutorial points at counts. A target of 0 accepts
// any building.
class TutorialTapResourceMap final : public engine::Component {
public:
    TutorialTapResourceMap(const engine::Input& input, const engine::Camera& camera)
        : _input(&input), _camera(&camera) {}

    Event<FactoryResource&> OnTap;

    void SetTarget(int uid) { _targetUID = uid; }
    int Target() const { return _targetUID; }

    void Update(float deltaTime) override;

private:
    const engine::Input* _input;
    const engine::Camera* _camera;
    int _targetUID = 0;
    UI::MapTapGesture _gesture;
};

}  // namespace Game::Tutorial
