#pragma once

#include <memory>
#include <vector>

#include "analytics/analytics_initializer.h"
#include "simulation/auto_player.h"
#include "app/daily_bonus_calendar.h"
#include "app/game_scope.h"
#include "app/headless_offline_earnings_window.h"
#include "app/knowledge_initializer.h"
#include "economy/offline_earnings.h"
#include "production/state_resource.h"

namespace Game {
class ISaveLoadSavedGame;
}  // namespace Game

namespace Game::Simulation {

// The game without a scene: the model-alone game scene's objects and its per-frame work,
// moved on directly with the seconds played. A simulated run plays it with the autoplayer as
// fast as the machine allows; no engine object, widget or frame loop is built.
//
// It is put together in the game scene's order (the scope, the offline earnings measured
// from the last save, the research queue, the start-up steps that concern the model: the
// daily-bonus days, the knowledge factories, the analytics trackers, the production timer),
// so the same save and the same steps play the same game as the scene without screens.
class GameSession final : public IAutoPlayedGame {
public:
    struct Settings {
        // Seconds of play between periodic saves; 0 turns them off.
        double AutoSaveIntervalSeconds = 60.0;
        // Where the periodic saves go instead of the save file; null for the file.
        ISaveLoadSavedGame* PeriodicSaveStore = nullptr;
        bool Autoplay = true;
    };

    GameSession(Platform::Services& services, Settings settings);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession() override;

    // One step of `seconds` of play, in the order of a frame of the game scene: the
    // device-clock rule, the model's ticker, the periodic save, the autoplayer.
    void Advance(float seconds);
    // How long the session may be moved on at once: while every part of the model, the
    // periodic save and the autoplayer only count time.
    QuietSpan Quiet(float seconds) const;
    // `count` steps of `seconds` each that Quiet allows, leaving exactly what as many calls
    // to Advance would; whoever drives the session has moved the clock past them first.
    void AdvanceQuietly(float seconds, std::int64_t count);
    // The save the game makes when the application quits.
    void Quit();

    GameInfo& Info() const { return _scope->Info(); }
    GameScope& Scope() const override { return *_scope; }
    DailyBonusCalendar& DailyBonus() const override { return *_dailyBonus; }
    Game::OfflineEarnings& OfflineEarnings() const override { return *_offlineEarnings; }
    HeadlessOfflineEarningsWindow& OfflineEarningsWindow() const override { return *_offlineEarningsWindow; }
    UI::OfflineEarningsWindow* OfflineEarningsOnScreen() const override { return nullptr; }
    void CloseOfferWindows() override {}
    // Marks the session for rebuilding; its driver builds a new one from the save file.
    void Reload() override { _reloadRequested = true; }
    bool ReloadRequested() const { return _reloadRequested; }

    // Null unless the autoplayer plays.
    AutoPlayer* Player() const { return _autoPlayer.get(); }

private:
    void SavePeriodically();

    Settings _settings;
    std::unique_ptr<GameScope> _scope;
    std::unique_ptr<HeadlessOfflineEarningsWindow> _offlineEarningsWindow;
    std::unique_ptr<Game::OfflineEarnings> _offlineEarnings;
    std::vector<std::unique_ptr<StateResource>> _states;
    std::unique_ptr<DailyBonusCalendar> _dailyBonus;
    KnowledgeInitializer _knowledge;
    std::unique_ptr<Analytics::AnalyticsInitializer> _analytics;
    std::unique_ptr<AutoPlayer> _autoPlayer;
    double _secondsSinceSave = 0.0;
    bool _reloadRequested = false;
};

}  // namespace Game::Simulation
