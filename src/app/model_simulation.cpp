#include "app/model_simulation.h"

#include "app/game_info.h"
#include "economy/earned_prestige.h"

namespace Game {

ModelSimulation::ModelSimulation(SimulationOptions options)
    : _options(std::move(options)),
      _clock(_options.Start),
      _random(_options.Seed),
      _files(_options.DataPath),
      _preferences(std::make_unique<Platform::JsonPreferences>(_files, _log)),
      _assets(_options.ContentPath) {
    _services = Platform::Services{&_clock, &_random, &_files, _preferences.get(), &_assets, &_log, &_device};
    StartSession();
    _lastPrestige = _session->Info().Prestige().Value();
}

ModelSimulation::~ModelSimulation() = default;

void ModelSimulation::StartSession() {
    GameSession::Settings settings;
    settings.AutoSaveIntervalSeconds = _options.Scene.AutoSaveIntervalSeconds;
    settings.PeriodicSaveStore = &_periodicSaves;
    settings.Autoplay = _options.Scene.Autoplay;
    _session.reset();
    _session = std::make_unique<GameSession>(_services, settings);
}

void ModelSimulation::Step() {
    _clock.Advance(_options.FrameSeconds);
    _session->Advance(static_cast<float>(_options.FrameSeconds));
    ++_steps;
    // The prestige reset wrote a new run: the game is built again from the file, as the
    // scene reload does at the end of its frame.
    if (_session->ReloadRequested()) StartSession();
}

void ModelSimulation::Run(double seconds) {
    const double end = _clock.ElapsedSeconds() + seconds;
    while (_clock.ElapsedSeconds() + _options.FrameSeconds * 0.5 < end) {
        Step();
        const double prestige = _session->Info().Prestige().Value();
        if (prestige != _lastPrestige) {
            ++_prestiges;
            _lastPrestige = prestige;
        }
    }
}

void ModelSimulation::Restart() {
    _session->Quit();
    StartSession();
    _lastPrestige = _session->Info().Prestige().Value();
}

SimulationSample ModelSimulation::Sample() const {
    GameInfo& info = _session->Info();
    SimulationSample sample;
    sample.Seconds = _clock.ElapsedSeconds();
    sample.Coins = info.Currency().Coins().Value();
    sample.KnowledgePoints = info.Currency().KnowledgePoints().Value();
    sample.Gems = info.Currency().Gems().Value();
    for (const FactoryResource& factory : info.Factories())
        if (factory.Level() > 0) ++sample.OpenFactories;
    for (const ResearchResource& research : info.Researches())
        if (research.IsResearched()) ++sample.ResearchedResources;
    sample.ResearchLevel = info.Researches().ResearchLevel().Value();
    sample.Prestige = info.Prestige().Value();
    sample.EarnedPrestige = _session->Scope().EarnedPrestige().Value();
    return sample;
}

}  // namespace Game
