#pragma once

#include <chrono>
#include <optional>

#include "engine/widgets/geometry.h"

namespace engine {
class Application;
class Camera;
class Input;
}  // namespace engine

namespace Game {
class FactoryResource;
}  // namespace Game

namespace Game::UI {

// A tap on the map: a press and release, neither on the interface, at most 50 pixels and
// 300 ms apart. A drag (the map pans) or a long press is no tap. A release only ends a tap
// this gesture saw begin, so a press on a button released over a building is not one.
class MapTapGesture {
public:
    static constexpr float MaxDistance = 50.0f;
    static constexpr auto MaxDuration = std::chrono::milliseconds(300);

    // Reads this frame's pointer; the screen point of a completed tap, else nothing. A press is
    // timed on the seconds since start-up (the clock's monotonic time): a wall clock set
    // forward between press and release makes no long press of a tap, nor the reverse.
    std::optional<engine::Vector2> Process(const engine::Input& input, double secondsSinceStartup);
    // Forgets a press in progress.
    void Reset() { _pressed = false; }

private:
    double _timeDown = 0.0;
    engine::Vector2 _mouseDownPosition{};
    bool _pressed = false;
};

// The factory of the map building under a screen point, through the camera; null when the
// point hits no building.
FactoryResource* FactoryAtScreenPoint(engine::Application& app, const engine::Camera& camera,
                                      engine::Vector2 screenPoint);

}  // namespace Game::UI
