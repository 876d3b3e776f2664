#include "app/simulation.h"

#include "app/game_info.h"
#include "economy/earned_prestige.h"

namespace Game {

Simulation::Simulation(SimulationOptions options)
    : _options(std::move(options)),
      _clock(_options.Start),
      _random(_options.Seed),
      _files(_options.DataPath),
      _preferences(std::make_unique<Platform::JsonPreferences>(_files, _log)),
      _assets(_options.ContentPath) {
    _services = Platform::Services{&_clock, &_random, &_files, _preferences.get(), &_assets, &_log, &_device};
    StartApplication();
}

Simulation::~Simulation() { _app.reset(); }

void Simulation::StartApplication() {
    _app = std::make_unique<engine::Application>(
        _services, std::map<int, engine::SceneBuilder>{{GameScene::SceneNumber, GameScene::Builder(_options.Scene)}});
    _app->LoadScene(GameScene::SceneNumber);
    _app->ApplyPending();
    _lastPrestige = Scene().Info().Prestige().Value();
}

GameScene& Simulation::Scene() const { return *GameScene::Find(*_app); }

void Simulation::Frame() {
    const auto step = static_cast<float>(_options.FrameSeconds);
    _clock.Advance(_options.FrameSeconds);
    _app->Frame(step);
    ++_frames;
}

void Simulation::Run(double seconds) {
    const double end = _clock.ElapsedSeconds() + seconds;
    while (_clock.ElapsedSeconds() + _options.FrameSeconds * 0.5 < end) {
        Frame();
        const double prestige = Scene().Info().Prestige().Value();
        if (prestige != _lastPrestige) {
            ++_prestiges;
            _lastPrestige = prestige;
        }
    }
}

void Simulation::Restart() {
    _app->Quit();
    _app.reset();
    StartApplication();
}

SimulationSample Simulation::Sample() const {
    const GameScene& scene = Scene();
    GameInfo& info = scene.Info();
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
    sample.EarnedPrestige = scene.Scope().EarnedPrestige().Value();
    return sample;
}

}  // namespace Game
