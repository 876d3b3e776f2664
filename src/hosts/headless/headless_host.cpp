// The game without a window, for servers, CI, the autoplayer and the balance runs.
//
//   chainworks --headless [--autoplay[=ui]] [--data-dir DIR] [--autosave SECONDS] [--play-seconds S]
//                         [--quit-after-frames N]
//
// The whole game runs, splash and screens included, on a 1080 x 1920 screen that nobody sees.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <optional>
#include <thread>

#include "hosts/headless/headless_host.h"

#include "analytics/analytics_service.h"
#include "analytics/json_lines_analytics_sdk.h"
#include "app/game_scene.h"
#include "app/save_report.h"
#include "app/start_checks.h"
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
#include "scenes/scene_content_error.h"
#include "scenes/frame_step.h"
#include "scenes/scene_host.h"
#include "scenes/splash_scene.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) { stopRequested.store(true); }

}  // namespace

namespace Game {

int RunHeadless(const HeadlessOptions& options) {
    using Clock = std::chrono::steady_clock;

    Platform::SystemClock clock;
    Platform::StandardRandom random;
    Platform::DiskFiles files(Platform::DefaultDataPath(options.dataDir));
    // Held until the game ends: a second game on this folder would overwrite this one's saves.
    std::optional<Platform::DataFolderLock> folderLock;
    if (const auto problem = CheckBeforePlay(files.DataPath(), folderLock)) {
        std::cerr << "chainworks: " << *problem << "\n";
        return 1;
    }
    Platform::StderrLog log;
    Platform::JsonPreferences preferences(files, log);
    Platform::DirectoryAssets assets(Platform::DefaultContentPath());
    Platform::HostDevice device;
    Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};
    // No browser here: a store page the game asks for is only recorded.
    Platform::RecordingUrlOpener urlOpener;
    services.urlOpener = &urlOpener;

    // The game's analytics events go to "analytics.jsonl" in the data folder.
    Analytics::JsonLinesAnalyticsSdk analytics(files, clock);
    Analytics::ScopedAnalyticsSdk analyticsSdk(analytics);

    Scenes::SceneHost host;
    GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = options.autosave;
    settings.Autoplay = options.autoplay;
    settings.AutoplayThroughScreens = options.autoplayThroughScreens;
    settings.Host = &host;
    engine::Application app(services, Scenes::GameScenes(settings));
    host.Attach(app);
    Scenes::FrameStep frameStep(app, host);
    // Content that cannot be used stops the start in one line, before anything is saved: the
    // splash's content here, the game scene's when the splash hands over (in the frame loop).
    auto contentError = [](const std::exception& error) {
        std::cerr << "chainworks: the game's content cannot be used: " << error.what() << "\n";
        return 1;
    };
    try {
        app.LoadScene(Scenes::SplashSceneNumber);
        app.ApplyPending();
    } catch (const CatalogueError& error) {
        return contentError(error);
    } catch (const Scenes::SceneContentError& error) {
        return contentError(error);
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in " << files.DataPath()
              << (options.autoplay ? options.autoplayThroughScreens ? ", autoplayer on (through the screens)"
                                                                   : ", autoplayer on"
                                   : "")
              << ". Ctrl-C quits." << std::endl;
    StatusReporter status;

    constexpr auto frameTime = std::chrono::microseconds(1000000 / 60);
    double played = 0.0;
    std::uint64_t frames = 0;
    auto previous = Clock::now();
    // The first frame runs at once: the scene is ready, and waiting a frame would only delay
    // the first thing the game does. Its elapsed time is the little since start-up.
    auto nextFrame = previous;
    try {
        while (!stopRequested.load() && !app.QuitRequested()) {
            std::this_thread::sleep_until(nextFrame);
            const auto now = Clock::now();
            // A host that was stopped (a suspended terminal) resumes with one ordinary frame, not
            // with one frame as long as the pause.
            const float deltaTime = std::min(std::chrono::duration<float>(now - previous).count(), 0.25f);
            previous = now;
            nextFrame = std::max(nextFrame + frameTime, now);
            host.BeginFrame();
            frameStep.Advance(deltaTime);
            played += deltaTime;
            if (GameScene* scene = GameScene::Find(app)) {
                for (const std::string& line : status.Poll(*scene, played)) std::cout << line << std::endl;
                if (const auto failed = TakeSaveFailureLine(*scene, played))
                    std::cout << *failed << std::endl;
            }
            if (options.playSeconds > 0.0 && played >= options.playSeconds) break;
            if (options.quitAfterFrames > 0 && ++frames >= options.quitAfterFrames) break;
        }
    } catch (const CatalogueError& error) {
        return contentError(error);
    } catch (const Scenes::SceneContentError& error) {
        return contentError(error);
    } catch (...) {
        // Whatever stopped the play, the progress up to here is saved before the error is told.
        try {
            app.Quit();
        } catch (...) {
        }
        throw;
    }
    app.Quit();
    // Stopped during the splash: there is no game yet, so nothing to save or report.
    if (GameScene::Find(app) == nullptr) return 0;
    const QuitSaveReport report = ReportQuitSave(*GameScene::Find(app), played);
    (report.ExitCode == 0 ? std::cout : std::cerr) << report.Line << std::endl;
    return report.ExitCode;
}

}  // namespace Game
