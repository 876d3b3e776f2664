#include "app/game_initializer.h"

#include <cmath>

#include "analytics/analytics_initializer.h"
#include "app/game_info.h"
#include "app/initializer.h"
#include "production/production_timer.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/map/resource_map.h"

namespace Game {

void GameInitializer::Init() {
    if (_inAppPurchaseListener) _inAppPurchaseListener();
    // The daily-bonus days are set up once. With a daily-bonus window it is the window's step
    // (the days its builder read, the start again after the last day); the calendar only
    // claims those same days for the model-call autoplayer. Without one, the calendar loads
    // and checks the days itself.
    if (const auto* days = _windowInitializer.DailyBonusDays())
        _dailyBonusCalendar.Init(*_gameInfo, *days, *Services().clock);
    else
        _dailyBonusCalendar.Init(*_gameInfo, *Services().assets, *Services().clock);
    _windowInitializer.Init(*_gameInfo);
    _displayInitializer.Init(*_gameInfo);
    _knowledgeInitializer.Init(*_gameInfo);
    if (_analyticsInitializer != nullptr)
        _analyticsInitializer->Init(_gameInfo->Analytics().FirstUpgradedFactories, _gameInfo->Factories(),
                                    _gameInfo->DailyBonus(), _gameInfo->StateTutorial());
    if (_resourceMap != nullptr && _factoryResourceWindowCreator != nullptr)
        _resourceMap->Init(_gameInfo->Factories(), _gameInfo->Researches(),
                           _factoryResourceWindowCreator->ConsumptionResourceCollection());
    if (_productionTimer != nullptr) _productionTimer->Init(_gameInfo->Factories());
    if (_freeDailyChestSelector != nullptr) _freeDailyChestSelector->Init(*_gameInfo);
    _started = true;
}

void GameInitializer::Update(float deltaTime) {
    if (_autoSaveIntervalSeconds <= 0.0 || !std::isfinite(deltaTime) || deltaTime <= 0.0f) return;
    _secondsSinceSave += deltaTime;
    if (_secondsSinceSave >= _autoSaveIntervalSeconds) SavePeriodically();
}

void GameInitializer::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameInitializer::OnApplicationQuit() { Save(); }

void GameInitializer::Save() {
    _secondsSinceSave = 0.0;
    if (_gameInfo != nullptr && _started) _gameInfo->SaveData();
}

void GameInitializer::SavePeriodically() {
    _secondsSinceSave = 0.0;
    if (_gameInfo == nullptr || !_started) return;
    if (_periodicSaveStore != nullptr)
        _gameInfo->SaveData(*_periodicSaveStore);
    else
        _gameInfo->SaveData();
}

}  // namespace Game
