#pragma once

#include <memory>
#include <vector>

#include "app/game_scope.h"
#include "app/headless_offline_earnings_window.h"
#include "economy/offline_earnings.h"
#include "engine/application.h"
#include "engine/component.h"

namespace Game {

class AutoBuildingProcess;
class AutoPlayer;
class ConsumptionResource;
class GameInitializer;
class ProductionTimer;
class ResearchResourceSelector;
class ResearchingResource;
class StateResource;
class TrackerAdsBooster;

// How the game scene is set up by a host.
struct GameSceneSettings {
    // Seconds of play between periodic saves; 0 turns them off.
    double AutoSaveIntervalSeconds = 60.0;
    // Let the autoplayer play.
    bool Autoplay = false;
};

// The game scene without its screens: the composition root, the per-frame model components
// (production, research, auto-building, booster expiry), the objects the screens would
// otherwise own (the consumption of every resource, the research queue) and the start-up
// object with its save hooks. It sits on the scene's root object "Game"; the scene's other
// objects are its children, so unloading the scene takes everything down together.
class GameScene final : public engine::Component {
public:
    static constexpr int SceneNumber = 1;

    GameScene();
    ~GameScene() override;

    // The builder a host registers under SceneNumber. Every load (the first one, and the
    // reload after a prestige reset) builds the whole graph again from the save file.
    static engine::SceneBuilder Builder(GameSceneSettings settings);
    // The game scene of a running application, or null when none is loaded.
    static GameScene* Find(const engine::Application& app);

    void Build(const GameSceneSettings& settings);

    GameScope& Scope() const { return *_scope; }
    GameInfo& Info() const { return _scope->Info(); }
    const std::vector<std::unique_ptr<ConsumptionResource>>& ConsumptionResourceCollection() const {
        return _consumption;
    }
    ResearchResourceSelector& Selector() const { return *_selector; }
    ResearchingResource& Researching() const { return *_researching; }
    GameInitializer& Initializer() const { return *_initializer; }
    AutoBuildingProcess& AutoBuilding() const { return *_autoBuildingProcess; }
    // The offline earnings measured at this load, and the window that holds them until taken.
    Game::OfflineEarnings& OfflineEarnings() const { return *_offlineEarnings; }
    HeadlessOfflineEarningsWindow& OfflineEarningsWindow() const { return *_offlineEarningsWindow; }
    // Null unless the autoplayer plays.
    AutoPlayer* Player() const { return _autoPlayer; }

private:
    void KeepRunLongServices();
    void QueueResearch();

    std::unique_ptr<GameScope> _scope;
    std::vector<std::unique_ptr<ConsumptionResource>> _consumption;
    std::vector<std::unique_ptr<StateResource>> _states;
    std::unique_ptr<HeadlessOfflineEarningsWindow> _offlineEarningsWindow;
    std::unique_ptr<Game::OfflineEarnings> _offlineEarnings;
    ProductionTimer* _productionTimer = nullptr;
    ResearchingResource* _researching = nullptr;
    ResearchResourceSelector* _selector = nullptr;
    AutoBuildingProcess* _autoBuildingProcess = nullptr;
    TrackerAdsBooster* _trackerAdsBooster = nullptr;
    GameInitializer* _initializer = nullptr;
    AutoPlayer* _autoPlayer = nullptr;
};

}  // namespace Game
