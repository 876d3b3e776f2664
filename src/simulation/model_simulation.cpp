#include "simulation/model_simulation.h"

#include <algorithm>

#include "app/game_info.h"

namespace Game::Simulation {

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

std::int64_t ModelSimulation::QuietFrames(double end) const {
    const double frame = _options.FrameSeconds;
    const QuietSpan span = _session->Quiet(static_cast<float>(frame));
    std::int64_t frames = span.Advances;
    if (frames <= 0) return 0;
    // Whole frames before the run ends, one short to keep clear of the loop's own rounding.
    const double beforeEnd = (end - Seconds() - frame * 0.5) / frame;
    frames = std::min<std::int64_t>(frames, beforeEnd >= 2.0 ? static_cast<std::int64_t>(std::min(beforeEnd, 1e12)) - 1 : 0);
    if (span.Until != DateTime::max()) {
        // The clock's ticks follow the exact sum of the frames to within a tick: one frame
        // short of it, the clock still reads no later than the moment.
        const double ticks = static_cast<double>((span.Until - _platform.Clock().Now()).count());
        const double perFrame = frame * TimeSpan::period::den / TimeSpan::period::num;
        const double clockFrames = (ticks - 1.0) / perFrame;
        frames = std::min<std::int64_t>(frames, clockFrames >= 2.0 ? static_cast<std::int64_t>(std::min(clockFrames, 1e12)) - 1 : 0);
    }
    return frames;
}

void ModelSimulation::Run(double seconds) {
    const double end = Seconds() + seconds;
    while (Seconds() + _options.FrameSeconds * 0.5 < end) {
        if (_options.LargeSteps) {
            if (const std::int64_t quiet = QuietFrames(end); quiet > 0) {
                // The clock moves frame by frame, as it would have, then the game past them all.
                for (std::int64_t i = 0; i < quiet; ++i) _platform.Clock().Advance(_options.FrameSeconds);
                _session->AdvanceQuietly(static_cast<float>(_options.FrameSeconds), quiet);
                _steps += quiet;
                ++_largeSteps;
                continue;
            }
        }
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

}  // namespace Game::Simulation
