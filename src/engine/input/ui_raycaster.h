#pragma once

#include "engine/input/input.h"
#include "engine/widgets/geometry.h"

namespace engine {

class Application;
class Button;
class GameObject;
class ScrollRect;

// Which interface view is under a screen point: the topmost (last drawn) shown graphic that is
// a raycast target, inside its rectangle, and not under a group that lets the pointer through.
class UiRaycaster {
public:
    explicit UiRaycaster(Application& app) : _app(&app) {}

    GameObject* Raycast(Vector2 screenPoint) const;
    bool IsPointerOver(Vector2 screenPoint) const { return Raycast(screenPoint) != nullptr; }

private:
    Application* _app;
};

// Turns the pointer into clicks and drags for the interface: a press and release on the same
// button clicks it, unless the pointer was dragged; a drag that starts inside a scroll view
// moves it. The host calls Process once per frame, after writing the input.
class PointerRouter {
public:
    PointerRouter(Application& app, Input& input) : _raycaster(app), _input(&input) {}

    void Process();
    const UiRaycaster& Raycaster() const { return _raycaster; }

    // Movement (pixels) after which a press counts as a drag and no longer clicks.
    static constexpr float DragThreshold = 10.0f;

private:
    UiRaycaster _raycaster;
    Input* _input;
    Button* _pressed = nullptr;
    ScrollRect* _scroll = nullptr;
    Vector2 _pressPosition{};
    bool _dragging = false;
};

}  // namespace engine
