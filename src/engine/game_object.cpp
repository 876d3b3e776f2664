#include "engine/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application.h"
#include "engine/layout_revision.h"

namespace engine {

GameObject::GameObject(Application& app, std::string name, GameObject* parent)
    : _app(&app), _name(std::move(name)), _parent(parent) {}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string name) {
    _children.push_back(std::unique_ptr<GameObject>(new GameObject(*_app, std::move(name), this)));
    GameObject& child = *_children.back();
    LayoutRevision::Changed();
    // A child created under an object that is already going away goes with it.
    if (_destroyed) child._destroyed = true;
    return child;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* node = other._parent; node != nullptr; node = node->_parent)
        if (node == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    if (parent == this || (parent != nullptr && IsAncestorOf(*parent)))
        throw std::invalid_argument("An object cannot become a child of itself or of its descendant");
    if (parent != nullptr && parent->_app != _app)
        throw std::invalid_argument("An object cannot move to another application");
    std::unique_ptr<GameObject> self = _app->TakeFromParent(*this);
    _parent = parent;
    LayoutRevision::Changed();
    if (parent != nullptr) {
        parent->_children.push_back(std::move(self));
        if (parent->_destroyed && !_destroyed) {
            MarkDestroyed();
            _app->NoteDestroyRequested();
        }
    } else {
        _app->_roots.push_back(std::move(self));
    }
    RefreshShown();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* node = this; node != nullptr; node = node->_parent)
        if (!node->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    LayoutRevision::Changed();
    RefreshShown();
}

GameObject& GameObject::Root() {
    GameObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return *node;
}

const GameObject& GameObject::Root() const {
    const GameObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return *node;
}

// Persistence is a property of a whole tree: a scene load keeps or drops root objects.
void GameObject::MarkPersistent() { Root()._persistent = true; }

bool GameObject::IsPersistent() const { return Root()._persistent; }

void GameObject::Destroy() {
    if (_destroyed) return;
    MarkDestroyed();
    _app->NoteDestroyRequested();
}

void GameObject::MarkDestroyed() {
    _destroyed = true;
    LayoutRevision::Changed();
    for (auto& component : _components) component->_destroyed = true;
    for (auto& child : _children) child->MarkDestroyed();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    LayoutRevision::Changed();
    _components.push_back(std::move(component));
    if (_destroyed) {
        // Never woken, never registered: it only waits to be deleted with its object.
        raw->_destroyed = true;
        return;
    }
    _app->Register(raw);
    raw->_awake = true;
    raw->Awake();
    // Awake may have destroyed or hidden the object, or shown the component already.
    if (!raw->_destroyed && !raw->_shown && ActiveInHierarchy()) {
        _app->SetShown(*raw, true);
        raw->OnShow();
    }
}

void GameObject::RefreshShown() {
    const bool active = ActiveInHierarchy();
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        // A destroyed component is hidden when its destruction takes effect, not before.
        if (component->_destroyed || !component->_awake) continue;
        if (component->_shown == active) continue;
        _app->SetShown(*component, active);
        if (active)
            component->OnShow();
        else
            component->OnHide();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshShown();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : _children) child->CollectSubtree(out);
}

}  // namespace engine
