#pragma once

#include <optional>

#include "core/timer.h"
#include "engine/component.h"

namespace QuelLibrary::UI {

// A countdown that a screen shows (a booster card's time left, the daily-bonus wait): the
// model's Timer, checked against the device clock every frame while its object is shown.
// A hidden card's countdown therefore does not announce its end until it is shown again, as
// the screens expect.
class FrameTimer final : public engine::Component {
public:
    void Awake() override;
    void Update(float deltaTime) override;

    Game::Timer& Timer() { return *_timer; }

private:
    std::optional<Game::Timer> _timer;
};

}  // namespace QuelLibrary::UI
