#include "hosts/desktop/desktop_host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "hosts/desktop/art_loader.h"
#include "hosts/desktop/desktop_loop.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/desktop/fonts.h"
#include "hosts/desktop/map_background.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/renderer.h"
#include "hosts/desktop/sdl_clipboard.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"
#include "hosts/shared/host_services.h"
#include "hosts/shared/hosted_game.h"
#include "hosts/shared/script_run.h"
#include "platform/disk_files.h"
#include "platform/spawn_process_runner.h"
#include "platform/url_opener.h"
#include "platform/user_timer_notifications.h"
#include "simulation/scene_players.h"

namespace Game::Desktop {
namespace {

constexpr const char* NoDisplay = "no display; use --headless or set SDL_VIDEODRIVER";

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

// SDL, the window and the text library. Nothing, or the exit code: 2 without a display, 1 when
// the text library cannot start.
std::optional<int> OpenWindow(const DesktopOptions& options, SdlLibraries& libraries, Desktop::DesktopWindow& window) {
    // Smooth scaling for sprites drawn from a larger step of their art.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A finger is also the primary pointer (SDL reports it as the mouse too); the mouse is no finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
    return std::nullopt;
}

// The game's fonts, from the content or the system's DejaVu, into `fonts`; false (and the line
// said) when neither has them.
bool LoadFonts(const std::string& content, std::optional<Desktop::Fonts>& fonts) {
    const auto folder = Desktop::Fonts::FindFolder(content);
    if (!folder) {
        std::cerr << "chainworks: no font: DejaVuSans.ttf and DejaVuSans-Bold.ttf are in neither " << content
                  << "/Fonts nor /usr/share/fonts/truetype/dejavu (install fonts-dejavu-core)\n";
        return false;
    }
    fonts.emplace(*folder);
    if (std::string error; !fonts->Check(error)) {
        std::cerr << "chainworks: " << error << "\n";
        return false;
    }
    return true;
}

// What only a desktop has: links open in the user's browser, the system clipboard, and (for a
// person playing) reminders as timers of the user's service manager.
struct DesktopExtras {
    Platform::XdgUrlOpener urlOpener;
    Desktop::SdlClipboard clipboard;
    Platform::SpawnProcessRunner processes;
    // The reminders' worker writes the schedule through files of its own.
    std::optional<Platform::DiskFiles> reminderFiles;
    std::optional<Platform::UserTimerNotifications> reminders;

    void AddTo(const DesktopOptions& options, Hosts::HostServices& host) {
        Platform::Services& services = host.Services();
        services.urlOpener = &urlOpener;
        services.clipboard = &clipboard;
        if (!SchedulesRealReminders(options)) return;
        // Named after this data folder; only a person playing makes them.
        const std::optional<std::string> tools = ToolsBesideGame();
        Platform::ReminderTimerSettings timers{
            Platform::ReminderUnitPrefix(host.DataPath()),
            tools ? Platform::ReminderFireCommand(*tools, host.DataPath()) : std::vector<std::string>{}};
        reminderFiles.emplace(host.DataPath());
        services.notifications = &reminders.emplace(*reminderFiles, host.Clock(), host.Log(), processes,
                                                    std::move(timers));
    }
};

}  // namespace

int RunDesktop(const DesktopOptions& options) {
    SdlLibraries libraries;
    Desktop::DesktopWindow window;
    if (const auto failed = OpenWindow(options, libraries, window)) return *failed;
    const Hosts::HostStart start = Hosts::HostStartOnDisk(options.dataDir, options.script.has_value(), options.clock);
    const std::string& content = start.contentPath;
    std::optional<Desktop::Fonts> fonts;
    if (!LoadFonts(content, fonts)) return 1;

    std::string problem;
    // A script that cannot be played stops the start before the data folder is touched.
    std::optional<Hosts::ScriptPlayer> script;
    if (options.script && !(script = Hosts::LoadScript(*options.script, true, problem))) {
        std::cerr << "chainworks: " << problem << "\n";
        return 2;
    }
    const std::unique_ptr<Hosts::HostServices> host = Hosts::HostServices::Start(start, problem);
    if (!host) {
        std::cerr << "chainworks: " << problem << "\n";
        return 1;
    }
    std::unique_ptr<Desktop::MixerAudio> audio = Desktop::MixerAudio::Open(content, host->Log());
    host->Services().audio = audio.get();
    DesktopExtras extras;
    extras.AddTo(options, *host);

    const Hosts::PixelRect area = window.Area();
    GameSceneSettings settings;
    settings.AutoSaveIntervalSeconds = options.autosave;
    if (options.autoplay) Game::Simulation::LetTheAutoplayerPlay(settings, options.autoplayThroughScreens);
    Hosts::HostedGame game(host->Services(),
                           engine::Screen{static_cast<float>(area.w), static_cast<float>(area.h),
                                          {0.0f, 0.0f, static_cast<float>(area.w), static_cast<float>(area.h)}},
                           settings);

    Desktop::ArtLoader art(content + "/Art");
    Desktop::SpriteCache sprites(*window.Renderer(), art, host->Log());
    Desktop::TextCache texts(*window.Renderer(), *fonts);
    Desktop::Renderer renderer(*window.Renderer(), sprites, texts);
    const engine::Color background = Desktop::MapBackground(host->Assets(), art);
    renderer.SetBackground(background);
    renderer.SetTiledSprite(Desktop::MapGround(host->Assets()), Desktop::GroundTileUnits);

    if (const auto contentProblem = game.Begin()) {
        std::cerr << "chainworks: " << *contentProblem << "\n";
        return 1;
    }
    if (!options.screenshot && !options.script)
        std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in " << host->DataPath()
                  << (window.Software() ? " (software drawing)" : "") << ". Close the window to quit." << std::endl;

    Desktop::DesktopLoop loop(options, window, game, renderer, background, host->ScriptedClock(), std::move(script));
    const auto play = [&loop, &audio] {
        while (loop.Running()) {
            if (!loop.HandleEvents()) continue;
            if (!loop.Step()) break;
            loop.Draw();
            // The sound device opens once its library has loaded, a few frames in.
            audio->Poll();
            loop.Wait();
        }
    };
    if (const auto stopped = Hosts::RunTellingContentErrors(game.App(), std::cerr, play)) return *stopped;
    const int exitCode = loop.Finish();
    // The run is over: ending the process need not wait for the sound thread.
    audio->LeaveDeviceForExit();
    libraries.audioLeftOpen = audio->DeviceLeftForExit();
    return exitCode;
}

}  // namespace Game::Desktop
