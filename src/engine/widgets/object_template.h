#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A prefab: builds one subtree of scene objects with their components. The screens create
// their list entries from a template inside a container and destroy them with
// GameObject::Destroy.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    // Creates the subtree as the last child of `parent` and returns its root.
    GameObject& Instantiate(GameObject& parent) const;

private:
    std::string _name;
    Builder _builder;
};

// Moves `object` before all its siblings (the built-resources list shows the newest first).
// Shown or hidden states do not change, so no hook runs.
void SetAsFirstSibling(GameObject& object);
// The object's place among its siblings, or among the scene's roots.
std::size_t SiblingIndex(const GameObject& object);

}  // namespace engine
