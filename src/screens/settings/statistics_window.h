#pragma once

#include <memory>

#include "base/event.h"
#include "engine/component.h"
#include "localization/live/localization_value.h"
#include "localization/live/minutes_converter.h"

namespace engine {
class Text;
}

namespace Game {
class GameStatistics;
}

namespace Game::UI {

// The statistics page: time played, coins earned in this run and in all, prestige resets,
// factories built and the best minute of income. It renders when shown, again every second
// while shown (the time played moves), and on a change of language or notation.
class StatisticsWindow final : public engine::Component {
public:
    struct Fields {
        engine::Text* timePlayed = nullptr;
        engine::Text* coinsThisRun = nullptr;
        engine::Text* coinsInAll = nullptr;
        engine::Text* prestigeResets = nullptr;
        engine::Text* factoriesBuilt = nullptr;
        engine::Text* bestIncome = nullptr;
    };
    explicit StatisticsWindow(Fields fields) : _fields(fields) {}

    void Construct(GameStatistics& statistics) { _statistics = &statistics; }

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void Update(float deltaTime) override;

private:
    void Render();

    Fields _fields;
    GameStatistics* _statistics = nullptr;
    std::unique_ptr<QuelLibrary::LocalizationSpace::MinutesConverter> _minutes;
    std::unique_ptr<QuelLibrary::LocalizationSpace::LocalizationValue> _perMinute;
    float _sinceRender = 0.0f;
    Subscription _notationChanged;
    Subscription _languageChanged;
};

}  // namespace Game::UI
