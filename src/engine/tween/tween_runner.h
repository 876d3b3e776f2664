#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/tween/ease.h"
#include "engine/widgets/geometry.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// What a tween animates. Each property belongs to one widget kind; the widget is the target.
enum class TweenProperty { GroupAlpha, GraphicAlpha, Scale, AnchoredX, AnchoredY, LocalX, LocalY, FillAmount };

class TweenRunner;

// Fluent settings of a tween just started. Safe to keep: once the tween is gone the setters
// do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenRunner* runner, std::uint64_t id) : _runner(runner), _id(id) {}

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& OnComplete(std::function<void()> callback);
    bool IsActive() const;
    std::uint64_t Id() const { return _id; }

private:
    TweenRunner* _runner = nullptr;
    std::uint64_t _id = 0;
};

// Runs every tween of the application from the frame loop. A tween reads its start value when
// it begins (after its delay), moves the property toward the target along its curve, and on
// the frame it arrives sets the target exactly and then runs its completion callback. A tween
// started from a callback continues in the same frame with the time left over. Once running, a frame allocates nothing.
class TweenRunner final : public Component {
public:
    // The application's runner, created on first use in a persistent object "(Tweens)".
    static TweenRunner& Instance();
    // Stops the target's tweens if a runner exists; widgets call it when destroyed.
    static void KillTargetIfRunning(const void* target);

    // The curve of tweens that do not set their own.
    static Ease DefaultEase;

    TweenHandle Start(TweenProperty property, void* target, Vector3 to, float duration);
    // Ends the target's tweens where they are, without completing them or calling back.
    void Kill(const void* target);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

    void Awake() override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

private:
    friend class TweenHandle;
    struct Record {
        std::uint64_t id;
        TweenProperty property;
        void* target;
        Vector3 from;
        Vector3 to;
        float duration;
        float delay;
        float elapsed;
        Ease ease;
        bool started;
        bool alive;
        float firstStep;  // < 0: the frame's whole time
        std::function<void()> onComplete;
    };
    Record* Find(std::uint64_t id);

    std::vector<Record> _records;
    std::uint64_t _nextId = 1;
    int _depth = 0;
    float _carry = 0.0f;
};

}  // namespace engine
