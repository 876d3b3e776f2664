#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_initializer.h"
#include "app/game_scene.h"
#include "app/memory_saved_game.h"
#include "app/simulated_clock.h"
#include "engine/application.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/log.h"
#include "platform/standard_random.h"
#include "scenes/scene_host.h"

namespace Game {

// One row of a simulated run's report.
struct SimulationSample {
    double Seconds = 0.0;
    ScientificNotation Coins;
    ScientificNotation KnowledgePoints;
    int Gems = 0;
    int OpenFactories = 0;
    int ResearchedResources = 0;
    int ResearchLevel = 0;
    double Prestige = 1.0;
    double EarnedPrestige = 0.0;
};

struct SimulationOptions {
    std::uint64_t Seed = 1;
    // Simulated seconds per frame: the game's 60 frames a second unless a coarser step is asked for.
    double FrameSeconds = 1.0 / 60.0;
    // Where the run keeps its save and preferences (never the player's own folder).
    std::string DataPath;
    std::string ContentPath;
    GameSceneSettings Scene{GameInitializer::DefaultAutoSaveIntervalSeconds, true};
    // Play through the screens: the scene gets its screens on a 1080 x 1920 host and the
    // autoplayer presses their buttons instead of calling the model.
    bool ThroughScreens = false;
    // The wall-clock moment the run starts at.
    DateTime Start = DateTime(std::chrono::seconds(1767600000));  // 2026-01-05 08:00 UTC
};

// The game scene on a simulated clock: every frame moves the clock by the frame time and runs
// one frame of the real scene, as fast as the machine allows. The same seed gives the same run.
//
// Two things keep the frames cheap. The game scene is looked up once per scene load (the
// look-up walks every live component) and kept. The periodic saves go to memory instead of a
// synced file write every simulated minute; the quit save and the prestige reset still write
// the file, and every load (a restart, the reload after a reset) reads it, as in the game.
class Simulation {
public:
    explicit Simulation(SimulationOptions options);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    // Runs frames until `seconds` more of play have passed.
    void Run(double seconds);
    // Quits the application (its quit hook saves), destroys every object and starts a new
    // application that loads the game scene from the file, as a player closing and
    // reopening the game would.
    void Restart();

    SimulationSample Sample() const;
    double Seconds() const { return _clock.ElapsedSeconds(); }
    std::uint64_t Frames() const { return _frames; }
    // Prestige resets seen so far.
    int Prestiges() const { return _prestiges; }

    engine::Application& App() const { return *_app; }
    // The loaded game scene; throws std::logic_error while none is (a load that failed).
    GameScene& Scene() const;
    // The periodic saves of the run, kept in memory.
    const MemorySavedGame& PeriodicSaves() const { return _periodicSaves; }
    SimulatedClock& Clock() { return _clock; }
    Platform::Services& Services() { return _services; }
    Scenes::SceneHost& Host() { return _host; }

private:
    class QuietLog final : public Platform::ILog {
    public:
        void Write(std::string_view line) override { Last = std::string(line); }
        std::string Last;
    };

    void StartApplication();
    void Frame();

    SimulationOptions _options;
    SimulatedClock _clock;
    Platform::StandardRandom _random;
    Platform::DiskFiles _files;
    QuietLog _log;
    std::unique_ptr<Platform::JsonPreferences> _preferences;
    Platform::DirectoryAssets _assets;
    Platform::HostDevice _device;
    Platform::Services _services;
    Scenes::SceneHost _host;
    MemorySavedGame _periodicSaves;
    std::unique_ptr<engine::Application> _app;
    // Renewed by every load of the game scene, whoever asks for it.
    GameScene* _scene = nullptr;
    std::uint64_t _frames = 0;
    int _prestiges = 0;
    double _lastPrestige = 1.0;
};

}  // namespace Game
