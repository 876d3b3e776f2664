/*
 * Moves side panels through the states Opening, Open, Closing and Close, driven by toggle clicks
 * and by the active panel's Opened and Closed events. _activeWindow is the panel being moved or
 * shown, and _nextWindow is the one waiting for it to close. The Closed subscription lasts from
 * the opening until the panel has closed, and its handler starts the waiting panel.
 */
#include "ui/toggle_retractable_windows.h"

#include "ui/window_animation.h"
#include "ui/window_button.h"

namespace QuelLibrary::UI {

void ToggleRetractableWindows::Awake() {
    for (const ToggleWindowData& entry : _windowCollection)
        if (auto click = BindWindowButton(entry.Window, entry.ToggleButton, *this, "ToggleRetractableWindows",
                                          "toggle button", [this](IWindowAnimation& window) { TryOpenWindow(window); }))
            _clicks.push_back(std::move(*click));
}

void ToggleRetractableWindows::TryOpenWindow(IWindowAnimation& window) {
    // A repeated request for the panel already waiting changes nothing.
    if (&window == _nextWindow) return;
    if (_status == StatusWindowMoveType::Close) {
        _activeWindow = &window;
        OpenWindow();
        return;
    }
    if (&window != _activeWindow) {
        // The latest request wins: with A open, a click on B starts closing A, and a click on C
        // before A has closed replaces B, so C opens next.
        _nextWindow = &window;
        CloseActive();
        return;
    }
    if (_status == StatusWindowMoveType::Closing) {
        // The toggle of the panel that is closing: it opens again and nothing is pending. Its
        // Closed subscription from the opening is still in place.
        _nextWindow = nullptr;
        _status = StatusWindowMoveType::Opening;
        _opened = _activeWindow->Opened.Subscribe([this] { OnWindowOpened(); });
        _activeWindow->Open();
        return;
    }
    CloseActive();
}

void ToggleRetractableWindows::CloseActive() {
    _status = StatusWindowMoveType::Closing;
    // Dropped so that an Opened arriving late cannot set the status back to Open while the panel
    // closes.
    _opened.Reset();
    _activeWindow->Close();
}

void ToggleRetractableWindows::OpenWindow() {
    _nextWindow = nullptr;
    _status = StatusWindowMoveType::Opening;
    _opened = _activeWindow->Opened.Subscribe([this] { OnWindowOpened(); });
    _closed = _activeWindow->Closed.Subscribe([this] { OnWindowClosed(); });
    // Called last, so an animation that finishes within the call still reaches both handlers, and
    // the Open status they set is not overwritten by Opening.
    _activeWindow->Open();
}

void ToggleRetractableWindows::OnWindowOpened() {
    _status = StatusWindowMoveType::Open;
    _opened.Reset();
}

void ToggleRetractableWindows::OnWindowClosed() {
    _status = StatusWindowMoveType::Close;
    _closed.Reset();
    // With nothing waiting, _activeWindow still points at the closed panel, so _status is what
    // tells whether a panel is on screen.
    if (_nextWindow != nullptr) {
        _activeWindow = _nextWindow;
        OpenWindow();
    }
}

}  // namespace QuelLibrary::UI
