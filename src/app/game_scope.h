#pragma once

#include <memory>
#include <vector>

#include "app/booster_distributor.h"
#include "app/game_info.h"
#include "automation/auto_building_process.h"
#include "boosters/tracker_ads_booster.h"
#include "core/ticker.h"
#include "economy/earned_prestige.h"
#include "platform/services.h"
#include "production/consumption_resource.h"
#include "production/data/craft_resource_config.h"
#include "production/production_timer.h"
#include "research/research_resource_selector.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"
#include "ui/window_queue.h"

namespace Game {

class StateResource;

// The object graph of one load of the game scene, built by hand in the order the
// constructors need: first the game state (loaded from the save, or a new game), then the
// research speed, the earned prestige and the booster distributor, then the window queue,
// the model's time-driven work and the consumption record of every resource.
// Everything lives until the scope is destroyed with the scene; a reload builds a new scope
// from the file written just before.
//
// The model runs on the scope's own ticker, not on the engine: whoever drives the game (a
// scene's frame, a simulation's step) calls Advance with the seconds played, and production,
// research, auto-building and the booster expiry move on, in that order.
class GameScope {
public:
    // Loads the saved game through the legacy-aware store and the catalogue under
    // "Data/CraftResources/"; a broken catalogue throws CatalogueError naming the file.
    explicit GameScope(Platform::Services& services);
    GameScope(const GameScope&) = delete;
    GameScope& operator=(const GameScope&) = delete;
    ~GameScope();

    Platform::Services& Services() const { return *_services; }
    const std::vector<Data::CraftResourceConfig>& Configs() const { return _configs; }
    GameInfo& Info() const { return *_gameInfo; }
    Game::ResearchSpeed& ResearchSpeed() const { return *_researchSpeed; }
    Game::EarnedPrestige& EarnedPrestige() const { return *_earnedPrestige; }
    QuelLibrary::UI::WindowQueue& WindowQueue() const { return *_windowQueue; }

    // Moves the model on by `seconds` of play.
    void Advance(double seconds) { _ticker.Advance(seconds); }
    // How many advances of `seconds` only count time, and that many at once (a simulated run's
    // large step).
    QuietSpan Quiet(double seconds) const { return _ticker.Quiet(seconds); }
    void AdvanceQuietly(double seconds, std::int64_t count) { _ticker.AdvanceQuietly(seconds, count); }
    Game::ProductionTimer& ProductionTimer() const { return *_productionTimer; }
    ResearchingResource& Researching() const { return *_researching; }
    ResearchResourceSelector& Selector() const { return *_selector; }
    AutoBuildingProcess& AutoBuilding() const { return *_autoBuildingProcess; }

    // Who consumes each resource and the merchants' sale of every cycle: one record per
    // factory that has merchants, in ascending id.
    const std::vector<std::unique_ptr<ConsumptionResource>>& ConsumptionResources() const { return _consumption; }
    const ConsumptionResource* FindConsumption(int id) const;

    // Offers every factory not built yet to the research queue, which takes it once its
    // ingredients are researched; the states that watch them go into `states`, which the
    // caller keeps as long as the queue.
    void QueueUnbuiltFactoriesForResearch(std::vector<std::unique_ptr<StateResource>>& states);

private:
    Platform::Services* _services;

    // The game state and every model object it aggregates.
    std::vector<Data::CraftResourceConfig> _configs;
    std::unique_ptr<GameCurrency> _currency;
    std::unique_ptr<Game::Prestige> _prestige;
    std::unique_ptr<CraftResourceCollection> _resources;
    std::unique_ptr<ResearchResourceCollection> _researches;
    std::unique_ptr<FactoryResourceCollection> _factories;
    std::unique_ptr<AutoTradeCollection> _autoTrade;
    std::unique_ptr<AutoBuildingCollection> _autoBuilding;
    std::unique_ptr<KnowledgeResourceCollection> _knowledges;
    std::unique_ptr<BoosterCollection> _boosters;
    std::unique_ptr<Game::Session> _session;
    std::unique_ptr<Game::DailyOffer> _dailyOffer;
    std::unique_ptr<GameInfo> _gameInfo;

    std::unique_ptr<Game::ResearchSpeed> _researchSpeed;
    std::unique_ptr<Game::EarnedPrestige> _earnedPrestige;
    // Nothing refers to it; the groups it filled hold the boosters. Kept for the scene anyway,
    // as nothing it touched may outlive it unknowingly.
    std::unique_ptr<BoosterDistributor> _boosterDistributor;
    std::unique_ptr<QuelLibrary::UI::WindowQueue> _windowQueue;

    // The model's time-driven work, in the order the ticker runs it.
    std::unique_ptr<Game::ProductionTimer> _productionTimer;
    std::unique_ptr<ResearchingResource> _researching;
    std::unique_ptr<ResearchResourceSelector> _selector;
    std::unique_ptr<AutoBuildingProcess> _autoBuildingProcess;
    std::unique_ptr<TrackerAdsBooster> _trackerAdsBooster;
    Ticker _ticker;

    std::vector<std::unique_ptr<ConsumptionResource>> _consumption;
};

}  // namespace Game
