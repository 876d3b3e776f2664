#pragma once

#include <deque>
#include <memory>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycaster.h"

namespace engine {
class Application;
}

namespace Game::Scenes {

// What a host gives the scenes besides the platform services: the screen, the frame's pointer
// input and the routing of that input to the interface. The host owns it and, every frame:
// BeginFrame(), writes the frame's real events into Input(), Route(), then runs the frame.
//
// A player without hands (the through-the-screens autoplayer) queues finger events here; each
// frame plays the next one, as a finger would press on one frame and lift on a later one.
class SceneHost {
public:
    explicit SceneHost(engine::Screen screen = {});
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;
    ~SceneHost();

    engine::Screen& Screen() { return _screen; }
    const engine::Screen& Screen() const { return _screen; }
    engine::Input& Input() { return _input; }
    const engine::Input& Input() const { return _input; }

    // Binds the routing to the application now running (again after a restart).
    void Attach(engine::Application& app);
    engine::PointerRouter* Router() const { return _router.get(); }

    void BeginFrame();
    void Route();

    // A finger's press now and its release `holdFrames` frames later, at one screen point.
    void QueueTap(engine::Vector2 position, int holdFrames = 1);
    // A finger pressed at `from`, moved to `to` over `steps` frames, and lifted there.
    void QueueDrag(engine::Vector2 from, engine::Vector2 to, int steps = 6);
    // No finger event is waiting.
    bool Idle() const { return _queue.empty(); }

private:
    enum class Finger { Down, Held, Move, Up };
    struct FingerEvent {
        Finger finger;
        engine::Vector2 position;
    };

    engine::Screen _screen;
    engine::Input _input;
    std::unique_ptr<engine::PointerRouter> _router;
    std::deque<FingerEvent> _queue;
};

}  // namespace Game::Scenes
