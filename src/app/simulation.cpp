/*
 * Runs the real game scene inside an engine application that uses simulated services.
 * StartApplication wraps the scene builder so that each load renews the cached scene pointer,
 * which Scene() then hands to Run and Sample. Run repeats Frame, which moves the clock before the
 * application, and counts changes of prestige. The services, the host and the periodic store
 * belong to this object and outlive each application that Restart replaces.
 */
#include "app/simulation.h"

#include <stdexcept>

#include "app/game_info.h"
#include "economy/earned_prestige.h"
#include "scenes/splash_scene.h"

namespace Game {

Simulation::Simulation(SimulationOptions options)
    : _options(std::move(options)),
      _clock(_options.Start),
      _random(_options.Seed),
      _files(_options.DataPath),
      _preferences(std::make_unique<Platform::JsonPreferences>(_files, _log)),
      _assets(_options.ContentPath) {
    // Filled with the addresses of this object's own members, so it must be ready before the
    // application receives it and the object must stay in place.
    _services = Platform::Services{&_clock, &_random, &_files, _preferences.get(), &_assets, &_log, &_device};
    StartApplication();
}

Simulation::~Simulation() { _app.reset(); }

void Simulation::StartApplication() {
    GameSceneSettings settings = _options.Scene;
    if (_options.ThroughScreens) {
        settings.Host = &_host;
        settings.AutoplayThroughScreens = true;
    }
    settings.PeriodicSaveStore = &_periodicSaves;
    // Every load of the game scene (the first, the reload after a prestige reset, one a test
    // asks for) passes through here, so the kept scene is always the live one.
    engine::SceneBuilder build = GameScene::Builder(Scenes::WireGameScene(settings));
    engine::SceneBuilder builder = [this, build](engine::Scene& scene) {
        // Cleared before building, so that a build that throws leaves no pointer to the previous
        // scene and Scene() reports the failure.
        _scene = nullptr;
        build(scene);
        _scene = GameScene::Find(*_app);
    };
    _app = std::make_unique<engine::Application>(
        _services, std::map<int, engine::SceneBuilder>{{GameScene::SceneNumber, std::move(builder)}});
    _host.Attach(*_app);
    _app->LoadScene(GameScene::SceneNumber);
    _app->ApplyPending();
    // Reads the starting prestige from the loaded save, so a value above the default is not
    // counted as a reset.
    _lastPrestige = Scene().Info().Prestige().Value();
}

GameScene& Simulation::Scene() const {
    if (_scene == nullptr) throw std::logic_error("The simulation has no game scene loaded");
    return *_scene;
}

void Simulation::Frame() {
    const auto step = static_cast<float>(_options.FrameSeconds);
    _clock.Advance(_options.FrameSeconds);
    if (_options.ThroughScreens) {
        _host.BeginFrame();
        _host.Route();
    }
    _app->Frame(step);
    ++_frames;
}

void Simulation::Run(double seconds) {
    const double end = _clock.ElapsedSeconds() + seconds;
    // Half a frame of slack keeps rounding from adding a frame: one second at 1/60 gives 60
    // frames, and a request for half a frame or less gives none.
    while (_clock.ElapsedSeconds() + _options.FrameSeconds * 0.5 < end) {
        Frame();
        const double prestige = Scene().Info().Prestige().Value();
        if (prestige != _lastPrestige) {
            ++_prestiges;
            _lastPrestige = prestige;
        }
    }
}

// The clock, the random source and the frame and prestige counters carry on through a restart;
// only the application and its scene are renewed.
void Simulation::Restart() {
    _app->Quit();
    _scene = nullptr;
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
