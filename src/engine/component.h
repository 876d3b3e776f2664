#pragma once

// Lifecycle of a scene component, in the order the engine calls the hooks:
//
//  1. Awake()                 once, right after the component is added to its object (also when
//                             the object is inactive), before AddComponent returns.
//  2. OnShow()                when the component becomes shown: its object and every ancestor
//                             are active. Called right after Awake if it is shown at once, and
//                             again each time it becomes shown after being hidden.
//  3. Update(deltaTime)       once per frame while shown, in component creation order. A
//                             component created during a frame gets its first Update next frame.
//  4. OnHide()                when it stops being shown (an object or ancestor deactivated, or
//                             the component is being destroyed while shown).
//  5. OnApplicationPause(b)   when the host pauses (true) or resumes (false) the application;
//     OnApplicationQuit()     when the application quits. Both reach every live component,
//                             shown or hidden, in creation order, so a save hook on a hidden
//                             object still runs.
//  6. OnDestroy()             once, when its destruction takes effect: after OnHide (if it was
//                             shown), before the component is deleted.
//
// Destruction and scene loads requested during a frame take effect at the end of that frame;
// requested outside a frame they wait for Application::ApplyPending() or the end of the next
// frame. Until then a destroyed component keeps its memory (pointers stay valid) but is dead
// for the engine: no Update, no pause/quit hooks, and FindObjectsOfType no longer returns it.

#include <cstdint>

namespace Game::Platform {
struct Services;
}

namespace engine {

class Application;
class GameObject;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // The object this component is attached to (set before Awake).
    engine::GameObject& GameObject() const { return *_gameObject; }
    engine::Application& App() const;
    // The platform services of the running application.
    Game::Platform::Services& Services() const;

    // Shown: awake, not destroyed, and its object active in the hierarchy.
    bool IsShown() const { return _shown; }
    // True from the moment destruction is requested.
    bool IsDestroyed() const { return _destroyed; }

protected:
    Component() = default;

private:
    friend class engine::GameObject;
    friend class engine::Application;

    engine::GameObject* _gameObject = nullptr;
    bool _awake = false;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace engine
