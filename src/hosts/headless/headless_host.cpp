// The game without a window, for servers, CI, the autoplayer and the balance runs.
//
//   chainworks --headless [--autoplay[=ui]] [--data-dir DIR] [--autosave SECONDS] [--play-seconds S]
//                         [--quit-after-frames N] [--script FILE [--clock 2026-03-10T17:00:00Z]]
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

#include "app/save_report.h"
#include "app/status_line.h"
#include "hosts/shared/host_services.h"
#include "hosts/shared/hosted_game.h"
#include "hosts/shared/script_run.h"
#include "platform/url_opener.h"
#include "simulation/scene_players.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) { stopRequested.store(true); }

}  // namespace

namespace Game::Headless {
namespace {

using Clock = std::chrono::steady_clock;

void SayStart(const HeadlessOptions& options, const std::string& dataPath) {
    std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in " << dataPath
              << (options.autoplay ? options.autoplayThroughScreens ? ", autoplayer on (through the screens)"
                                                                   : ", autoplayer on"
                                   : "")
              << ". Ctrl-C quits." << std::endl;
}

// The frame loop: on the real clock at 60 frames a second, or, with a script, as fast as the
// machine runs at 1/60 s of the script's clock a frame (so a replay does the same on every
// machine). Returns the seconds played.
double Play(const HeadlessOptions& options, Hosts::HostedGame& game, Platform::ScriptedClock* scriptedClock,
            std::optional<Hosts::ScriptPlayer>& script) {
    constexpr auto frameTime = std::chrono::microseconds(1000000 / 60);
    engine::Application& app = game.App();
    StatusReporter status;
    double played = 0.0;
    std::uint64_t frames = 0;
    auto previous = Clock::now();
    // The first frame runs at once: the scene is ready, and waiting a frame would only delay
    // the first thing the game does. Its elapsed time is the little since start-up.
    auto nextFrame = previous;
    const Hosts::PixelRect area{0, 0, static_cast<int>(game.Host().Screen().Width),
                                static_cast<int>(game.Host().Screen().Height)};
    while (!stopRequested.load() && !app.QuitRequested()) {
        float deltaTime = 1.0f / 60.0f;
        if (script) {
            game.Host().BeginFrame();
            script->BeforeFrame(Hosts::GameScriptTarget(app, game.Host(), scriptedClock, area));
            if (script->QuitRequested()) break;
            scriptedClock->Advance(1.0 / 60.0);
        } else {
            std::this_thread::sleep_until(nextFrame);
            const auto now = Clock::now();
            // A host that was stopped (a suspended terminal) resumes with one ordinary frame,
            // not with one frame as long as the pause.
            deltaTime = std::min(std::chrono::duration<float>(now - previous).count(), 0.25f);
            previous = now;
            nextFrame = std::max(nextFrame + frameTime, now);
            game.Host().BeginFrame();
        }
        game.Step().Advance(deltaTime);
        played += deltaTime;
        if (GameScene* scene = game.Scene()) {
            // A script's output is its own notes; the status lines would be mixed into them.
            if (!script)
                for (const std::string& line : status.Poll(*scene, played)) std::cout << line << std::endl;
            if (const auto failed = TakeSaveFailureLine(*scene, played)) std::cout << *failed << std::endl;
        }
        if (script && script->Finished()) break;
        if (options.playSeconds > 0.0 && played >= options.playSeconds) break;
        if (options.quitAfterFrames > 0 && ++frames >= options.quitAfterFrames) break;
    }
    return played;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    std::string problem;
    // A script that cannot be played stops the start before the data folder is touched.
    std::optional<Hosts::ScriptPlayer> script;
    if (options.script && !(script = Hosts::LoadScript(*options.script, false, problem))) {
        std::cerr << "chainworks: " << problem << "\n";
        return 2;
    }
    const std::unique_ptr<Hosts::HostServices> services = Hosts::HostServices::Start(
        Hosts::HostStartOnDisk(options.dataDir, options.script.has_value(), options.clock), problem);
    if (!services) {
        std::cerr << "chainworks: " << problem << "\n";
        return 1;
    }
    // No browser here: a store page the game asks for is only recorded.
    Platform::RecordingUrlOpener urlOpener;
    services->Services().urlOpener = &urlOpener;

    GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = options.autosave;
    if (options.autoplay) Game::Simulation::LetTheAutoplayerPlay(settings, options.autoplayThroughScreens);
    Hosts::HostedGame game(services->Services(), engine::Screen{}, settings);
    // Content that cannot be used stops the start in one line, before anything is saved: the
    // splash's content here, the game scene's when the splash hands over (in the frame loop).
    if (const auto contentProblem = game.Begin()) {
        std::cerr << "chainworks: " << *contentProblem << "\n";
        return 1;
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!script) SayStart(options, services->DataPath());

    double played = 0.0;
    const auto play = [&] { played = Play(options, game, services->ScriptedClock(), script); };
    if (const auto stopped = Hosts::RunTellingContentErrors(game.App(), std::cerr, play)) return *stopped;
    game.App().Quit();
    int exitCode = 0;
    // Stopped during the splash: there is no game yet, so nothing to save or report.
    if (GameScene* scene = game.Scene()) {
        const QuitSaveReport report = ReportQuitSave(*scene, played);
        (report.ExitCode == 0 ? std::cout : std::cerr) << report.Line << std::endl;
        exitCode = report.ExitCode;
    }
    return script ? Hosts::ReportScript(*script, exitCode, std::cout, std::cerr) : exitCode;
}

}  // namespace Game::Headless
