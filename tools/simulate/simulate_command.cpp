/*
 * Adds the `simulate` subcommand, which lets an autoplayer play the game on a simulated clock and
 * prints a summary of the run. Parsed options go to RunSimulate, which opens the CSV, prepares a
 * temporary save folder and builds one of two simulation types. Play then advances that simulation
 * a minute at a time, and each sample feeds the CSV, the statistics and the progress display. Play
 * is a template, and small overloads hide where the two simulation types keep their game info,
 * step count and player. The summary goes to stdout, while progress and errors go to stderr, so
 * the two can be redirected separately.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "simulation/auto_player.h"
#include "simulation/screen_auto_player.h"
#include "app/number_option.h"
#include "simulation/model_simulation.h"
#include "simulation/scene_players.h"
#include "simulation/scene_simulation.h"
#include "simulation/simulation_csv.h"
#include "command_registry.h"
#include "simulate/simulation_progress.h"
#include "platform/data_path.h"

namespace {

// The defaults hold for options left off the command line. Since --hours is required there, its 24
// applies only to a struct filled in by code.
struct SimulateOptions {
    double hours = 24.0;
    std::uint64_t seed = 1;
    std::string csv;
    double frameSeconds = 1.0 / 60.0;
    bool throughUi = false;
    bool inScene = false;
    bool everyFrame = false;
    bool verbose = false;
};

std::string Hours(double seconds) { return fmt::format("{:.2f}h", seconds / 3600.0); }

// The sensible ranges: a frame from a millisecond (finer changes nothing but the run time) to
// a second (coarser skips whole production cycles); a run of up to a year.
constexpr double MinFrameSeconds = 0.001;
constexpr double MaxFrameSeconds = 1.0;
constexpr double MaxHours = 24.0 * 365.0;

// The bounds are captured by value because CLI11 keeps the validator and calls it during parsing,
// long after this function has returned. CLI11 takes an empty returned string as acceptance and
// any other as the error message.
CLI::Validator Between(double minimum, double maximum) {
    return CLI::Validator(
        [=](std::string& text) { return Game::CheckNumberOption(text, minimum, maximum); }, "NUMBER");
}

// The CSV file written so far is still all there (a full disk, a device that refuses writes).
bool Written(std::ofstream& csv) { return static_cast<bool>(csv.flush()); }

// Overload resolution picks the right accessor when Play is instantiated, so a further simulation
// type needs its own InfoOf, StepsOf, CountsOf and ScreenPlayerOf.
Game::GameInfo& InfoOf(const Game::Simulation::SceneSimulation& simulation) { return simulation.Scene().Info(); }
Game::GameInfo& InfoOf(const Game::Simulation::ModelSimulation& simulation) { return simulation.Session().Info(); }
std::uint64_t StepsOf(const Game::Simulation::SceneSimulation& simulation) { return simulation.Frames(); }
std::uint64_t StepsOf(const Game::Simulation::ModelSimulation& simulation) { return simulation.Steps(); }
// A scene is driven either by the model-call player or by the screen player. The second lookup is
// dereferenced unchecked, so one of the two must be present.
const Game::Simulation::AutoPlayerCounts& CountsOf(const Game::Simulation::SceneSimulation& simulation) {
    const Game::GameScene& scene = simulation.Scene();
    const Game::Simulation::AutoPlayer* player = Game::Simulation::ModelPlayerOf(scene);
    return player != nullptr ? player->Counts() : Game::Simulation::ScreenPlayerOf(scene)->Counts();
}
const Game::Simulation::AutoPlayerCounts& CountsOf(const Game::Simulation::ModelSimulation& simulation) {
    return simulation.Session().Player()->Counts();
}
const Game::Simulation::ScreenAutoPlayer* ScreenPlayerOf(const Game::Simulation::SceneSimulation& simulation) {
    return Game::Simulation::ScreenPlayerOf(simulation.Scene());
}
// Without a scene there are no buttons to press; the null makes Play leave out the report on
// refused presses.
const Game::Simulation::ScreenAutoPlayer* ScreenPlayerOf(const Game::Simulation::ModelSimulation&) { return nullptr; }

// Plays the run minute by minute, writes the CSV rows and prints the summary.
template <typename TSimulation>
int Play(TSimulation& simulation, const SimulateOptions& options, std::optional<std::ofstream>& csv) {
    int exitCode = 0;

    const double total = options.hours * 3600.0;
    // Indexed directly by the number of open factories, hence one element more than there are
    // factories; element 0 stays unused. -1 marks a count that was never reached and is printed as
    // "-".
    std::vector<double> firstOpened(InfoOf(simulation).Factories().Count() + 1, -1.0);
    std::vector<double> prestigeAt;
    int prestiges = 0;
    double longestWait = 0.0;
    double lastProgress = 0.0;
    int bestOpen = 0;
    int lastOpen = 0;
    // Sampled before any time passes, so the CSV begins with the starting state. Factories already
    // open then are still recorded at the first minute's sample, as bestOpen starts at 0.
    Game::Simulation::SimulationSample last = simulation.Sample();
    // CPU time gives the speed in the summary, while the steady wall clock drives the progress
    // display.
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    // A terminal that cannot clear a line gets the lines instead of a bar.
    const char* term = std::getenv("TERM");
    // It is stderr that is tested, because the bar is drawn there: redirecting stdout alone keeps
    // the bar.
    const bool terminal = ::isatty(STDERR_FILENO) == 1 && !(term != nullptr && std::string(term) == "dumb");
    Tools::Simulate::SimulationProgress progress(
        std::cerr, Tools::Simulate::SimulationProgress::Choose(terminal, options.verbose), total,
        [wallStart] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(); });
    if (csv) *csv << Game::Simulation::SimulationCsvRow(last) << '\n';
    // Count whole minutes rather than comparing the clock with the end: frames never add up
    // to a minute exactly, and a remainder under half a frame would otherwise never be
    // played, leaving the loop writing the same last row for ever.
    const long minutes = static_cast<long>(std::ceil(total / 60.0 - 1e-9));
    // The last minute may be a short one: 0.03 hours are 108 s, so minutes is 2 and the targets
    // are 60 and 108. The 1e-9 taken off before rounding up keeps floating-point noise from adding
    // a minute.
    for (long minute = 1; minute <= minutes; ++minute) {
        const double target = std::min(60.0 * static_cast<double>(minute), total);
        // Asks for the distance from the simulation's own clock, not a flat 60 s, so that
        // overshoot does not build up. With the clock at 60.01 the second minute asks for 59.99.
        simulation.Run(std::max(0.0, target - simulation.Seconds()));
        last = simulation.Sample();
        if (csv) *csv << Game::Simulation::SimulationCsvRow(last) << '\n';
        if (last.OpenFactories > bestOpen) {
            // Several factories may open within one minute: going from 3 to 5 gives both 4 and 5
            // this sample's time. bestOpen never falls, so reopening after a reset leaves the
            // first times alone.
            for (int n = bestOpen + 1; n <= last.OpenFactories && n < static_cast<int>(firstOpened.size()); ++n)
                firstOpened[n] = last.Seconds;
            bestOpen = last.OpenFactories;
        }
        // Resets are noticed once a minute, so two in the same minute raise the count by two but
        // add a single time to the list.
        if (simulation.Prestiges() != prestiges) {
            prestiges = simulation.Prestiges();
            prestigeAt.push_back(last.Seconds);
            lastProgress = last.Seconds;
        }
        // Compared with the previous minute, not with the best so far, so that factories reopened
        // after a reset count as progress too.
        if (last.OpenFactories > lastOpen) lastProgress = last.Seconds;
        lastOpen = last.OpenFactories;
        // Updated every minute, so a stall that lasts until the end of the run is counted as well.
        longestWait = std::max(longestWait, last.Seconds - lastProgress);
        progress.Update(last.Seconds, last.OpenFactories);
    }
    // Read before the final flush and the summary, so that it covers the simulated minutes and
    // their rows only.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    progress.Finish();
    // A stream keeps its error state, so this one check also catches a row that failed earlier in
    // the run. The summary is still printed, and only the exit code tells of the failure.
    if (csv && !Written(*csv)) {
        std::cerr << "simulate: could not write all of " << options.csv << "\n";
        exitCode = 1;
    }

    const Game::Simulation::AutoPlayerCounts& counts = CountsOf(simulation);
    std::cout << fmt::format("Simulated {} of play, seed {}, {} frames of {:.4f} s, {}\n", Hours(total), options.seed,
                             StepsOf(simulation), options.frameSeconds,
                             options.throughUi ? "playing through the screens" : "playing through model calls");
    // A very short run can measure as zero CPU time; the speed is then given as 0 instead of
    // dividing by it. A day (86400 s) in 4 s of CPU time prints 21600.
    std::cout << fmt::format("CPU time {:.2f} s: {:.0f} simulated seconds per CPU second\n", cpuSeconds,
                             cpuSeconds > 0.0 ? total / cpuSeconds : 0.0);
    std::cout << fmt::format("End: coins {}, knowledge points {}, gems {}, open factories {}, researched {}, "
                             "research level {}, prestige {:.3f}, earned prestige {:.3f}\n",
                             last.Coins.ToString(), last.KnowledgePoints.ToString(), last.Gems, last.OpenFactories,
                             last.ResearchedResources, last.ResearchLevel, last.Prestige, last.EarnedPrestige);
    std::cout << "Factories first open (count: hours):";
    for (std::size_t n = 1; n < firstOpened.size(); ++n)
        std::cout << ' ' << n << ':' << (firstOpened[n] < 0.0 ? std::string("-") : Hours(firstOpened[n]));
    std::cout << '\n';
    std::cout << fmt::format("Prestige resets: {}", prestiges);
    for (double at : prestigeAt) std::cout << ' ' << Hours(at);
    std::cout << '\n';
    std::cout << fmt::format("Longest time without a new factory or a reset: {}\n", Hours(longestWait));
    // Kept in the save, so it counts the claims of every run, not only of the last scene.
    std::cout << fmt::format("Daily-bonus days claimed in all: {}\n",
                             InfoOf(simulation).DailyBonus().TotalDaysReceived());
    std::cout << fmt::format("Last scene's autoplayer: {} factories built, {} factory levels, {} research levels, "
                             "{} knowledge levels, {} bonus levels, {} merchants, {} auto-building levels, "
                             "{} sales, {} daily bonus claims\n",
                             counts.FactoriesBuilt, counts.FactoryLevels, counts.ResearchLevels,
                             counts.KnowledgeLevels, counts.BonusLevels, counts.Merchants,
                             counts.AutoBuildingLevels, counts.Sales, counts.DailyBonusClaims);
    if (const Game::Simulation::ScreenAutoPlayer* player = ScreenPlayerOf(simulation)) {
        std::cout << fmt::format("Presses refused (a button missing, hidden, disabled, covered or off screen): {}\n",
                                 player->Faults().size());
        // Prints the first five at most; the line above gives the full number.
        for (std::size_t i = 0; i < std::min<std::size_t>(player->Faults().size(), 5); ++i)
            std::cout << "  " << player->Faults()[i] << '\n';
    }
    return exitCode;
}

// Returns 2 for an unusable duration, 1 when the CSV cannot be written and 0 otherwise.
int RunSimulate(const SimulateOptions& options) {
    // Written as a negated comparison so that NaN is refused too. An infinite duration would have
    // no minute count to convert to a long.
    if (!(options.hours > 0.0) || !std::isfinite(options.hours)) {
        std::cerr << "simulate: --hours must be a positive number\n";
        return 2;
    }
    std::optional<std::ofstream> csv;
    // The file is opened, and its header flushed, before the simulation starts, so that a bad path
    // or a full disk shows at once and not after a long run. An existing file is overwritten.
    if (!options.csv.empty()) {
        csv.emplace(options.csv);
        if (!*csv) {
            std::cerr << "simulate: cannot write " << options.csv << "\n";
            return 1;
        }
        *csv << Game::Simulation::SimulationCsvHeader() << '\n';
        if (!Written(*csv)) {
            std::cerr << "simulate: cannot write " << options.csv << "\n";
            return 1;
        }
    }

    // The run keeps its save in a folder of its own, never in the player's data folder.
    const std::filesystem::path dataPath = std::filesystem::temp_directory_path() /
                                           fmt::format("chainworks-simulate-{}-{}", ::getpid(), options.seed);
    // Process ids are reused, so a folder of the same name may be left from an earlier run, and
    // its save would make this one start from the wrong state.
    std::filesystem::remove_all(dataPath);
    int exitCode = 0;
    {
        // The enclosing block destroys the simulation before its data folder is removed below.
        Game::Simulation::SimulationOptions simulationOptions;
        simulationOptions.Seed = options.seed;
        simulationOptions.FrameSeconds = options.frameSeconds;
        simulationOptions.ThroughScreens = options.throughUi;
        // The option is the inverse of the flag: large steps are the default, and --every-frame
        // turns them off.
        simulationOptions.LargeSteps = !options.everyFrame;
        simulationOptions.DataPath = dataPath.string();
        simulationOptions.ContentPath = Game::Platform::DefaultContentPath();
        // Through the screens the run needs the game scene and a host; through model calls it
        // plays the game without a scene.
        if (options.throughUi || options.inScene) {
            // --in-scene changes nothing when --through-ui is given as well, since both lead here
            // and ThroughScreens follows --through-ui alone.
            Game::Simulation::SceneSimulation simulation(simulationOptions);
            exitCode = Play(simulation, options, csv);
        } else {
            Game::Simulation::ModelSimulation simulation(simulationOptions);
            exitCode = Play(simulation, options, csv);
        }
    }
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // change the result of a finished run.
    std::filesystem::remove_all(dataPath, ignored);
    return exitCode;
}

const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    // Shared ownership keeps the options alive after this lambda returns: CLI11 writes into the
    // fields while parsing, and the callback reads them afterwards.
    auto options = std::make_shared<SimulateOptions>();
    CLI::App* command = app.add_subcommand(
        "simulate", "Plays the game with the autoplayer on a simulated clock and reports how the run progresses");
    command->add_option("--hours", options->hours, "Hours of play to simulate (more than 0, up to a year)")
        ->required()
        ->check(Between(0.0, MaxHours));
    command->add_option("--seed", options->seed, "Seed of the run's random numbers (same seed, same run)")
        ->check(CLI::Validator([](std::string& text) { return Game::CheckCountOption(text); }, "SEED"));
    command->add_option("--csv", options->csv, "Write one row per simulated minute to this file");
    command->add_option("--frame", options->frameSeconds, "Simulated seconds per frame, 0.001 to 1 (default 1/60)")
        ->check(Between(MinFrameSeconds, MaxFrameSeconds));
    command->add_flag("--in-scene", options->inScene,
                      "Play the model-call autoplayer in the game scene (engine, run-long services) instead of the "
                      "game without a scene, to compare the two");
    command->add_flag("--every-frame", options->everyFrame,
                      "Play the game without a scene frame by frame instead of moving it past the frames in which "
                      "only time is counted in one step (the same game, slower; to compare the two)");
    command->add_flag("--through-ui", options->throughUi,
                      "Play only through the screens (buttons pressed by name, taps on the map) instead of model calls");
    command->add_flag("--verbose", options->verbose,
                      "Without a terminal, write a progress line to stderr every simulated hour (a terminal always "
                      "shows a progress bar)");
    // CLI11 runs this only when the subcommand was given, so exitCode is otherwise left as it was.
    // It is held by reference and must outlive the parsing.
    command->callback([options, &exitCode] { exitCode = RunSimulate(*options); });
});

}  // namespace
