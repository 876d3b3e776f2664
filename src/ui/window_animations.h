#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "ui/centered_pop.h"
#include "ui/window_animation.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace QuelLibrary::UI {

class MovableSideUI;

// Pops the window in from half size at the centre. Close button required.
class CenteredWindowAnimation final : public engine::Component, public IWindowAnimation {
public:
    struct Fields {
        engine::GameObject* mainPanel = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::GameObject* blockPanel = nullptr;
        engine::Button* closeButton = nullptr;
    };
    explicit CenteredWindowAnimation(Fields fields) : _fields(fields) {}

    void Awake() override;
    void Open() override;
    void Close() override;

private:
    Fields _fields;
    CenteredPop _pop{};
    Game::Subscription _closeClicked;
};

// Fades the window in and out. The close button is optional.
class EmergenceWindowAnimation final : public engine::Component, public IWindowAnimation {
public:
    struct Fields {
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::GameObject* blockPanel = nullptr;
        engine::Button* closeButton = nullptr;
    };
    explicit EmergenceWindowAnimation(Fields fields) : _fields(fields) {}

    void Awake() override;
    void Open() override;
    void Close() override;

    static constexpr float FadeTime = 0.275f;

private:
    Fields _fields;
    Emergence _fade{};
    Game::Subscription _closeClicked;
};

// Shows and hides at once: all four events fire within the call. Close button required.
class InstantWindowAnimation final : public engine::Component, public IWindowAnimation {
public:
    explicit InstantWindowAnimation(engine::Button* closeButton) : _closeButton(closeButton) {}

    void Awake() override;
    void Open() override;
    void Close() override;

private:
    engine::Button* _closeButton;
    Game::Subscription _closeClicked;
};

// Slides a side panel in and out on its side mover (by default the one on the same root
// view). The root view stays shown when closed; the mover hides its panel. Close button
// required.
class RetractableWindowAnimation final : public engine::Component, public IWindowAnimation {
public:
    explicit RetractableWindowAnimation(engine::Button* closeButton, MovableSideUI* movableSideUiAxisY = nullptr)
        : _closeButton(closeButton), _movableSideUiAxisY(movableSideUiAxisY) {}

    void Awake() override;
    void Open() override;
    void Close() override;
    MovableSideUI& MovableSideUiAxisY();

private:
    engine::Button* _closeButton;
    MovableSideUI* _movableSideUiAxisY;
    Game::Subscription _closeClicked;
};

}  // namespace QuelLibrary::UI
