#pragma once

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

#include "engine/component.h"

namespace QuelLibrary::UI {

// A looping attention effect.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;
};

class EmptyAnimation final : public IAnimation {
public:
    void StartAnimation() override {}
    void StopAnimation() override {}
};

// A pulse: up to 1.15 over 0.75 s, back to 1 over 0.5 s, linear, until stopped.
class MagnificationAnimation final : public IAnimation {
public:
    explicit MagnificationAnimation(engine::Transform& target) : _target(&target) {}
    ~MagnificationAnimation() override;
    MagnificationAnimation(const MagnificationAnimation&) = delete;
    MagnificationAnimation& operator=(const MagnificationAnimation&) = delete;

    void StartAnimation() override;
    // Ends the pulse and puts the scale back to 1 at once.
    void StopAnimation() override;

private:
    void Grow();
    void Shrink();

    engine::Transform* _target;
};

// A blink of its own view's group opacity: from 0, up over the flash time, down again, until
// hidden. Showing it again starts over from 0.
class Flashing final : public engine::Component {
public:
    explicit Flashing(float timeFlash) : _timeFlash(timeFlash) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void FadeIn();
    void FadeOut();

    float _timeFlash;
    engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace QuelLibrary::UI
