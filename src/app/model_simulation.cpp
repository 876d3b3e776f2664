/*
 * Plays the game model on a simulated clock, with one GameSession alive at a time. Run repeats
 * Step, which moves the clock before the session and builds a new session when the old one asks
 * for a reload. After each step Run compares the prestige with the last value seen, and a
 * difference counts as one reset.
 */
#include "app/model_simulation.h"

#include "app/game_info.h"

namespace Game {

ModelSimulation::ModelSimulation(SimulationOptions options)
    : _options(std::move(options)), _platform(_options) {
    StartSession();
    _lastPrestige = _session->Info().Prestige().Value();
}

ModelSimulation::~ModelSimulation() = default;

void ModelSimulation::StartSession() {
    GameSession::Settings settings;
    settings.AutoSaveIntervalSeconds = _options.Scene.AutoSaveIntervalSeconds;
    settings.PeriodicSaveStore = &_periodicSaves;
    settings.Autoplay = _options.Scene.Autoplay;
    // Destroys the old session first; assignment alone would construct the new one while the old
    // still lived.
    _session.reset();
    _session = std::make_unique<GameSession>(_platform.Services(), settings);
}

void ModelSimulation::Step() {
    _platform.Clock().Advance(_options.FrameSeconds);
    _session->Advance(static_cast<float>(_options.FrameSeconds));
    ++_steps;
    // The prestige reset wrote a new run: the game is built again from the file, as the
    // scene reload does at the end of its frame.
    if (_session->ReloadRequested()) StartSession();
}

void ModelSimulation::Run(double seconds) {
    const double end = Seconds() + seconds;
    // Half a frame of slack absorbs rounding: with 0.5 s frames, 2 s takes four steps.
    while (Seconds() + _options.FrameSeconds * 0.5 < end) {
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

SimulationSample ModelSimulation::Sample() const { return SampleOf(_session->Scope(), Seconds()); }

}  // namespace Game
