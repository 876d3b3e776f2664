#pragma once

#include <string>

namespace engine {

class Application;
class GameObject;

// The loaded scene as its builder sees it: its number and a way to create its root objects.
class Scene {
public:
    Scene(Application& app, int number) : _app(&app), _number(number) {}

    int Number() const { return _number; }
    Application& App() const { return *_app; }
    GameObject& CreateObject(std::string name);

private:
    Application* _app;
    int _number;
};

}  // namespace engine
