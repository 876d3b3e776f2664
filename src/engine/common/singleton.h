#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/application.h"
#include "engine/component.h"
#include "engine/game_object.h"

namespace QuelLibrary::Common {

// The readable, namespace-qualified name of a type ("QuelLibrary::LocalizationSpace::Localization").
std::string FullTypeName(const std::type_info& type);

template <typename T = void>
class Singleton;

// The base of every run-long shared component. C++ cannot have a class and a class template of
// the same name, so the non-generic base is the `void` case: `Singleton<>::Quitting()`.
template <>
class Singleton<void> : public engine::Component {
public:
    // False at start; true once the current application has begun quitting, and it never
    // goes back for that run. It is tied to the application rather than being a bare static
    // so a new application (a new run, as in every test) starts with it false again; it
    // becomes true even if no shared instance exists yet, so no instance is created while the
    // application is quitting.
    static bool Quitting();
};

// A component with one shared live instance per T.
//
// Instance() looks the instance up, or creates it, in the current application
// (engine::Application::Current()); with no application alive there is nothing to create it
// in and it returns null, as it does once the application is quitting. Callers must accept a
// null result and skip their work.
//
// Being a Singleton does not make an object survive scene loads; add engine::DontDestroyOnLoad
// to its object for that. T overrides OnAwake() instead of Awake().
template <typename T>
class Singleton : public Singleton<void> {
public:
    static T* Instance() {
        if (Quitting()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(Lock());
        engine::Application* app = engine::Application::Current();
        if (!IsLiveIn(app)) {
            _instance = nullptr;
            if (app == nullptr) return nullptr;
            std::vector<T*> found = app->template FindObjectsOfType<T>();
            if (found.empty()) {
                engine::GameObject& host = app->CreateObject("(Singleton)" + FullTypeName(typeid(T)));
                // Its Awake makes it the instance.
                T* created = host.AddComponent<T>();
                _instance = created;
            } else {
                _instance = found.front();
                for (std::size_t i = 1; i < found.size(); ++i) found[i]->GameObject().Destroy();
            }
        }
        return static_cast<T*>(_instance);
    }

    // One lock per T, created on first use; recursive, so code run while creating the instance
    // may ask for it again.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    // A duplicate destroys its own object at once (it is dead from this moment; the engine
    // tears it down at the end of the frame) and runs nothing else.
    void Awake() final {
        if (_instance != this && IsLiveIn(&App())) {
            GameObject().Destroy();
            return;
        }
        _instance = this;
        OnAwake();
    }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (_instance == this) _instance = nullptr;
    }
    virtual void OnAwake() {}

private:
    // An instance destroyed, or one of another application (an older one still alive), does
    // not count: each application has its own.
    static bool IsLiveIn(const engine::Application* app) {
        return _instance != nullptr && app != nullptr && !_instance->IsDestroyed() && &_instance->App() == app;
    }

    // Kept as the base type so the destructor can compare it after T's part is gone.
    inline static Singleton<T>* _instance = nullptr;
};

}  // namespace QuelLibrary::Common
