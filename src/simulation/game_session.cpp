#include "simulation/game_session.h"

#include <algorithm>
#include <cmath>

#include "app/game_info.h"

namespace Game::Simulation {

GameSession::GameSession(Platform::Services& services, Settings settings) : _settings(settings) {
    _scope = std::make_unique<GameScope>(services);
    GameInfo& info = _scope->Info();

    _offlineEarningsWindow = std::make_unique<HeadlessOfflineEarningsWindow>(info.Currency(), info.Researches(),
                                                                             [&info] { info.SaveData(); });
    _offlineEarnings = std::make_unique<Game::OfflineEarnings>(
        *services.clock, info.Factories(), info.Knowledges(), info.Researches().ResearchLevel(), info.OfflineOffer(),
        *_offlineEarningsWindow);
    _offlineEarnings->MeasureAbsence(info.SystemData().DateSaved);

    // The autoplayer plays as a player who knows the game: it passes the first-run tutorial.
    if (_settings.Autoplay && info.StateTutorial().IsNeed()) info.StateTutorial().OnPassed();

    _scope->QueueUnbuiltFactoriesForResearch(_states);

    // The start-up steps of the game scene that concern the model, in their order.
    _dailyBonus = std::make_unique<DailyBonusCalendar>();
    _dailyBonus->Init(info, *services.assets, *services.clock);
    _knowledge.Init(info);
    _analytics = std::make_unique<Analytics::AnalyticsInitializer>();
    _analytics->Init(info.Analytics().FirstUpgradedFactories, info.Factories(), info.DailyBonus(),
                     info.StateTutorial());
    _scope->ProductionTimer().Init(info.Factories());

    if (_settings.Autoplay) _autoPlayer = std::make_unique<AutoPlayer>(*this);
}

GameSession::~GameSession() = default;

void GameSession::Advance(float seconds) {
    Info().WatchClock();
    _scope->Advance(seconds);
    if (_settings.AutoSaveIntervalSeconds > 0.0 && std::isfinite(seconds) && seconds > 0.0f) {
        _secondsSinceSave += seconds;
        if (_secondsSinceSave >= _settings.AutoSaveIntervalSeconds) SavePeriodically();
    }
    if (_autoPlayer != nullptr) _autoPlayer->Advance(seconds);
}

QuietSpan GameSession::Quiet(float seconds) const {
    QuietSpan span = _scope->Quiet(seconds);
    if (_settings.AutoSaveIntervalSeconds > 0.0 && seconds > 0.0f) {
        // Two short of the exact count, as the autoplayer's wait (a sum of many steps).
        const double left = (_settings.AutoSaveIntervalSeconds - _secondsSinceSave) / seconds;
        span.Advances = std::min(span.Advances, left >= 3.0 ? static_cast<std::int64_t>(std::min(left, 1e9)) - 2 : 0);
    }
    if (_autoPlayer != nullptr) span.Advances = std::min(span.Advances, _autoPlayer->QuietAdvances(seconds));
    return span;
}

void GameSession::AdvanceQuietly(float seconds, std::int64_t count) {
    if (count <= 0) return;
    // The clock rule reads the clock as the last of the steps left it; it keeps only the
    // latest time seen, which moves with the clock.
    Info().WatchClock();
    _scope->AdvanceQuietly(seconds, count);
    if (_settings.AutoSaveIntervalSeconds > 0.0 && std::isfinite(seconds) && seconds > 0.0f)
        for (std::int64_t i = 0; i < count; ++i) _secondsSinceSave += seconds;
    if (_autoPlayer != nullptr) _autoPlayer->AdvanceQuietly(seconds, count);
}

void GameSession::Quit() {
    _secondsSinceSave = 0.0;
    Info().SaveData();
}

void GameSession::SavePeriodically() {
    _secondsSinceSave = 0.0;
    if (_settings.PeriodicSaveStore != nullptr)
        Info().SaveData(*_settings.PeriodicSaveStore);
    else
        Info().SaveData();
}

}  // namespace Game::Simulation
