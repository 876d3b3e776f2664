#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/input/input.h"
#include "engine/widgets/geometry.h"

namespace engine {

class Application;
class Button;
class GameObject;
class ScrollRect;

// Which interface view is under a screen point: the topmost (last drawn) shown graphic that is
// a raycast target, inside its rectangle, and not under a group that lets the pointer through.
//
// A press is asked about by several readers in one frame (the pointer router, the map's tap,
// the camera's drag, a finger checking what it is about to press), so the answers for the last
// few points are kept until the layout changes (LayoutRevision): one walk of the tree per
// pointer event, shared.
class UiRaycaster {
public:
    explicit UiRaycaster(Application& app) : _app(&app) {}

    GameObject* Raycast(Vector2 screenPoint) const;
    bool IsPointerOver(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

private:
    struct Answer {
        std::uint64_t revision = 0;
        Vector2 point{};
        GameObject* hit = nullptr;
    };
    GameObject* Walk(Vector2 screenPoint) const;

    Application* _app;
    mutable std::array<Answer, 4> _answers{};
    mutable std::size_t _nextAnswer = 0;
};

// Turns the pointer into clicks, drags and wheel scrolls for the interface: a press and
// release on the same button clicks it, unless the pointer was dragged; a drag that starts
// inside a scroll view moves it; the wheel scrolls the scroll view under the pointer. The host
// calls Process once per frame, after writing the input.
//
// A press can outlive what it landed on (a list rebuilt, a scene reloaded under the finger),
// so the router keeps the objects it pressed, not their components, and finds them in the
// tree again before each use.
class PointerRouter {
public:
    PointerRouter(Application& app, Input& input) : _raycaster(app), _input(&input), _app(&app) {}

    void Process();
    const UiRaycaster& Raycaster() const { return _raycaster; }

    // Movement (pixels) after which a press counts as a drag and no longer clicks.
    static constexpr float DragThreshold = 10.0f;
    // Layout units a scroll view moves per unit of the wheel axis (a notch, 0.1, is 100 units).
    static constexpr float WheelUnits = 1000.0f;

private:
    // The object's T while the object is still in the tree; otherwise lets go of it.
    template <typename T>
    T* Live(GameObject*& object) const;

    UiRaycaster _raycaster;
    Input* _input;
    Application* _app;
    GameObject* _pressed = nullptr;
    GameObject* _scroll = nullptr;
    Vector2 _pressPosition{};
    bool _dragging = false;
};

}  // namespace engine
