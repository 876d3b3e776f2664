#pragma once

#include "ui/centered_pop.h"
#include "ui/window.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace QuelLibrary::UI {

class MovableSideUI;

// A window that pops in at the centre. Closing does not notify OnCloseWindow.
class CenteredWindow : public Window {
public:
    struct Panels {
        engine::GameObject* mainPanel = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::GameObject* blockPanel = nullptr;
    };

    // Hides the root view first (its when-hidden hooks run), then pops in.
    void Open(std::function<void()> callback = nullptr) override;
    // Pops out; at the end runs `callback`, hides the block panel, hides the root view.
    void Close(std::function<void()> callback = nullptr) override;

protected:
    CenteredWindow(Fields fields, Panels panels) : Window(std::move(fields)), _panels(panels) {}
    void OnAwake() override;

private:
    Panels _panels;
    CenteredPop _pop{};
};

// A window that fades in and out over 0.35 s. Closing does not notify OnCloseWindow.
class EmergingWindow : public Window {
public:
    EmergingWindow(Fields fields, engine::GameObject* blockPanel, engine::CanvasGroup* canvasGroup)
        : Window(std::move(fields)), _blockPanel(blockPanel), _canvasGroup(canvasGroup) {}

    void Open(std::function<void()> callback = nullptr) override;
    void Close(std::function<void()> callback = nullptr) override;

    static constexpr float FadeTime = 0.35f;

protected:
    void OnAwake() override;

private:
    engine::GameObject* _blockPanel;
    engine::CanvasGroup* _canvasGroup;
    Emergence _fade{};
};

// A window on a side mover (by default the one on its own object). Closing slides the panel
// away and then closes as the base window does (OnCloseWindow, callback, hide).
class RetractableWindow : public Window {
public:
    void Open(std::function<void()> callback = nullptr) override;
    void Close(std::function<void()> callback = nullptr) override;
    MovableSideUI& MovableSideUiAxisY();

protected:
    RetractableWindow(Fields fields, MovableSideUI* movableSideUiAxisY = nullptr)
        : Window(std::move(fields)), _movableSideUiAxisY(movableSideUiAxisY) {}

private:
    MovableSideUI* _movableSideUiAxisY;
};

}  // namespace QuelLibrary::UI
