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
    _closing = window.Closing.Subscribe([this] { OnClosedCurrentWindow(); });
    window.Open();
}

void WindowQueue::OnClosedCurrentWindow() {
    _closing.Reset();
    if (!_queue.empty()) {
        IWindowAnimation* next = _queue.front();
        _queue.pop_front();
        SetActiveWindow(*next);
    } else {
        _currentWindow = nullptr;
    }
}

}  // namespace QuelLibrary::UI
