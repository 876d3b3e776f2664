/*
 * Plays the real game scene by moving the simulated clock and then running one application frame,
 * over and over. The platform, host and memory store outlive each application, which is built anew
 * on a restart. Scene loads renew the kept scene pointer through a wrapped builder, and resets are
 * counted by comparing the prestige value after each frame.
 */
#include "simulation/scene_simulation.h"

#include <stdexcept>

#include "app/game_info.h"
#include "scenes/splash_scene.h"
#include "simulation/scene_players.h"

namespace Game::Simulation {

SceneSimulation::SceneSimulation(SimulationOptions options)
    : _options(std::move(options)), _platform(_options) {
    StartApplication();
}

SceneSimulation::~SceneSimulation() { _app.reset(); }

void SceneSimulation::StartApplication() {
    GameSceneSettings settings = _options.Scene;
    if (_options.ThroughScreens) {
        settings.Host = &_host;
        settings.AutoplayThroughScreens = true;
    }
    settings.PeriodicSaveStore = &_periodicSaves;
    if (settings.Autoplay) LetTheAutoplayerPlay(settings, settings.AutoplayThroughScreens);
    // Every load of the game scene (the first, the reload after a prestige reset, one a test
    // asks for) passes through here, so the kept scene is always the live one.
    engine::SceneBuilder build = GameScene::Builder(Scenes::WireGameScene(settings));
    engine::SceneBuilder builder = [this, build](engine::Scene& scene) {
        // Cleared first, so that if the build throws, Scene() throws too instead of handing out
        // the old scene.
        _scene = nullptr;
        build(scene);
        _scene = GameScene::Find(*_app);
    };
    _app = std::make_unique<engine::Application>(
        _platform.Services(), std::map<int, engine::SceneBuilder>{{GameScene::SceneNumber, std::move(builder)}});
    _host.Attach(*_app);
    // The builder dereferences _app, so the load is asked for only after _app is set.
    _app->LoadScene(GameScene::SceneNumber);
    _app->ApplyPending();
    _lastPrestige = Scene().Info().Prestige().Value();
}

GameScene& SceneSimulation::Scene() const {
    if (_scene == nullptr) throw std::logic_error("The simulation has no game scene loaded");
    return *_scene;
}

void SceneSimulation::Frame() {
    const auto step = static_cast<float>(_options.FrameSeconds);
    _platform.Clock().Advance(_options.FrameSeconds);
    if (_options.ThroughScreens) {
        _host.BeginFrame();
        _host.Route();
    }
    _app->Frame(step);
    ++_frames;
}

void SceneSimulation::Run(double seconds) {
    const double end = Seconds() + seconds;
    // Half a frame of slack absorbs rounding: with frames of 0.1 and 1 second to play, a clock at
    // 0.9999 after ten frames does not start an eleventh.
    while (Seconds() + _options.FrameSeconds * 0.5 < end) {
        Frame();
        // Fetched again each time, since the frame may have reloaded the scene.
        const double prestige = Scene().Info().Prestige().Value();
        if (prestige != _lastPrestige) {
            ++_prestiges;
            _lastPrestige = prestige;
        }
    }
}

void SceneSimulation::Restart() {
    _app->Quit();
    _scene = nullptr;
    _app.reset();
    StartApplication();
}

SimulationSample SceneSimulation::Sample() const { return SampleOf(Scene().Scope(), Seconds()); }

}  // namespace Game::Simulation
