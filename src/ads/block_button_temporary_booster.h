#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
}

namespace Game {
class Timer;
}  // namespace Game

namespace QuelLibrary::Ads {

// Keeps a booster card's watch-ad button off while its countdown runs, so ads do not stack.
class BlockButtonTemporaryBooster final : public engine::Component {
public:
    BlockButtonTemporaryBooster(engine::Button* button, Game::Timer* timer) : _button(button), _timer(timer) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Button* _button;
    Game::Timer* _timer;
    Game::Subscription _started;
    Game::Subscription _stoped;
};

}  // namespace QuelLibrary::Ads
