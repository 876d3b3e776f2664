#include "hosts/desktop/desktop_host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "analytics/analytics_service.h"
#include "analytics/json_lines_analytics_sdk.h"
#include "app/game_scene.h"
#include "app/save_report.h"
#include "engine/application.h"
#include "hosts/desktop/art_loader.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/desktop/draw_list.h"
#include "hosts/desktop/escape_key.h"
#include "hosts/desktop/fonts.h"
#include "hosts/desktop/input_feeder.h"
#include "hosts/desktop/map_background.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/picture.h"
#include "hosts/desktop/renderer.h"
#include "hosts/desktop/script_player.h"
#include "hosts/desktop/sdl_clipboard.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"
#include "platform/data_folder_lock.h"
#include "platform/data_path.h"
#include "platform/directory_assets.h"
#include "platform/disk_files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/scripted_clock.h"
#include "platform/standard_random.h"
#include "platform/stderr_log.h"
#include "platform/spawn_process_runner.h"
#include "platform/system_clock.h"
#include "platform/user_timer_notifications.h"
#include "production/catalogue_error.h"
#include "scenes/scene_content_error.h"
#include "scenes/frame_step.h"
#include "scenes/keyboard_shortcuts.h"
#include "scenes/screen_finger.h"
#include "scenes/scene_host.h"
#include "scenes/splash_scene.h"

namespace Game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* NoDisplay = "no display; use --headless or set SDL_VIDEODRIVER";
// A frame after a long stall (a suspended process, a dragged window) counts as this long.
constexpr float LongestFrame = 0.25f;
constexpr auto FrameTime = std::chrono::microseconds(1000000 / 60);

// SDL and its image and text libraries, for the life of the window.
struct SdlLibraries {
    bool video = false;
    bool ttf = false;
    bool image = false;
    // The sound device is left open for the process's exit (see MixerAudio::LeaveDeviceForExit).
    bool audioLeftOpen = false;
    ~SdlLibraries() {
        if (ttf) TTF_Quit();
        if (image) IMG_Quit();
        if (video && audioLeftOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        else if (video) SDL_Quit();
    }
};

// The developer tools' program, built or installed with this one: what a reminder's timer runs.
std::optional<std::string> ToolsBesideGame() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    // A build keeps both programs in one folder; an installed game has this one in
    // <prefix>/libexec/chainworks and the tools in <prefix>/bin.
    for (const auto& tools : {exe.parent_path() / "chainworks-tools",
                              exe.parent_path().parent_path().parent_path() / "bin" / "chainworks-tools"})
        if (::access(tools.c_str(), X_OK) == 0) return tools.string();
    return std::nullopt;
}

std::uint32_t Packed(engine::Color color) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return 0xFF000000u | (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

}  // namespace

