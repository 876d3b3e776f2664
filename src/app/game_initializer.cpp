#include "app/game_initializer.h"

#include <cmath>

#include "analytics/analytics_initializer.h"
#include "app/game_info.h"
#include "production/production_timer.h"

namespace Game {

void GameInitializer::Init() {
    _dailyBonusCalendar.Init(*_gameInfo, *Services().assets, *Services().clock);
    _knowledgeInitializer.Init(*_gameInfo);
    if (_analyticsInitializer != nullptr)
        _analyticsInitializer->Init(_gameInfo->Analytics().FirstUpgradedFactories, _gameInfo->Factories(),
                                    _gameInfo->DailyBonus(), _gameInfo->StateTutorial());
    if (_productionTimer != nullptr) _productionTimer->Init(_gameInfo->Factories());
}

void GameInitializer::Update(float deltaTime) {
    if (_autoSaveIntervalSeconds <= 0.0 || !std::isfinite(deltaTime) || deltaTime <= 0.0f) return;
    _secondsSinceSave += deltaTime;
    if (_secondsSinceSave >= _autoSaveIntervalSeconds) Save();
}

void GameInitializer::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameInitializer::OnApplicationQuit() { Save(); }

void GameInitializer::Save() {
    _secondsSinceSave = 0.0;
    if (_gameInfo != nullptr) _gameInfo->SaveData();
}

}  // namespace Game
