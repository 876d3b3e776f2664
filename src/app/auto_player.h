#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"

namespace Game {

class FactoryResource;
class GameScene;
class ConsumptionResource;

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
// so it costs little next to the frame work.
class AutoPlayer final : public engine::Component {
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

    void Construct(GameScene& scene) { _scene = &scene; }
    void Update(float deltaTime) override;

    const AutoPlayerCounts& Counts() const { return _counts; }
    // True once the autoplayer has written the prestige reset; the scene reload follows at the
    // end of the frame.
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

    GameScene* _scene = nullptr;
    AutoPlayerCounts _counts;
    float _sinceDecision = 0.0f;
    double _playSeconds = 0.0;
    double _lastOpenedAt = 0.0;
    int _lastOpenCount = -1;
    bool _started = false;
    bool _resetRequested = false;
    bool _savingForFactory = false;
};

}  // namespace Game
