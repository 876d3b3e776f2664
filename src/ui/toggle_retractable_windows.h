#pragma once

#include <cstdint>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace QuelLibrary::UI {

class IWindowAnimation;

enum class StatusWindowMoveType : std::int32_t { Close = 0, Open = 1, Closing = 2, Opening = 3 };

// Mutually exclusive side panels behind toggle buttons: at most one panel is on screen, and a
// request for another panel waits until the active one has fully closed.
class ToggleRetractableWindows final : public engine::Component {
public:
    struct ToggleWindowData {
        engine::GameObject* Window = nullptr;
        engine::Button* ToggleButton = nullptr;
    };
    explicit ToggleRetractableWindows(std::vector<ToggleWindowData> windowCollection)
        : _windowCollection(std::move(windowCollection)) {}

    void Awake() override;
    void TryOpenWindow(IWindowAnimation& window);

    StatusWindowMoveType Status() const { return _status; }
    IWindowAnimation* ActiveWindow() const { return _activeWindow; }
    IWindowAnimation* NextWindow() const { return _nextWindow; }

private:
    void OpenWindow();
    void CloseActive();
    void OnWindowOpened();
    void OnWindowClosed();

    std::vector<ToggleWindowData> _windowCollection;
    IWindowAnimation* _activeWindow = nullptr;
    IWindowAnimation* _nextWindow = nullptr;
    StatusWindowMoveType _status = StatusWindowMoveType::Close;
    std::vector<Game::Subscription> _clicks;
    Game::Subscription _opened;
    Game::Subscription _closed;
};

}  // namespace QuelLibrary::UI
