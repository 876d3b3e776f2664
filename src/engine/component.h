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

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace Game::Platform {
struct Services;
}

namespace engine {

class Application;
class Component;
class GameObject;

namespace detail {

// One address per type: the key components are looked up by.
template <typename T>
struct TypeKey {
    static constexpr char key = 0;
};

// What one concrete component class is. Whether it is (or derives from, or implements) an
// asked type is found out by one cast the first time that type is asked for, and remembered as
// the offset of that part from the Component part, which is fixed for a concrete class. Look-ups
// by type then cost a comparison or a short scan instead of a cast with its name comparisons.
class ComponentType {
public:
    explicit ComponentType(const void* key) : _key(key) {}
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const void* Key() const { return _key; }

    template <typename T>
    T* Cast(Component* component) const;

private:
    static constexpr std::ptrdiff_t Unrelated = std::numeric_limits<std::ptrdiff_t>::min();
    const void* _key;
    // The scene runs on one thread; these fill up in the first frames and then stay.
    mutable std::vector<std::pair<const void*, std::ptrdiff_t>> _known;
};

template <typename T>
const ComponentType& TypeOf() {
    static const ComponentType type(&TypeKey<T>::key);
    return type;
}

}  // namespace detail

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    // A class that keeps this empty Update has nothing to do each frame: the first call marks
    // the component so the frame loop stops visiting it.
    virtual void Update(float deltaTime) {
        (void)deltaTime;
        _idle = true;
    }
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

    // This component as a T (its own class, a base or an interface it implements), or null.
    template <typename T>
    T* As() {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
            return this;
        } else {
            if (_componentType == nullptr) return dynamic_cast<T*>(this);
            // Only the class itself can be a final class.
            if constexpr (std::is_final_v<std::remove_cv_t<T>>)
                return _componentType->Key() == &detail::TypeKey<std::remove_cv_t<T>>::key ? static_cast<T*>(this) : nullptr;
            else
                return _componentType->template Cast<T>(this);
        }
    }
    template <typename T>
    const T* As() const {
        return const_cast<Component*>(this)->template As<const T>();
    }

protected:
    Component() = default;

private:
    friend class engine::GameObject;
    friend class engine::Application;

    engine::GameObject* _gameObject = nullptr;
    // Set when the component is added to its object (AddComponent knows its concrete class).
    const detail::ComponentType* _componentType = nullptr;
    bool _awake = false;
    bool _shown = false;
    bool _destroyed = false;
    bool _idle = false;
    // Creation order, the order of the frame loop.
    std::uint64_t _sequence = 0;
};

template <typename T>
T* detail::ComponentType::Cast(Component* component) const {
    const void* asked = &TypeKey<std::remove_cv_t<T>>::key;
    for (const auto& [key, offset] : _known)
        if (key == asked)
            return offset == Unrelated ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    T* found = dynamic_cast<T*>(component);
    _known.emplace_back(asked, found == nullptr ? Unrelated
                                                : reinterpret_cast<const char*>(found) -
                                                      reinterpret_cast<const char*>(component));
    return found;
}

}  // namespace engine
