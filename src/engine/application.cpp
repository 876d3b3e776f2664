#include "engine/application.h"
#include "engine/layout_revision.h"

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
    _running.clear();
    _roots.clear();
    if (current == this) current = _previous;
}

Application* Application::Current() { return current; }

GameObject& Application::CreateObject(std::string name) {
    LayoutRevision::Changed();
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
        // Components created during the frame have later numbers: they start next frame. One
        // shown or hidden by an earlier Update is found, or not, when its turn comes, as its
        // place in the list moves the cursor (SetShown).
        const std::uint64_t createdBefore = _nextSequence;
        for (_cursor = 0; _cursor < static_cast<std::ptrdiff_t>(_running.size()); ++_cursor) {
            Component* component = _running[static_cast<std::size_t>(_cursor)];
            if (component->_sequence >= createdBefore) break;
            if (component->_destroyed) continue;
            component->Update(deltaTime);
            if (component->_idle) SetShown(*component, component->_shown);
        }
        _cursor = -1;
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

void Application::Register(Component* component) {
    component->_sequence = _nextSequence++;
    _live.push_back(component);
}

void Application::SetShown(Component& component, bool shown) {
    component._shown = shown;
    const auto earlier = [](const Component* a, std::uint64_t sequence) { return a->_sequence < sequence; };
    const auto at = std::lower_bound(_running.begin(), _running.end(), component._sequence, earlier);
    const bool listed = at != _running.end() && *at == &component;
    const bool wanted = shown && !component._idle;
    if (listed == wanted) return;
    const std::ptrdiff_t index = at - _running.begin();
    if (wanted) {
        _running.insert(at, &component);
        // Inserted at or before the one being updated: its turn has passed this frame.
        if (_cursor >= 0 && index <= _cursor) ++_cursor;
    } else {
        _running.erase(at);
        if (_cursor >= 0 && index <= _cursor) --_cursor;
    }
}

std::unique_ptr<GameObject> Application::TakeFromParent(GameObject& object) {
    auto& siblings = object._parent != nullptr ? object._parent->_children : _roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<GameObject>& sibling) { return sibling.get() == &object; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    LayoutRevision::Changed();
    return owned;
}

void Application::DestroySubtree(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    for (GameObject* node : subtree)
        for (std::size_t i = 0; i < node->_components.size(); ++i) {
            Component* component = node->_components[i].get();
            if (!component->_shown) continue;
            SetShown(*component, false);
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
    const auto gone = [](const Component* component) { return component->_destroyed && !component->_awake; };
    std::erase_if(_live, gone);
    std::erase_if(_running, gone);
    graveyard.clear();
}

}  // namespace engine
