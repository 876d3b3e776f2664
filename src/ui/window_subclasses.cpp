/*
 * Three ways for a dialog to move, built on Window. The popping and fading windows make their
 * helper in OnAwake, which Window's Awake calls, so they must not be opened before that. Their
 * Close replaces the base version, whereas the sliding window runs the base version once its mover
 * has finished hiding.
 */
#include "ui/window_subclasses.h"

#include "engine/game_object.h"
#include "ui/movable_side_ui.h"
#include "ui/required.h"

namespace QuelLibrary::UI {

void CenteredWindow::OnAwake() {
    _pop = CenteredPop::Make(_panels.mainPanel, _panels.canvasGroup, _panels.blockPanel, *this, "CenteredWindow");
}

void CenteredWindow::Open(std::function<void()> callback) {
    HideRoot();
    _pop.In(GameObject(), [this, callback = std::move(callback)] {
        // The block panel is already off when the caller's callback runs, the reverse of the order
        // in Close.
        _pop.blockPanel->SetActive(false);
        if (callback) callback();
    });
}

void CenteredWindow::Close(std::function<void()> callback) {
    _pop.Out([this, callback = std::move(callback)] {
        // The callback runs before the root view is hidden, so it still finds the window active.
        if (callback) callback();
        _pop.blockPanel->SetActive(false);
        HideRoot();
    });
}

void EmergingWindow::OnAwake() { _fade = Emergence::Make(_canvasGroup, _blockPanel, *this, "EmergingWindow"); }

void EmergingWindow::Open(std::function<void()> callback) {
    _fade.In(GameObject(), FadeTime, [this, callback = std::move(callback)] {
        _blockPanel->SetActive(false);
        if (callback) callback();
    });
}

void EmergingWindow::Close(std::function<void()> callback) {
    _fade.Out(FadeTime, [this, callback = std::move(callback)] {
        if (callback) callback();
        _blockPanel->SetActive(false);
        HideRoot();
    });
}

MovableSideUI& RetractableWindow::MovableSideUiAxisY() {
    if (_movableSideUiAxisY == nullptr) _movableSideUiAxisY = GameObject().GetComponent<MovableSideUI>();
    return Required(_movableSideUiAxisY, *this, "RetractableWindow", "side mover");
}

void RetractableWindow::Open(std::function<void()> callback) {
    ShowRoot();
    MovableSideUiAxisY().Show(std::move(callback));
}

void RetractableWindow::Close(std::function<void()> callback) {
    // Window::Close is named outright because a plain Close would call this override again and
    // start another Hide. The lambda is mutable so that it can move the captured callback on,
    // which makes it good for one run.
    MovableSideUiAxisY().Hide([this, callback = std::move(callback)]() mutable { Window::Close(std::move(callback)); });
}

}  // namespace QuelLibrary::UI
