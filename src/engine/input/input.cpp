/*
 * Collects one frame's pointer and touch state: BeginFrame must run first, then the events add to
 * it, while the position and the held flag carry over between frames.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    _down = false;
    _up = false;
    _wheel = 0.0f;
    _delta = {};
    for (std::size_t i = 0; i < _touchCount; ++i) _touches[i].deltaPosition = {};
}

void Input::PointerDown(Vector2 position) {
    _delta = _delta + (position - _position);
    _position = position;
    _down = true;
    _held = true;
}

void Input::PointerMove(Vector2 position) {
    // Movement adds up over a frame's events: x going from 10 to 14 to 20 gives 4 + 6 = 10.
    _delta = _delta + (position - _position);
    _position = position;
}

void Input::PointerUp(Vector2 position) {
    _delta = _delta + (position - _position);
    _position = position;
    _up = true;
    _held = false;
}

void Input::SetTouches(const Touch* touches, std::size_t count) {
    _touchCount = std::min(count, MaxTouches);
    std::copy(touches, touches + _touchCount, _touches.begin());
}

}  // namespace engine
