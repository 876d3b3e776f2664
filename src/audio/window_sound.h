#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace QuelLibrary::Audio {

// Plays the window-open sound when a window starts opening and the window-close sound when it
// starts closing, whatever opened or closed it (a button, the queue, the back key):
//     window.root->AddComponent<WindowSound>(&animation);
class WindowSound final : public engine::Component {
public:
    explicit WindowSound(UI::IWindowAnimation* animation) : _animation(animation) {}

    void Awake() override;

private:
    UI::IWindowAnimation* _animation;
    std::vector<Game::Subscription> _subscriptions;
};

}  // namespace QuelLibrary::Audio