int RunDesktop(const DesktopOptions& options) {
    // Smooth scaling for sprites drawn from a larger step of their art.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A finger is also the primary pointer (SDL reports it as the mouse too); the mouse is no finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    SdlLibraries libraries;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << "chainworks: " << NoDisplay << "\n";
        return 2;
    }
    libraries.video = true;
    // With no display SDL falls back to its offscreen driver by itself; a player would get an
    // invisible game, so that driver is only used when asked for by name (tests, CI).
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        std::cerr << "chainworks: " << NoDisplay << "\n";
        return 2;
    }
    Desktop::DesktopWindow window;
    std::string error;
    switch (window.Open("Chainworks", options.windowWidth, options.windowHeight, options.fullscreen, error)) {
        case Desktop::DesktopWindow::Failure::None:
            break;
        case Desktop::DesktopWindow::Failure::NoDisplay:
            std::cerr << "chainworks: " << NoDisplay << "\n";
            return 2;
        case Desktop::DesktopWindow::Failure::NoRenderer:
            std::cerr << "chainworks: no renderer, not even SDL's software one: " << error << "\n";
            return 2;
    }
    libraries.image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (TTF_Init() != 0) {
        std::cerr << "chainworks: the text library cannot start: " << TTF_GetError() << "\n";
        return 1;
    }
    libraries.ttf = true;

    Platform::StderrLog log;
    const std::string content = Platform::DefaultContentPath();
    const auto fontFolder = Desktop::Fonts::FindFolder(content);
    if (!fontFolder) {
        std::cerr << "chainworks: no font: DejaVuSans.ttf and DejaVuSans-Bold.ttf are in neither " << content
                  << "/Fonts nor /usr/share/fonts/truetype/dejavu (install fonts-dejavu-core)\n";
        return 1;
    }
    Desktop::Fonts fonts(*fontFolder);
    if (!fonts.Check(error)) {
        std::cerr << "chainworks: " << error << "\n";
        return 1;
    }

    // A scripted run owns the clock: every time the game reads (the frame, "now" for saves,
    // offers, boosters and reminders, the tap timer) moves only as the script plays.
    Platform::SystemClock systemClock;
    std::optional<Platform::ScriptedClock> scriptedClock;
    if (options.script)
        scriptedClock.emplace(options.clock ? Platform::ParseUtcTime(*options.clock).value_or(systemClock.Now())
                                            : systemClock.Now());
    Platform::IClock& clock = scriptedClock ? static_cast<Platform::IClock&>(*scriptedClock) : systemClock;
    Platform::StandardRandom random;
    Platform::DiskFiles files(Platform::DefaultDataPath(options.dataDir));
    std::string lockProblem;
    auto lock = Platform::DataFolderLock::TryAcquire(files.DataPath(), &lockProblem);
    if (!lock) {
        std::cerr << "chainworks: "
                  << (lockProblem.empty() ? Platform::AnotherGameIsRunning(files.DataPath()) : lockProblem) << "\n";
        return 1;
    }
    Platform::JsonPreferences preferences(files, log);
    Platform::DirectoryAssets assets(content);
    Platform::HostDevice device;
    std::unique_ptr<Desktop::MixerAudio> audio = Desktop::MixerAudio::Open(content, log);
    Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};
    services.audio = audio.get();
    Platform::XdgUrlOpener urlOpener;
    services.urlOpener = &urlOpener;
    Desktop::SdlClipboard clipboard;
    services.clipboard = &clipboard;
    // Reminders become timers of the user's service manager, named after this data folder; only
    // a person playing makes them. Their worker writes the schedule through files of its own.
    Platform::SpawnProcessRunner processes;
    Platform::DiskFiles reminderFiles(files.DataPath());
    std::optional<Platform::UserTimerNotifications> reminders;
    if (SchedulesRealReminders(options)) {
        const std::optional<std::string> tools = ToolsBesideGame();
        Platform::ReminderTimerSettings timers{
            Platform::ReminderUnitPrefix(files.DataPath()),
            tools ? Platform::ReminderFireCommand(*tools, files.DataPath()) : std::vector<std::string>{}};
        services.notifications = &reminders.emplace(reminderFiles, clock, log, processes, std::move(timers));
    }

    Analytics::JsonLinesAnalyticsSdk analytics(files, clock);
    Analytics::ScopedAnalyticsSdk analyticsSdk(analytics);

    std::optional<Desktop::ScriptPlayer> script;
    if (options.script) {
        std::ifstream file(*options.script);
        std::stringstream text;
        text << file.rdbuf();
        const Desktop::ParsedScript parsed = Desktop::ParseScript(text.str());
        if (!file || !parsed.error.empty()) {
            std::cerr << "chainworks: the script " << *options.script << " cannot be played: "
                      << (file ? parsed.error : "it cannot be read") << "\n";
            return 2;
        }
        script.emplace(parsed.commands);
    }

    Desktop::PixelRect area = window.Area();
    Scenes::SceneHost host(engine::Screen{static_cast<float>(area.w), static_cast<float>(area.h),
                                          {0.0f, 0.0f, static_cast<float>(area.w), static_cast<float>(area.h)}});
    GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = options.autosave;
    settings.Autoplay = options.autoplay;
    settings.AutoplayThroughScreens = options.autoplayThroughScreens;
    settings.Host = &host;
    engine::Application app(services, Scenes::GameScenes(settings));
    host.Attach(app);
    Scenes::FrameStep frameStep(app, host);

    Desktop::ArtLoader art(content + "/Art");
    Desktop::SpriteCache sprites(*window.Renderer(), art, log);
    Desktop::TextCache texts(*window.Renderer(), fonts);
    Desktop::Renderer renderer(*window.Renderer(), sprites, texts);
    const engine::Color background = Desktop::MapBackground(assets, art);
    renderer.SetBackground(background);
    renderer.SetTiledSprite(Desktop::MapGround(assets), Desktop::GroundTileUnits);

    try {
        app.LoadScene(Scenes::SplashSceneNumber);
        app.ApplyPending();
    } catch (const CatalogueError& failure) {
        std::cerr << "chainworks: the game's content cannot be used: " << failure.what() << "\n";
        return 1;
    } catch (const Scenes::SceneContentError& failure) {
        std::cerr << "chainworks: the scene's content cannot be used: " << failure.what() << "\n";
        return 1;
    }
    if (!options.screenshot && !options.script)
        std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in " << files.DataPath()
                  << (window.Software() ? " (software drawing)" : "") << ". Close the window to quit." << std::endl;

    // Screenshots and scripts run as fast as the machine draws, one 60th of a second per frame,
    // so a replay does the same on every machine.
    const bool fixedStep = options.screenshot.has_value() || script.has_value();
    Desktop::InputFeeder feeder;
    Desktop::DrawList list;
    Desktop::Picture picture;
    std::optional<std::uint64_t> shown;
    const bool partialRedraw = window.Software() && std::getenv("CHAINWORKS_FULL_REDRAW") == nullptr;
    bool paused = false;
    bool running = true;
    bool focusSeen = false;
    int frames = 0;
    int exitCode = 0;
    auto previous = Clock::now();
    auto nextFrame = previous + FrameTime;

    auto pause = [&](bool value) {
        if (paused == value || fixedStep) return;
        paused = value;
        app.Pause(value);
        previous = Clock::now();
    };
    auto pressKey = [&](const std::string& key) {
        if (key == "F11") window.ToggleFullscreen();
        if (key == "Escape") Desktop::PressTopCloseButton(app, host);
        if (Scenes::IsShortcutKey(key))
            if (GameScene* scene = GameScene::Find(app); scene != nullptr && scene->Screens() != nullptr) {
                Scenes::ScreenFinger finger(*scene->Screens(), host);
                Scenes::PressShortcut(key, *scene->Screens(), finger);
            }
    };

    while (running) {
        host.BeginFrame();
        bool forceDraw = false;
        int windowW = 0;
        int windowH = 0;
        SDL_GetWindowSize(window.Window(), &windowW, &windowH);
        const Desktop::ScreenMapping mapping{window.PixelRatioX(), window.PixelRatioY(), area, windowW, windowH};
        SDL_Event event;
        // A paused game sleeps until something happens to its window.
        if (paused && SDL_WaitEventTimeout(nullptr, 1000) == 0) continue;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_MINIMIZED:
                            pause(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            if (focusSeen) pause(true);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            focusSeen = true;
                            pause(false);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                            pause(false);
                            forceDraw = true;
                            break;
                        default:
                            forceDraw = true;
                            break;
                    }
                    break;
                case SDL_KEYDOWN:
                    if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) pressKey("F11");
                    if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE) pressKey("Escape");
                    if (event.key.repeat == 0) pressKey(Desktop::ShortcutKeyName(event.key.keysym.sym));
                    break;
                default:
                    feeder.Handle(event, mapping, host.Input());
                    break;
            }
        }
        if (!running) break;
        if (paused) continue;
        feeder.EndEvents(host.Input());

        // The game's screen is the letterboxed area; canvases and the camera follow its size.
        area = window.Area();
        frameStep.Fit(static_cast<float>(area.w), static_cast<float>(area.h));

        Desktop::ScriptTarget target{&app, &host.Input(), area, Packed(background), pressKey, {}, {}};
        if (scriptedClock) {
            target.suspend = [&](double seconds) {
                // As a phone does: paused (the game saves), time passes, resumed.
                app.Pause(true);
                scriptedClock->Advance(seconds);
                app.Pause(false);
            };
            target.moveClock = [&](double seconds) { scriptedClock->Shift(seconds); };
        }
        if (script) {
            script->BeforeFrame(target);
            if (script->QuitRequested()) break;
        }
        const auto now = Clock::now();
        const float deltaTime =
            fixedStep ? 1.0f / 60.0f : std::min(std::chrono::duration<float>(now - previous).count(), LongestFrame);
        previous = now;
        // Scripts always step 1/60 s; counted as a double, 60 frames are one second exactly.
        if (scriptedClock) scriptedClock->Advance(1.0 / 60.0);
        frameStep.Advance(deltaTime);
        ++frames;
        if (app.QuitRequested()) break;

        list.Collect(app, {static_cast<float>(area.w), static_cast<float>(area.h)});
        const std::uint64_t fingerprint =
            list.Fingerprint() ^ (static_cast<std::uint64_t>(area.w) << 32 | static_cast<std::uint64_t>(area.h));
        const bool wantsPicture = (script && script->WantsPicture()) || (options.screenshot && frames >= options.frames);
        // Nothing changed on the screen: no drawing and no present, so an idle game costs
        // next to nothing.
        if (forceDraw) renderer.Invalidate();
        if (forceDraw || wantsPicture || shown != fingerprint) {
            int outW = 0;
            int outH = 0;
            window.Output(outW, outH);
            // The software renderer draws into the window's own pixels, which stay between
            // presents: only what changed is drawn again. Other renderers swap buffers whose
            // contents are lost, so they draw everything.
            if (partialRedraw)
                renderer.DrawChanges(list, area, outW, outH);
            else
                renderer.Draw(list, area, outW, outH);
            if (wantsPicture && picture.Read(*window.Renderer())) {
                if (script && script->WantsPicture()) script->OnPicture(picture, target);
                if (options.screenshot && frames >= options.frames) {
                    if (!picture.Save(*options.screenshot, error)) {
                        std::cerr << "chainworks: cannot write " << *options.screenshot << ": " << error << "\n";
                        exitCode = 1;
                    }
                    running = false;
                }
            }
            const auto presentStart = Clock::now();
            SDL_RenderPresent(window.Renderer());
            renderer.Times().present += Clock::now() - presentStart;
            // For the start-up benchmark, which reads the moment beside a bare SDL program's.
            if (!shown && std::getenv("CHAINWORKS_FIRST_FRAME_CLOCK") != nullptr)
                std::cerr << "first frame at "
                          << std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count()
                          << std::endl;
            shown = fingerprint;
        }
        if (script && script->Finished() && !options.screenshot) running = false;
        if (options.playSeconds > 0.0 && frames >= options.playSeconds * 60.0) running = false;
        if (!fixedStep) {
            // Sleep to the next frame; a late frame does not try to catch up.
            const auto wake = Clock::now();
            if (nextFrame > wake)
                SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - wake).count()));
            nextFrame = std::max(nextFrame + FrameTime, Clock::now());
        }
    }
    // The save on quit is written while the window is still there.
    app.Quit();
    if (std::getenv("CHAINWORKS_FRAME_STATS") != nullptr)
        std::cerr << "chainworks: drew " << renderer.Times().frames << " of " << frames << " frames\n";
    // A quit save that was not written is said, and the exit status says it too.
    if (GameScene* scene = GameScene::Find(app)) {
        if (const QuitSaveReport report = ReportQuitSave(*scene, 0.0); report.ExitCode != 0) {
            std::cerr << "chainworks: " << report.Line << "\n";
            exitCode = report.ExitCode;
        }
    }
    // The run is over: ending the process need not wait for the sound thread.
    if (audio) {
        audio->LeaveDeviceForExit();
        libraries.audioLeftOpen = true;
    }
    if (script) {
        for (const auto& note : script->Notes()) std::cout << note << "\n";
        for (const auto& failure : script->Failures()) std::cerr << "chainworks: " << failure << "\n";
        if (!script->Failures().empty()) exitCode = 3;
    }
    return exitCode;
}

}  // namespace Game
