#pragma once

#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "platform/url_opener.h"

namespace engine {
class Button;
}
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game::UI {

// The prompt that asks the player to rate the game: its rate button opens the store page and
// closes the prompt.
class RateGameWindow final : public engine::Component {
public:
    RateGameWindow(engine::Button* rateGameButton, std::string url)
        : _rateGameButton(rateGameButton), _url(std::move(url)) {}

    // The player pressed the rate button.
    Event<> Rated;

    void Awake() override;
    void OnShow() override;

    QuelLibrary::UI::IWindowAnimation& WindowAnimation();
    const std::string& Url() const { return _url; }
    // Once per opening: a second tap while the prompt closes opens nothing more.
    void RateGame();

private:
    engine::Button* _rateGameButton;
    std::string _url;
    QuelLibrary::UI::IWindowAnimation* _windowAnimation = nullptr;
    bool _isRated = false;
    Subscription _clicked;
};

// A rate button outside the prompt (the settings): it only opens the store page.
class GameRating final : public engine::Component {
public:
    GameRating(engine::Button* rateGameButton, std::string url)
        : _rateGameButton(rateGameButton), _url(std::move(url)) {}

    void Awake() override;
    void RateGame();

private:
    engine::Button* _rateGameButton;
    std::string _url;
    Subscription _clicked;
};

// Opens `url` through the host's opener, if it has one.
void OpenStorePage(const engine::Component& component, const std::string& url);

}  // namespace Game::UI
