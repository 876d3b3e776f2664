#include "engine/application.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
Application* current = nullptr;
std::uint64_t lastRunId = 0;

// Clears a flag when the scope ends, also by an exception from a hook.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagScope() { _flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
};
}  // namespace

Application::Application(Game::Platform::Services services, std::map<int, SceneBuilder> scenes)
    : _services(services), _builders(std::move(scenes)), _scene(*this, -1), _runId(++lastRunId),
      _previous(current) {
    current = this;
}

Application::~Application() {
    // OnDestroy hooks may create objects (a shared-instance look-up, say); a few rounds let
    // those go through their hooks too, after that the rest is simply deleted.
    for (int round = 0; round < 4 && !_roots.empty(); ++round) {
        for (auto& root : _roots) root->MarkDestroyed();
        _destroyPending = true;
        DestroyMarked();
    }
    _live.clear();
    _roots.clear();
    if (current == this) current = _previous;
}

Application* Application::Current() { return current; }

GameObject& Application::CreateObject(std::string name) {
    _roots.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nullptr)));
    return *_roots.back();
}

namespace {
GameObject* FindIn(const GameObject& object, const std::string& name) {
    if (object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return const_cast<GameObject*>(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject* found = FindIn(object.Child(i), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Application::FindObject(const std::string& name) const {
    for (const auto& root : _roots)
        if (GameObject* found = FindIn(*root, name)) return found;
    return nullptr;
}

void Application::LoadScene(int number) {
    if (!_builders.contains(number))
        throw std::invalid_argument("No scene is registered under the number " + std::to_string(number));
    _pendingScene = number;
}

void Application::Frame(float deltaTime) {
    if (_inFrame) throw std::logic_error("A frame cannot start inside another frame");
    {
        FlagScope inFrame(_inFrame);
        // Work other threads posted (an ad SDK's reward) runs first, on this thread.
        if (_services.dispatch != nullptr) _services.dispatch->RunPending();
        // Components created during the frame are not in the snapshot: they start next frame.
        // Destroyed ones stay in memory until the frame ends, so the snapshot never dangles.
        _snapshot = _live;
        for (Component* component : _snapshot)
            if (component->_shown && !component->_destroyed) component->Update(deltaTime);
        ++_frameCount;
    }
    ApplyPending();
}

void Application::Run(int count, float deltaTime) {
    for (int i = 0; i < count && !_quitRequested; ++i) Frame(deltaTime);
}

void Application::ApplyPending() {
    if (_inFrame || _applying) return;
    FlagScope applying(_applying);
    DestroyMarked();
    while (_pendingScene) {
        const int number = *_pendingScene;
        _pendingScene.reset();
        for (auto& root : _roots) {
            if (root->_persistent || root->_destroyed) continue;
            root->MarkDestroyed();
            _destroyPending = true;
        }
        DestroyMarked();
        _scene = Scene(*this, number);
        _builders.at(number)(_scene);
        DestroyMarked();
    }
}

template <typename Hook>
void Application::ForEachLive(Hook hook) {
    const std::vector<Component*> snapshot = _live;
    for (Component* component : snapshot)
        if (!component->_destroyed) hook(*component);
}

void Application::Pause(bool paused) {
    ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::Quit() {
    _quitRequested = true;
    ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

void Application::Register(Component* component) { _live.push_back(component); }

std::unique_ptr<GameObject> Application::TakeFromParent(GameObject& object) {
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<GameObject>& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void Application::DestroySubtree(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->_components.size(); ++i) {
            Component* component = node->_components[i].get();
            if (!component->_shown) continue;
            component->_shown = false;
            component->OnHide();
        }
    for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->_components.size(); ++i) {
            Component* component = node->_components[i].get();
            if (!component->_awake) continue;
            component->_awake = false;
            component->OnDestroy();
        }
}

void Application::DestroyMarkedIn(std::vector<std::unique_ptr<GameObject>>& siblings,
                                  std::vector<std::unique_ptr<GameObject>>& graveyard) {
    for (std::size_t i = 0; i < siblings.size();) {
        GameObject& object = *siblings[i];
        if (!object._destroyed) {
            DestroyMarkedIn(object._children, graveyard);
            ++i;
            continue;
        }
        DestroySubtree(object);
        // The hooks may have reshaped the tree; another full pass catches anything skipped.
        graveyard.push_back(TakeFromParent(object));
        _destroyPending = true;
    }
}

void Application::DestroyMarked() {
    std::vector<std::unique_ptr<GameObject>> graveyard;
    while (_destroyPending) {
        _destroyPending = false;
        const std::size_t before = graveyard.size();
        DestroyMarkedIn(_roots, graveyard);
        if (graveyard.size() == before) break;
    }
    if (graveyard.empty()) return;
    // A hook may have moved a live object under one that is already torn down; it goes too,
    // through its own hooks (a few rounds, then quietly, so a hook cannot keep this going).
    for (int round = 0;; ++round) {
        bool found = false;
        for (std::size_t i = 0; i < graveyard.size(); ++i) {
            std::vector<GameObject*> subtree;
            graveyard[i]->CollectSubtree(subtree);
            for (GameObject* node : subtree)
                for (auto& component : node->_components) {
                    if (!component->_awake) continue;
                    found = true;
                    if (round >= 4) component->_awake = false;
                }
            if (found && round < 4) DestroySubtree(*graveyard[i]);
        }
        if (!found) break;
    }
    // Everything that went through OnDestroy leaves the registry before its memory goes.
    std::erase_if(_live, [](const Component* component) { return component->_destroyed && !component->_awake; });
    graveyard.clear();
}

}  // namespace engine
