#include "app/game_scene.h"

#include "analytics/analytics_initializer.h"
#include "app/auto_player.h"
#include "app/game_initializer.h"
#include "automation/auto_building_process.h"
#include "boosters/tracker_ads_booster.h"
#include "localization/localization.h"
#include "engine/dont_destroy_on_load.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "production/consumption_resource.h"
#include "production/production_timer.h"
#include "production/state_resource.h"
#include "research/research_resource_selector.h"
#include "research/researching_resource.h"

namespace Game {

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

engine::SceneBuilder GameScene::Builder(GameSceneSettings settings) {
    return [settings](engine::Scene& scene) {
        scene.CreateObject("Game").AddComponent<GameScene>()->Build(settings);
    };
}

GameScene* GameScene::Find(const engine::Application& app) {
    const auto scenes = app.FindObjectsOfType<GameScene>();
    return scenes.empty() ? nullptr : scenes.front();
}

void GameScene::Build(const GameSceneSettings& settings) {
    KeepRunLongServices();
    _scope = std::make_unique<GameScope>(Services());
    GameInfo& info = _scope->Info();
    engine::GameObject& root = GameObject();

    // The per-frame work, in the order it runs each frame: production first, so the coins of
    // a finished cycle are there for everything after it.
    _productionTimer = root.CreateChild("ProductionTimer").AddComponent<ProductionTimer>();
    _researching = root.CreateChild("ResearchingResource").AddComponent<ResearchingResource>();
    _researching->Construct(_scope->ResearchSpeed());
    _selector = root.CreateChild("ResearchResourceSelector").AddComponent<ResearchResourceSelector>();
    _selector->Init(*_researching);
    _autoBuildingProcess = root.CreateChild("AutoBuildingProcess").AddComponent<AutoBuildingProcess>();
    _autoBuildingProcess->Construct(info.AutoBuilding(), info.Factories(), info.Researches(), info.Currency().Coins());
    _trackerAdsBooster = root.CreateChild("TrackerAdsBooster").AddComponent<TrackerAdsBooster>();
    _trackerAdsBooster->Init(info.Boosters());

    // What the map's window creator builds at injection: one consumption record per factory,
    // in ascending id. It is also what sells the merchants' share of every cycle.
    TemporeryBooster& autoTradeBooster = info.Boosters().GetItem(BoosterType::AutoTrade);
    for (FactoryResource& factory : info.Factories()) {
        AutoTradeResource* autoTrade = info.AutoTrade().GetItem(factory.Id());
        if (autoTrade == nullptr) continue;
        _consumption.push_back(std::make_unique<ConsumptionResource>(factory, info.Factories(), *autoTrade,
                                                                     info.Currency().Coins(), autoTradeBooster));
    }
    QueueResearch();

    // Measured from the moment of the last save, which the game state read from the file.
    _offlineEarningsWindow = std::make_unique<HeadlessOfflineEarningsWindow>(info.Currency(), info.Researches());
    _offlineEarnings = std::make_unique<Game::OfflineEarnings>(
        *Services().clock, info.SystemData().DateSaved, info.Factories(), info.Knowledges(),
        info.Researches().ResearchLevel(), *_offlineEarningsWindow);

    _initializer = root.CreateChild("GameInitializer").AddComponent<GameInitializer>();
    _initializer->Construct(info);
    _initializer->SetProductionTimer(*_productionTimer);
    _initializer->SetAnalyticsInitializer(
        *root.CreateChild("AnalyticsInitializer").AddComponent<Analytics::AnalyticsInitializer>());
    _initializer->SetAutoSaveInterval(settings.AutoSaveIntervalSeconds);
    _initializer->Init();

    if (settings.Autoplay) {
        _autoPlayer = root.CreateChild("AutoPlayer").AddComponent<AutoPlayer>();
        _autoPlayer->Construct(*this);
    }
}

// The translation table lives for the whole run: its object survives every later load of the
// scene (the reload after a prestige reset included), so the table is read once per run and
// the player's language choice is never lost with the scene. The first load creates it;
// later loads find it alive. A game without a splash scene does here what the splash would.
void GameScene::KeepRunLongServices() {
    using QuelLibrary::LocalizationSpace::Localization;
    if (!App().FindObjectsOfType<Localization>().empty()) return;
    engine::GameObject& host = App().CreateObject("Localization");
    host.AddComponent<engine::DontDestroyOnLoad>();
    host.AddComponent<Localization>();
}

// What the research window does when the scene is set up: every factory not built yet is
// offered to the research queue, which takes it once its ingredients are researched.
void GameScene::QueueResearch() {
    GameInfo& info = _scope->Info();
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() != 0) continue;
        ResearchResource* research = info.Researches().GetItem(factory.Id());
        if (research == nullptr) continue;
        _states.push_back(std::make_unique<StateResource>(info.Researches(), factory, *research));
        _selector->AddResource(*_states.back(), *research);
    }
}

}  // namespace Game
