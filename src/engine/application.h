#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "platform/services.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// The host side of a running game: owns the scene objects and the platform services, runs the
// frame loop and loads scenes by number. See component.h for the order of the hooks.
//
// Only one application is current at a time (the newest one alive); shared-instance look-ups
// create their objects in it.
class Application {
public:
    explicit Application(Game::Platform::Services services, std::map<int, SceneBuilder> scenes = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Destroys every object, persistent ones included (OnHide, then OnDestroy).
    ~Application();

    // The application alive most recently created, or null.
    static Application* Current();
    // A number that identifies this run; every application gets a new one.
    std::uint64_t RunId() const { return _runId; }

    Game::Platform::Services& Services() { return _services; }

    // Creates a root object in the current scene.
    GameObject& CreateObject(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    GameObject& Root(std::size_t index) const { return *_roots.at(index); }
    // The first live object with this name, searching depth-first from the roots, or null.
    GameObject* FindObject(const std::string& name) const;

    // The number of the loaded scene; -1 before the first load.
    int SceneNumber() const { return _scene.Number(); }
    // Requests scene `number`; it is loaded at the end of the current frame (or on
    // ApplyPending): every object not marked persistent is destroyed, then the scene's
    // builder runs. Throws std::invalid_argument for a number with no builder.
    void LoadScene(int number);

    // One frame: Update(deltaTime) on every shown component in creation order, then the
    // pending destructions and scene load.
    void Frame(float deltaTime);
    // Runs `count` frames of `deltaTime` each, stopping early once Quit was called.
    void Run(int count, float deltaTime);
    // Carries out pending destructions and the pending scene load now. Does nothing inside a
    // frame (the end of the frame does it).
    void ApplyPending();

    void Pause(bool paused);
    // OnApplicationQuit on every live component; the objects stay until the application ends.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }
    std::uint64_t FrameCount() const { return _frameCount; }

    // Live components of type T (or derived from it, or implementing the interface T), in
    // creation order. Hidden components are included unless `includeHidden` is false.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeHidden = true) const {
        std::vector<T*> result;
        for (Component* component : _live) {
            if (component->IsDestroyed() || (!includeHidden && !component->IsShown())) continue;
            if (auto* found = component->template As<T>()) result.push_back(found);
        }
        return result;
    }

private:
    friend class GameObject;

    void Register(Component* component);
    // Sets the shown flag and keeps the running list in step with it.
    void SetShown(Component& component, bool shown);
    void NoteDestroyRequested() { _destroyPending = true; }
    void DestroyMarked();
    void DestroySubtree(GameObject& object);
    void DestroyMarkedIn(std::vector<std::unique_ptr<GameObject>>& siblings,
                         std::vector<std::unique_ptr<GameObject>>& graveyard);
    std::unique_ptr<GameObject> TakeFromParent(GameObject& object);
    template <typename Hook>
    void ForEachLive(Hook hook);

    Game::Platform::Services _services;
    std::map<int, SceneBuilder> _builders;
    Scene _scene;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Component*> _live;
    // What the frame loop visits, in creation order: the shown components, less those whose
    // Update turned out to be Component's empty one (see Component::Update). Hidden ones are
    // left out, so a frame costs what the shown screens do, not the whole scene.
    std::vector<Component*> _running;
    // The running component being updated (moved as the list changes under it); -1 between frames.
    std::ptrdiff_t _cursor = -1;
    std::uint64_t _nextSequence = 0;
    std::optional<int> _pendingScene;
    bool _destroyPending = false;
    bool _inFrame = false;
    bool _applying = false;
    bool _quitRequested = false;
    std::uint64_t _frameCount = 0;
    std::uint64_t _runId;
    Application* _previous;
};

}  // namespace engine
