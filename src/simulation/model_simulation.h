#pragma once

#include <cstdint>
#include <memory>

#include "simulation/game_session.h"
#include "simulation/memory_saved_game.h"
#include "simulation/simulation_platform.h"

namespace Game::Simulation {

// The balance simulator's run: the model-call autoplayer on the game without a scene
// (GameSession), on a simulated clock, as fast as the machine allows. Each step moves the
// clock and the session by the frame time the game's scene would see, so a run plays the
// same game, step for step, as the game scene without screens; the engine's frame loop,
// scene objects and run-long services are not built at all. The same seed gives the same run.
//
// The periodic saves go to memory; the quit save and the prestige reset write the file, and
// every new session (a restart, the rebuild after a reset) reads it, as in the game.
class ModelSimulation {
public:
    explicit ModelSimulation(SimulationOptions options);
    ModelSimulation(const ModelSimulation&) = delete;
    ModelSimulation& operator=(const ModelSimulation&) = delete;
    ~ModelSimulation();

    // Plays until `seconds` more of play have passed.
    void Run(double seconds);
    // Quits (the quit save writes the file) and starts a new session from it.
    void Restart();

    SimulationSample Sample() const;
    double Seconds() const { return _platform.Clock().ElapsedSeconds(); }
    // Frames played, whether one by one or in large steps.
    std::uint64_t Steps() const { return _steps; }
    // The large steps that played frames in which only time was counted.
    std::uint64_t LargeSteps() const { return _largeSteps; }
    int Prestiges() const { return _prestiges; }

    GameSession& Session() const { return *_session; }
    const MemorySavedGame& PeriodicSaves() const { return _periodicSaves; }

private:
    void StartSession();
    void Step();
    // How many of the next frames only count time and end before `end`: none of them may end
    // a cycle, a wait or the run, so they can be played in one step.
    std::int64_t QuietFrames(double end) const;

    SimulationOptions _options;
    SimulationPlatform _platform;
    MemorySavedGame _periodicSaves;
    std::unique_ptr<GameSession> _session;
    std::uint64_t _steps = 0;
    std::uint64_t _largeSteps = 0;
    int _prestiges = 0;
    double _lastPrestige = 1.0;
};

}  // namespace Game::Simulation
