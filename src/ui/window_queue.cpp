/*
 * Keeps one current window and a first-in, first-out line of waiting ones. The current window's
 * Closing event drives the hand-over until the line is empty and the current pointer returns to
 * null. Windows are held by raw pointer, so they must outlive their stay here.
 */
#include "ui/window_queue.h"

#include "ui/window_animation.h"

namespace QuelLibrary::UI {

void WindowQueue::AddWindow(IWindowAnimation& window) {
    if (_currentWindow != nullptr)
        _queue.push_back(&window);
    else
        SetActiveWindow(window);
}

void WindowQueue::SetActiveWindow(IWindowAnimation& window) {
    _currentWindow = &window;
    // Subscribed before Open, so a close during the opening is noticed too.
    _closing = window.Closing.Subscribe([this] { OnClosedCurrentWindow(); });
    window.Open();
}

void WindowQueue::OnClosedCurrentWindow() {
    // Later closings of this window must not advance the queue again.
    _closing.Reset();
    if (!_queue.empty()) {
        IWindowAnimation* next = _queue.front();
        _queue.pop_front();
        if (next == _currentWindow)
            ReopenWhenClosed(*next);
        else
            SetActiveWindow(*next);
    } else {
        _currentWindow = nullptr;
    }
}

// The window stays the current one meanwhile, so windows added in between keep waiting.
void WindowQueue::ReopenWhenClosed(IWindowAnimation& window) {
    _closed = window.Closed.Subscribe([this, &window] {
        _closed.Reset();
        SetActiveWindow(window);
    });
}

}  // namespace QuelLibrary::UI
