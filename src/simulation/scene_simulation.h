#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_initializer.h"
#include "app/game_scene.h"
#include "simulation/memory_saved_game.h"
#include "simulation/simulation_platform.h"
#include "engine/application.h"
#include "scenes/scene_host.h"

namespace Game::Simulation {

// The game scene on a simulated clock: every frame moves the clock by the frame time and runs
// one frame of the real scene, as fast as the machine allows. The same seed gives the same run.
//
// Two things keep the frames cheap. The game scene is looked up once per scene load (the
// look-up walks every live component) and kept. The periodic saves go to memory instead of a
// synced file write every simulated minute; the quit save and the prestige reset still write
// the file, and every load (a restart, the reload after a reset) reads it, as in the game.
class SceneSimulation {
public:
    explicit SceneSimulation(SimulationOptions options);
    SceneSimulation(const SceneSimulation&) = delete;
    SceneSimulation& operator=(const SceneSimulation&) = delete;
    ~SceneSimulation();

    // Runs frames until `seconds` more of play have passed.
    void Run(double seconds);
    // Quits the application (its quit hook saves), destroys every object and starts a new
    // application that loads the game scene from the file, as a player closing and
    // reopening the game would.
    void Restart();

    SimulationSample Sample() const;
    double Seconds() const { return _platform.Clock().ElapsedSeconds(); }
    std::uint64_t Frames() const { return _frames; }
    // Prestige resets seen so far.
    int Prestiges() const { return _prestiges; }

    engine::Application& App() const { return *_app; }
    // The loaded game scene; throws std::logic_error while none is (a load that failed).
    GameScene& Scene() const;
    // The periodic saves of the run, kept in memory.
    const MemorySavedGame& PeriodicSaves() const { return _periodicSaves; }
    SimulatedClock& Clock() { return _platform.Clock(); }
    Platform::Services& Services() { return _platform.Services(); }
    Scenes::SceneHost& Host() { return _host; }

private:
    void StartApplication();
    void Frame();

    SimulationOptions _options;
    SimulationPlatform _platform;
    Scenes::SceneHost _host;
    MemorySavedGame _periodicSaves;
    std::unique_ptr<engine::Application> _app;
    // Renewed by every load of the game scene, whoever asks for it.
    GameScene* _scene = nullptr;
    std::uint64_t _frames = 0;
    int _prestiges = 0;
    double _lastPrestige = 1.0;
};

}  // namespace Game::Simulation
