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
}  // namespace Game

namespace Game::UI {

// Recognises a tap on a building of the map: a press and release, neither on the interface,
// at most 50 pixels apart and 300 ms apart. A drag (the map pans) or a long press is no tap.
class TapOnCraftResourceProduction final : public engine::Component {
public:
    TapOnCraftResourceProduction(const engine::Input& input, const engine::Camera& camera)
        : _input(&input), _camera(&camera) {}

    Event<FactoryResource&> OnTap;

    // Raises OnTap as a tap on the building would (the tutorial's own taps).
    void OnTapFactory(FactoryResource& factory) { OnTap.Invoke(factory); }

    void Update(float deltaTime) override;

private:
    const engine::Input* _input;
    const engine::Camera* _camera;
    MapTapGesture _gesture;
};

}  // namespace Game::UI
