#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace engine {

class Application;

// A scene object: a name, a place in the parent/child tree, an active flag and the components
// attached to it. Objects are created by the application (or as children of another object),
// which owns them; a pointer to an object or component stays valid until its destruction takes
// effect (see component.h).
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Application& App() const { return *_app; }

    GameObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    // Creates a child object at the end of this object's children.
    GameObject& CreateChild(std::string name);
    // Moves the object under `parent`, or to the roots of the scene when `parent` is null.
    // Throws std::invalid_argument when `parent` is the object itself or one of its descendants.
    void SetParent(GameObject* parent);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    // Shows or hides the components of this object and its descendants as their state changes.
    void SetActive(bool active);

    // Keeps the object (its root object, when called on a child) alive across scene loads.
    void MarkPersistent();
    bool IsPersistent() const;

    // Requests the destruction of this object, its descendants and their components.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    // Constructs a component, attaches it and runs Awake (then OnShow when shown). Never null.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->_componentType = &detail::TypeOf<T>();
        Attach(std::move(component));
        return raw;
    }

    // The first live component of type T (or derived from it) on this object, or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->IsDestroyed()) continue;
            if (auto* found = component->template As<T>()) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (component->IsDestroyed()) continue;
            if (auto* found = component->template As<T>()) result.push_back(found);
        }
        return result;
    }

    // This object first, then its descendants depth-first.
    template <typename T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->template GetComponentInChildren<T>()) return found;
        return nullptr;
    }

private:
    friend class Application;

    GameObject(Application& app, std::string name, GameObject* parent);

    void Attach(std::unique_ptr<Component> component);
    GameObject& Root();
    const GameObject& Root() const;
    void MarkDestroyed();
    // Brings every component of this subtree to the shown state it should have now.
    void RefreshShown();
    void CollectSubtree(std::vector<GameObject*>& out);
    bool IsAncestorOf(const GameObject& other) const;

    Application* _app;
    std::string _name;
    GameObject* _parent;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _persistent = false;
    bool _destroyed = false;
};

}  // namespace engine
