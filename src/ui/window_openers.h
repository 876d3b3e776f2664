#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace QuelLibrary::UI {

class IWindowAnimation;
class Window;

// Opens screens from buttons through the animation on each screen's root view. An entry
// whose root view carries no animation is skipped; its button then does nothing.
class WindowOpener final : public engine::Component {
public:
    struct WindowData {
        engine::GameObject* Window = nullptr;
        engine::Button* OpenButton = nullptr;
    };
    explicit WindowOpener(std::vector<WindowData> windows) : _windows(std::move(windows)) {}

    void Awake() override;
    void OpenWindow(IWindowAnimation& window);

private:
    std::vector<WindowData> _windows;
    std::vector<Game::Subscription> _clicks;
};

// Opens windows of the Window family from buttons.
class CenteredWindowCreator final : public engine::Component {
public:
    struct WindowData {
        UI::Window* Window = nullptr;
        engine::Button* OpenButton = nullptr;
    };
    explicit CenteredWindowCreator(std::vector<WindowData> windowCollection)
        : _windowCollection(std::move(windowCollection)) {}

    void Awake() override;
    void OpenWindow(UI::Window& window);

private:
    std::vector<WindowData> _windowCollection;
    std::vector<Game::Subscription> _clicks;
};

}  // namespace QuelLibrary::UI
