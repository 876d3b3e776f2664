#pragma once

namespace engine {
class Transform;
}

namespace Game::Tutorial {

// Draws the eye to what the player should press next: the target swells to 1.1 over 0.35 s
// and settles back to 1 over 0.35 s, again and again, until stopped. One target at a time.
class Pulsation {
public:
    static constexpr float PeakScale = 1.1f;
    static constexpr float HalfCycleSeconds = 0.35f;

    Pulsation() = default;
    ~Pulsation();
    Pulsation(const Pulsation&) = delete;
    Pulsation& operator=(const Pulsation&) = delete;

    // Stops any pulse still running on another target first.
    void Pulsate(engine::Transform& target);
    // Ends the pulse and puts the scale back to 1 at once. Nothing happens when none runs.
    void Stop();
    engine::Transform* Target() const { return _target; }

private:
    void Grow();
    void Shrink();

    engine::Transform* _target = nullptr;
};

}  // namespace Game::Tutorial
