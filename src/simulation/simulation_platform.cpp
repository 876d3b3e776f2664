#include "simulation/simulation_platform.h"

#include "app/game_info.h"
#include "app/game_scope.h"
#include "economy/earned_prestige.h"

namespace Game::Simulation {
namespace {

// The stand-ins' seed, derived from the run's so that one seed still fixes the whole run, but
// never equal to it: the two streams do not repeat each other's draws.
std::uint64_t StandInSeed(std::uint64_t seed) { return seed ^ 0x9E3779B97F4A7C15ULL; }

}  // namespace

SimulationPlatform::SimulationPlatform(const SimulationOptions& options)
    : _clock(options.Start),
      _random(options.Seed),
      _standInRandom(StandInSeed(options.Seed)),
      _files(options.DataPath),
      _preferences(std::make_unique<Platform::JsonPreferences>(_files, _log)),
      _assets(options.ContentPath) {
    _services = Platform::Services{&_clock, &_random, &_files, _preferences.get(), &_assets, &_log, &_device};
    _services.standInRandom = &_standInRandom;
}

SimulationSample SampleOf(const GameScope& scope, double seconds) {
    GameInfo& info = scope.Info();
    SimulationSample sample;
    sample.Seconds = seconds;
    sample.Coins = info.Currency().Coins().Value();
    sample.KnowledgePoints = info.Currency().KnowledgePoints().Value();
    sample.Gems = info.Currency().Gems().Value();
    for (const FactoryResource& factory : info.Factories())
        if (factory.Level() > 0) ++sample.OpenFactories;
    for (const ResearchResource& research : info.Researches())
        if (research.IsResearched()) ++sample.ResearchedResources;
    sample.ResearchLevel = info.Researches().ResearchLevel().Value();
    sample.Prestige = info.Prestige().Value();
    sample.EarnedPrestige = scope.EarnedPrestige().Value();
    return sample;
}

}  // namespace Game::Simulation
