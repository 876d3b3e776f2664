#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "app/auto_played_game.h"

namespace Game {
class FactoryResource;
class ConsumptionResource;
class GameInfo;
}  // namespace Game

namespace Game::Simulation {

// What the autoplayer has done since the scene was loaded.
struct AutoPlayerCounts {
    std::int64_t FactoriesBuilt = 0;
    std::int64_t FactoryLevels = 0;
    std::int64_t ResearchLevels = 0;
    std::int64_t KnowledgeLevels = 0;
    std::int64_t BonusLevels = 0;
    std::int64_t Merchants = 0;
    std::int64_t AutoBuildingLevels = 0;
    std::int64_t Sales = 0;
    std::int64_t DailyBonusClaims = 0;
    std::int64_t OfflineEarnings = 0;
    std::int64_t FreeChests = 0;
};

// A bot that plays the game scene through the operations a player's buttons use: it sells
// the warehouse surplus, builds researched factories, buys research levels, merchants,
// auto-building levels and targets, spends coins on factory levels and knowledge points on
// knowledge and bonus levels, claims the daily bonus, takes the offline earnings, and resets
// for prestige once a run has stalled and the reset pays. It decides once per second of play,
// so it costs little next to the frame work. It is a plain object the game moves on with the
// seconds played, so a scene and a scene-less simulation drive it alike.
class AutoPlayer final {
public:
    static constexpr float DecisionInterval = 1.0f;
    // A run counts as stalled when no factory was built for this long.
    static constexpr double StallSeconds = 20.0 * 60.0;
    // The smallest earned prestige worth a reset.
    static constexpr double MinimumEarnedPrestige = 0.1;
    // The next factory is saved for when it costs at most this many minutes of income.
    static constexpr double SaveForFactoryMinutes = 10.0;
    // Consumers' stock kept in the warehouse, in cycles of their current demand.
    static constexpr int ReserveCycles = 3;

    explicit AutoPlayer(IAutoPlayedGame& game) : _game(&game) {}
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // The seconds of one frame (or step) of play, counted in single precision as frames are.
    void Advance(float deltaTime);
    // How many of the next advances of `deltaTime` each only count play time (no decision is
    // due), and `count` of them at once, leaving exactly what as many Advance calls would.
    std::int64_t QuietAdvances(float deltaTime) const;
    void AdvanceQuietly(float deltaTime, std::int64_t count);

    const AutoPlayerCounts& Counts() const { return _counts; }
    // True once the autoplayer has written the prestige reset; the reload follows (a scene's
    // at the end of the frame).
    bool ResetRequested() const { return _resetRequested; }

    // One round of decisions, as the per-second step makes it.
    void Decide();

private:
    void TakeOfflineEarnings();
    void SellSurplus();
    void ClaimDailyBonus();
    void BuildFactories();
    void BuyResearchLevels();
    void BuyMerchants();
    void BuyAutoBuilding();
    void UpgradeFactories();
    void BuyKnowledge();
    bool TryPrestige();

    const ConsumptionResource* ConsumptionOf(int id) const;
    FactoryResource* NextFactory() const;
    int OpenFactories() const;

    GameInfo& Info() const;

    IAutoPlayedGame* _game;
    AutoPlayerCounts _counts;
    float _sinceDecision = 0.0f;
    double _playSeconds = 0.0;
    double _lastOpenedAt = 0.0;
    int _lastOpenCount = -1;
    bool _started = false;
    bool _resetRequested = false;
    bool _savingForFactory = false;
};

}  // namespace Game::Simulation
