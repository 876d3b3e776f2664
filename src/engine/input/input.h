#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/widgets/geometry.h"

namespace engine {

struct Touch {
    int fingerId = 0;
    Vector2 position{};       // pixels, y up from the screen's lower edge
    Vector2 deltaPosition{};  // movement since the previous frame
};

// Pointer and touch state of one frame. The host writes it (BeginFrame, then the events of
// the frame) before the frame loop runs; the game only reads it. The primary pointer is the
// mouse's left button or the first finger.
class Input {
public:
    static constexpr std::size_t MaxTouches = 10;
    static constexpr std::string_view ScrollWheelAxis = "Mouse ScrollWheel";

    // --- host side ---
    // Starts a frame: this-frame flags, wheel and touch movements go back to zero.
    void BeginFrame();
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    void Scroll(float wheel) { _wheel += wheel; }
    // Replaces the touches down this frame; extra ones beyond MaxTouches are dropped.
    void SetTouches(const Touch* touches, std::size_t count);
    // How "is the pointer over the interface" is answered (the host's interface hit test).
    void SetUiHitTest(std::function<bool(Vector2)> test) { _uiHitTest = std::move(test); }

    // --- game side ---
    int TouchCount() const { return static_cast<int>(_touchCount); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<std::size_t>(index)); }
    // Button 0 is the primary pointer; the game uses no other.
    bool GetMouseButtonDown(int button) const { return button == 0 && _down; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _up; }
    bool GetMouseButton(int button) const { return button == 0 && _held; }
    Vector2 MousePosition() const { return _position; }
    Vector2 MouseDelta() const { return _delta; }
    // "Mouse ScrollWheel": the wheel's movement this frame (one notch is 0.1); other axes 0.
    float GetAxis(std::string_view name) const { return name == ScrollWheelAxis ? _wheel : 0.0f; }
    bool IsPointerOverUi() const { return _uiHitTest && _uiHitTest(_position); }

private:
    std::array<Touch, MaxTouches> _touches{};
    std::size_t _touchCount = 0;
    Vector2 _position{};
    Vector2 _delta{};
    bool _down = false;
    bool _up = false;
    bool _held = false;
    float _wheel = 0.0f;
    std::function<bool(Vector2)> _uiHitTest;
};

}  // namespace engine
