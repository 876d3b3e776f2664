#pragma once

#include <memory>
#include <vector>

#include "app/booster_distributor.h"
#include "app/game_info.h"
#include "economy/earned_prestige.h"
#include "platform/services.h"
#include "production/craft_resource_config.h"
#include "research/research_speed.h"
#include "ui/window_queue.h"

namespace Game {

// The object graph of one load of the game scene, built by hand in the order the
// constructors need: first the game state (loaded from the save, or a new game), then the
// research speed, the earned prestige and the booster distributor, then the window queue.
// Everything lives until the scope is destroyed with the scene; a reload builds a new scope
// from the file written just before.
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
};

}  // namespace Game
