#pragma once

#include <functional>

#include "app/daily_bonus_calendar.h"
#include "app/display_initializer.h"
#include "app/knowledge_initializer.h"
#include "app/window_initializer.h"
#include "engine/component.h"

namespace Game {

namespace UI {
class FactoryResourceWindowCreator;
class ResourceMap;
}  // namespace UI
class GameInfo;
class IInitializer;
class ISaveLoadSavedGame;
class ProductionTimer;
namespace Analytics {
class AnalyticsInitializer;
}

// Brings the game scene to its first playable frame, and saves the game: when the host pauses
// the application, when it quits, and every `AutoSaveIntervalSeconds` of play. The periodic
// save exists for hosts that can be killed without a pause (a desktop window, a terminal);
// 0 turns it off. Every save stamps the record with its moment, which is what offline earnings
// measure from at the next start.
//
// The start-up sequence, in this order (Init):
//   1. the in-app purchase service's store listener       SetInAppPurchaseListener
//   2. windows: the daily-bonus days, the daily-bonus window  Windows().SetDailyBonusWindow
//   3. head-up displays: coins, gems, daily-bonus marker  Displays().SetDisplays / SetDailyBonusChecker
//   4. knowledge factories
//   5. analytics trackers                                 SetAnalyticsInitializer
//   6. the resource map                                   SetResourceMap (+ SetFactoryResourceWindowCreator)
//   7. the production timer                               SetProductionTimer
//   8. the free-chest selector                            SetFreeDailyChestSelector
// A step whose object the scene does not have yet is skipped; adding it is one setter call
// in the builder of the screen that owns it.
class GameInitializer final : public engine::Component {
public:
    static constexpr double DefaultAutoSaveIntervalSeconds = 60.0;

    void Construct(GameInfo& gameInfo) { _gameInfo = &gameInfo; }

    void SetInAppPurchaseListener(std::function<void()> obtainStoreListener) {
        _inAppPurchaseListener = std::move(obtainStoreListener);
    }
    WindowInitializer& Windows() { return _windowInitializer; }
    DisplayInitializer& Displays() { return _displayInitializer; }
    void SetAnalyticsInitializer(Analytics::AnalyticsInitializer& analytics) { _analyticsInitializer = &analytics; }
    void SetFactoryResourceWindowCreator(Game::UI::FactoryResourceWindowCreator& creator) { _factoryResourceWindowCreator = &creator; }
    void SetResourceMap(Game::UI::ResourceMap& resourceMap) { _resourceMap = &resourceMap; }
    void SetProductionTimer(ProductionTimer& productionTimer) { _productionTimer = &productionTimer; }
    void SetFreeDailyChestSelector(IInitializer* freeDailyChestSelector) { _freeDailyChestSelector = freeDailyChestSelector; }

    // A negative interval counts as 0 (off).
    void SetAutoSaveInterval(double seconds) { _autoSaveIntervalSeconds = seconds > 0.0 ? seconds : 0.0; }
    double AutoSaveInterval() const { return _autoSaveIntervalSeconds; }
    // Where the periodic saves go; null (the default) is the save file. The pause and quit
    // saves always go to the file, which is what the next load reads.
    void SetPeriodicSaveStore(ISaveLoadSavedGame* store) { _periodicSaveStore = store; }

    // The start-up sequence above. An exception in a step stops the steps after it and reaches
    // the caller; the game then never saves (there was no play to keep).
    void Init();

    void Update(float deltaTime) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const KnowledgeInitializer& Knowledge() const { return _knowledgeInitializer; }
    DailyBonusCalendar& DailyBonus() { return _dailyBonusCalendar; }
    // Seconds of play since the last save this object made.
    double SecondsSinceSave() const { return _secondsSinceSave; }

private:
    void Save();
    void SavePeriodically();

    GameInfo* _gameInfo = nullptr;
    std::function<void()> _inAppPurchaseListener;
    WindowInitializer _windowInitializer;
    DisplayInitializer _displayInitializer;
    KnowledgeInitializer _knowledgeInitializer;
    Analytics::AnalyticsInitializer* _analyticsInitializer = nullptr;
    Game::UI::FactoryResourceWindowCreator* _factoryResourceWindowCreator = nullptr;
    Game::UI::ResourceMap* _resourceMap = nullptr;
    ProductionTimer* _productionTimer = nullptr;
    IInitializer* _freeDailyChestSelector = nullptr;
    DailyBonusCalendar _dailyBonusCalendar;
    double _autoSaveIntervalSeconds = DefaultAutoSaveIntervalSeconds;
    double _secondsSinceSave = 0.0;
    ISaveLoadSavedGame* _periodicSaveStore = nullptr;
    // Set once the start-up sequence has run to its end. Before that nothing is saved: a start
    // stopped by content that cannot be used (in a screen's builder or a start-up step) ends
    // with the player's file as it was, whatever the host does on the way out.
    bool _started = false;
};

}  // namespace Game
