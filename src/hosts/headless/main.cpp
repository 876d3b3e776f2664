// The game without a window: the real game scene on the real clock at 60 frames a second.
//
//   chainworks --headless [--autoplay] [--data-dir DIR] [--autosave SECONDS] [--play-seconds S]
//
// Ctrl-C (or SIGTERM) ends the frame loop; the application then quits, which saves the game.

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <thread>

#include "analytics/analytics_serivce.h"
#include "analytics/json_lines_analytics_sdk.h"
#include "app/game_scene.h"
#include "app/status_line.h"
#include "engine/application.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/standard_random.h"
#include "platform/stderr_log.h"
#include "platform/system_clock.h"
#include "production/catalogue_error.h"

namespace {

// Written by the signal handler and read by the frame loop. The handler does nothing else, because
// saving or printing is not allowed inside a signal handler.
std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) { stopRequested.store(true); }

struct HeadlessOptions {
    bool headless = false;
    bool autoplay = false;
    std::optional<std::string> dataDir;
    double autosave = 60.0;
    double playSeconds = 0.0;
};

// Plays until a signal, the application's own quit request or the time limit. Returns 0 after such
// an end and 1 when loading throws a CatalogueError.
int RunHeadless(const HeadlessOptions& options) {
    using namespace Game;
    using Clock = std::chrono::steady_clock;

    // The order of these locals matters: `services` holds their addresses, and `app`, declared
    // after them, is destroyed before them.
    Platform::SystemClock clock;
    Platform::StandardRandom random;
    Platform::DiskFiles files(Platform::DefaultDataPath(options.dataDir));
    Platform::StderrLog log;
    Platform::JsonPreferences preferences(files, log);
    Platform::DirectoryAssets assets(Platform::DefaultContentPath());
    Platform::HostDevice device;
    Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};

    // The game's analytics events go to "analytics.jsonl" in the data folder.
    Analytics::JsonLinesAnalyticsSdk analytics(files, clock);
    Analytics::ScopedAnalyticsSdk analyticsSdk(analytics);

    GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = options.autosave;
    settings.Autoplay = options.autoplay;
    engine::Application app(services, {{GameScene::SceneNumber, GameScene::Builder(settings)}});
    try {
        // Loaded before the loop, so a content error ends the start here and the first status line
        // has a scene to dereference.
        app.LoadScene(GameScene::SceneNumber);
        app.ApplyPending();
    } catch (const CatalogueError& error) {
        std::cerr << "chainworks: the game's content cannot be used: " << error.what() << "\n";
        return 1;
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in " << files.DataPath()
              << (options.autoplay ? ", autoplayer on" : "") << ". Ctrl-C quits.\n"
              << StatusLine(*GameScene::Find(app), 0.0) << std::endl;

    // Integer division gives 16666 microseconds, a hair faster than 60 frames a second.
    constexpr auto frameTime = std::chrono::microseconds(1000000 / 60);
    double played = 0.0;
    double nextStatus = 60.0;
    auto previous = Clock::now();
    // The first frame waits one interval, so its elapsed time is about a sixtieth of a second
    // instead of nearly zero.
    auto nextFrame = previous + frameTime;
    while (!stopRequested.load() && !app.QuitRequested()) {
        std::this_thread::sleep_until(nextFrame);
        const auto now = Clock::now();
        // A host that was stopped (a suspended terminal) resumes with one ordinary frame, not
        // with one frame as long as the pause.
        const float deltaTime = std::min(std::chrono::duration<float>(now - previous).count(), 0.25f);
        // Takes the real time, not the capped one, so the rest of a long pause is dropped: ten
        // seconds asleep add only 0.25 to `played`.
        previous = now;
        // Counting from the planned time keeps small delays from adding up: planned for 100 ms and
        // woken at 101, the next frame is due at about 116.7. Woken at 200, it is due at once,
        // without a burst of missed frames.
        nextFrame = std::max(nextFrame + frameTime, now);
        app.Frame(deltaTime);
        played += deltaTime;
        // Counts seconds of play, not wall time. A frame adds at most 0.25, so it cannot pass two
        // marks at once.
        if (played >= nextStatus) {
            nextStatus += 60.0;
            if (GameScene* scene = GameScene::Find(app)) std::cout << StatusLine(*scene, played) << std::endl;
        }
        if (options.playSeconds > 0.0 && played >= options.playSeconds) break;
    }
    app.Quit();
    std::cout << "Saved. " << StatusLine(*GameScene::Find(app), played) << std::endl;
    return 0;
}

}  // namespace

// Exit codes: the parser's own for a command line it stops at, 2 without --headless, otherwise the
// result of RunHeadless. Options not given keep the defaults of HeadlessOptions.
int main(int argc, char** argv) {
    CLI::App cli{"Chainworks, an idle factory game"};
    HeadlessOptions options;
    cli.add_flag("--headless", options.headless, "Run without a window (the only host of this build)");
    cli.add_flag("--autoplay", options.autoplay, "Let the autoplayer play");
    cli.add_option("--data-dir", options.dataDir, "Folder of the save and the settings");
    cli.add_option("--autosave", options.autosave, "Seconds of play between periodic saves; 0 turns them off")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--play-seconds", options.playSeconds, "Quit (and save) after this many seconds of play")
        ->check(CLI::NonNegativeNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError; exit prints the fitting text and
        // returns 0 for it.
        return cli.exit(e);
    }
    if (!options.headless) {
        std::cerr << "chainworks: this build has no window yet; start it with --headless\n";
        return 2;
    }
    return RunHeadless(options);
}
