#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_initializer.h"
#include "app/game_scene.h"
#include "simulation/simulated_clock.h"
#include "core/scientific_notation.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/standard_random.h"

namespace Game {
class GameScope;
}  // namespace Game

namespace Game::Simulation {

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

// What a run's report reads of the game, `seconds` into the run.
SimulationSample SampleOf(const GameScope& scope, double seconds);

struct SimulationOptions {
    std::uint64_t Seed = 1;
    // Simulated seconds per frame: the game's 60 frames a second unless a coarser step is asked for.
    double FrameSeconds = 1.0 / 60.0;
    // Where the run keeps its save and preferences (never the player's own folder).
    std::string DataPath;
    std::string ContentPath;
    GameSceneSettings Scene = [] {
        GameSceneSettings settings;
        settings.AutoSaveIntervalSeconds = GameInitializer::DefaultAutoSaveIntervalSeconds;
        settings.Autoplay = true;
        return settings;
    }();
    // Play through the screens: the scene gets its screens on a 1080 x 1920 host and the
    // autoplayer presses their buttons instead of calling the model.
    bool ThroughScreens = false;
    // The game without a scene is moved past the frames in which only time is counted in one
    // step each (the same game, frame for frame); false plays every frame one by one.
    bool LargeSteps = true;
    // The wall-clock moment the run starts at.
    DateTime Start = DateTime(std::chrono::seconds(1767600000));  // 2026-01-05 08:00 UTC
};

// The platform a simulated run plays on, whichever way it drives the game: the clock the run
// moves, the seeded draws (the game's, and apart from them the stand-in ad network's, so a
// failed sponsored-break load never moves a factory cycle), the run's own data folder, the
// game's content and a log that keeps only its last line.
class SimulationPlatform {
public:
    explicit SimulationPlatform(const SimulationOptions& options);
    SimulationPlatform(const SimulationPlatform&) = delete;
    SimulationPlatform& operator=(const SimulationPlatform&) = delete;

    SimulatedClock& Clock() { return _clock; }
    const SimulatedClock& Clock() const { return _clock; }
    Platform::Services& Services() { return _services; }
    // The last line the game logged.
    const std::string& LastLogLine() const { return _log.Last; }

private:
    class QuietLog final : public Platform::ILog {
    public:
        void Write(std::string_view line) override { Last = std::string(line); }
        std::string Last;
    };

    SimulatedClock _clock;
    Platform::StandardRandom _random;
    Platform::StandardRandom _standInRandom;
    Platform::DiskFiles _files;
    QuietLog _log;
    std::unique_ptr<Platform::JsonPreferences> _preferences;
    Platform::DirectoryAssets _assets;
    Platform::HostDevice _device;
    Platform::Services _services;
};

}  // namespace Game::Simulation
