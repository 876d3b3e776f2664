#pragma once

#include <deque>

#include "base/event.h"

namespace QuelLibrary::UI {

class IWindowAnimation;

// Shows windows one after another: the next queued window opens as soon as the current one
// starts closing, so the two animations overlap. A window that is never closed holds the queue.
// A window queued again while it is the current one cannot open inside its own closing (the
// closing animation would end by hiding it), so it opens again once its close has completed.
class WindowQueue {
public:
    void AddWindow(IWindowAnimation& window);

    IWindowAnimation* CurrentWindow() const { return _currentWindow; }
    std::size_t QueuedCount() const { return _queue.size(); }

private:
    void SetActiveWindow(IWindowAnimation& window);
    void OnClosedCurrentWindow();
    void ReopenWhenClosed(IWindowAnimation& window);

    std::deque<IWindowAnimation*> _queue;
    IWindowAnimation* _currentWindow = nullptr;
    Game::Subscription _closing;
    Game::Subscription _closed;
};

}  // namespace QuelLibrary::UI
