#pragma once

#include "app/daily_bonus_calendar.h"
#include "app/knowledge_initializer.h"
#include "engine/component.h"

namespace Game {

class GameInfo;
class ProductionTimer;
namespace Analytics {
class AnalyticsInitializer;
}

// Brings the game scene to its first playable frame, and saves the game: when the host pauses
// the application, when it quits, and every `AutoSaveIntervalSeconds` of play. The periodic
// save exists for hosts that can be killed without a pause (a desktop window, a terminal);
// 0 turns it off. Every save stamps the record with its moment, which is what offline earnings
// measure from at the next start.
class GameInitializer final : public engine::Component {
public:
    static constexpr double DefaultAutoSaveIntervalSeconds = 60.0;

    void Construct(GameInfo& gameInfo) { _gameInfo = &gameInfo; }
    void SetProductionTimer(ProductionTimer& productionTimer) { _productionTimer = &productionTimer; }
    void SetAnalyticsInitializer(Analytics::AnalyticsInitializer& analytics) { _analyticsInitializer = &analytics; }
    // A negative interval counts as 0 (off).
    void SetAutoSaveInterval(double seconds) { _autoSaveIntervalSeconds = seconds > 0.0 ? seconds : 0.0; }
    double AutoSaveInterval() const { return _autoSaveIntervalSeconds; }

    // The start-up sequence: the daily-bonus calendar (its days loaded and checked), knowledge
    // factories, analytics trackers, then the production timer. An exception in a step stops
    // the steps after it and reaches the caller.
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

    GameInfo* _gameInfo = nullptr;
    ProductionTimer* _productionTimer = nullptr;
    Analytics::AnalyticsInitializer* _analyticsInitializer = nullptr;
    DailyBonusCalendar _dailyBonusCalendar;
    KnowledgeInitializer _knowledgeInitializer;
    double _autoSaveIntervalSeconds = DefaultAutoSaveIntervalSeconds;
    double _secondsSinceSave = 0.0;
};

}  // namespace Game
