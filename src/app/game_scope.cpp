/*
 * Loads the saved game and builds one complete model from it, then puts the time-driven objects on
 * a ticker that the game scene moves by each frame's time. One saved record feeds the currency,
 * the collections and GameInfo, and the objects made after them work on those same instances. The
 * scene builds a new scope on every load and, once its screens exist, queues the unbuilt factories
 * for research unless a window has claimed that job.
 */
#include "app/game_scope.h"

#include "app/device_clock_rule.h"
#include "persistence/converter_saved_game.h"
#include "production/craft_resource_catalogue.h"
#include "production/state_resource.h"

namespace Game {

// The order of the steps matters: each one dereferences pointers set by earlier ones, so a line
// moved above what it uses would dereference null.
GameScope::GameScope(Platform::Services& services) : _services(&services) {
    // The preferences store is left as it is: it holds the language, the sound switches and the
    // legacy save, which the store below converts when it is newer than the file.
    ConverterSavedGame store(*services.files, *services.preferences, *services.log, *services.clock,
                             GameInfo::SavedGameFileName);
    // Not const, because the clock step edits it in place before the model objects and GameInfo
    // read it.
    Data::SavedData savedData = store.Load();
    // A clock set back while the game was closed moves the saved moments back before anything
    // is built from them.
    BringToDeviceClock(savedData, *services.clock);
    _configs = LoadCraftResourceCatalogue(*services.assets, services.log);

    _currency = std::make_unique<GameCurrency>(savedData.Currency);
    _prestige = std::make_unique<Game::Prestige>(savedData.Prestige);
    // The five collections below receive this same object, so it has to exist before them.
    _resources = std::make_unique<CraftResourceCollection>(savedData.Resources, _configs);
    _researches = std::make_unique<ResearchResourceCollection>(savedData.Researches, *_resources);
    _factories = std::make_unique<FactoryResourceCollection>(savedData.Factories, *_resources, *services.random);
    _autoTrade = std::make_unique<AutoTradeCollection>(savedData.AutoTrade.AutoTradeCollection, *_resources);
    _autoBuilding = std::make_unique<AutoBuildingCollection>(savedData.AutoBuilding, *_resources);
    _knowledges = std::make_unique<KnowledgeResourceCollection>(savedData.Knowledges.KnowledgesCollection, *_resources);
    _boosters = std::make_unique<BoosterCollection>(savedData.Boosters, *services.clock);
    _session = std::make_unique<Game::Session>(savedData.Session, *services.clock);
    _dailyOffer = std::make_unique<Game::DailyOffer>(*_session, savedData.DailyOffer);
    // GameInfo keeps the addresses of these objects, so replacing one of them later would leave it
    // pointing at a destroyed object.
    _gameInfo = std::make_unique<GameInfo>(savedData, services, *_currency, *_resources, *_researches, *_factories,
                                           *_autoTrade, *_knowledges, *_autoBuilding, *_prestige, *_boosters,
                                           *_session, *_dailyOffer);

    _researchSpeed = std::make_unique<Game::ResearchSpeed>(*_researches);
    _earnedPrestige = std::make_unique<Game::EarnedPrestige>(_prestige->Value(), *_factories);
    _boosterDistributor = std::make_unique<BoosterDistributor>(*_gameInfo, *_researchSpeed);
    _windowQueue = std::make_unique<QuelLibrary::UI::WindowQueue>();

    // Has no factories yet; GameInitializer::Init passes them in near the end of the start-up
    // sequence.
    _productionTimer = std::make_unique<Game::ProductionTimer>();
    _researching = std::make_unique<ResearchingResource>();
    _researching->Construct(*_researchSpeed);
    _selector = std::make_unique<ResearchResourceSelector>();
    _selector->Init(*_researching);
    _autoBuildingProcess = std::make_unique<AutoBuildingProcess>(*_autoBuilding, *_factories, *_researches,
                                                                 _currency->Coins(), *services.clock);
    _trackerAdsBooster = std::make_unique<TrackerAdsBooster>(*_boosters, *services.clock);
    _ticker.Add(*_productionTimer);
    _ticker.Add(*_researching);
    _ticker.Add(*_autoBuildingProcess);
    _ticker.Add(*_trackerAdsBooster);

    const IBooster& autoTradeBooster = _boosters->GetItem(BoosterType::AutoTrade);
    for (FactoryResource& factory : *_factories) {
        AutoTradeResource* merchants = _autoTrade->GetItem(factory.Id());
        // A factory without merchants gets no record, so positions here don't match factory
        // positions: with factories 1, 2 and 3 and merchants for 1 and 3 only, factory 3's record
        // is at index 1.
        if (merchants == nullptr) continue;
        _consumption.push_back(std::make_unique<ConsumptionResource>(factory, *_factories, *merchants,
                                                                     _currency->Coins(), autoTradeBooster));
    }
}

// Returns null when no record has this id, so callers must check.
const ConsumptionResource* GameScope::FindConsumption(int id) const {
    for (const auto& consumption : _consumption)
        if (consumption->Id() == id) return consumption.get();
    return nullptr;
}

GameScope::~GameScope() = default;

// The caller owns the states. Nothing here detects an earlier call, so a second one would add the
// same factories again.
void GameScope::QueueUnbuiltFactoriesForResearch(std::vector<std::unique_ptr<StateResource>>& states) {
    for (FactoryResource& factory : _gameInfo->Factories()) {
        if (factory.Level() != 0) continue;
        ResearchResource* research = _gameInfo->Researches().GetItem(factory.Id());
        if (research == nullptr) continue;
        // Allocated separately, so the reference given to the selector stays valid when the vector
        // grows.
        states.push_back(std::make_unique<StateResource>(_gameInfo->Researches(), factory, *research));
        _selector->AddResource(*states.back(), *research);
    }
}

}  // namespace Game
