#pragma once

#include <chrono>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/geometry.h"
#include "platform/clock.h"

namespace engine {
class Camera;
class Input;
}  // namespace engine

namespace Game {
class FactoryResource;
}

namespace Game::Tutorial {

// The map tap while the tutorial runs: the same press-and-release a player makes on a building
// (at most 50 pixels and 300 ms apart, never on the interface), but only the building the
// tutorial points at counts. A target of 0 accepts any building.
class TutorialTapResourceMap final : public engine::Component {
public:
    static constexpr float MaxDistance = 50.0f;
    static constexpr auto MaxDuration = std::chrono::milliseconds(300);

    TutorialTapResourceMap(const engine::Input& input, const engine::Camera& camera)
        : _input(&input), _camera(&camera) {}

    Event<FactoryResource&> OnTap;

    void SetTarget(int uid) { _targetUID = uid; }
    int Target() const { return _targetUID; }

    void Update(float deltaTime) override;

private:
    void TryTap(engine::Vector2 screenPoint);

    const engine::Input* _input;
    const engine::Camera* _camera;
    int _targetUID = 0;
    DateTime _timeDown{};
    engine::Vector3 _mouseDownPosition{};
    // A release only ends a tap this recogniser saw begin (not one begun on the interface).
    bool _pressed = false;
};

}  // namespace Game::Tutorial
