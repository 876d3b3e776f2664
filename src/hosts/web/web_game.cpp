// Chainworks in a browser: the desktop's SDL drawing, input and sound in a canvas, driven by the
// page's frames (the browser's main thread may never wait): at the animation frames while the
// screen changes, a few a second while it is still. The save folder is in IndexedDB, and one
// game per origin plays.
//
// The page (page.js) starts this only once it holds the origin's game lock and has brought the
// data folder back from IndexedDB.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/game_scene.h"
#include "engine/application.h"
#include "hosts/desktop/art_loader.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/desktop/fonts.h"
#include "hosts/desktop/frame_drawer.h"
#include "hosts/desktop/input_feeder.h"
#include "hosts/desktop/map_background.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/renderer.h"
#include "hosts/desktop/sprite_cache.h"
#include "hosts/desktop/text_cache.h"
#include "hosts/shared/draw_list.h"
#include "hosts/shared/frame_pace.h"
#include "hosts/shared/host_services.h"
#include "hosts/shared/hosted_game.h"
#include "hosts/shared/script_player.h"
#include "hosts/web/browser_platform.h"

namespace Game::Web {
namespace {

using Clock = std::chrono::steady_clock;

// Where the page mounts the IndexedDB folder and unpacks the content.
constexpr const char* DataFolder = "/data";
constexpr const char* ContentFolder = "/content";
// A frame after a long stall (a hidden tab gets no animation frames) counts as this long.
constexpr float LongestFrame = 0.25f;

Desktop::Renderer::Output CanvasOutput();

class WebGame {
public:
    // False (and a line on the console) when the game cannot start.
    bool Start();
    // One frame; the milliseconds the page waits before the next one (0: the next animation
    // frame, -1: none, the game is over).
    int Frame();
    // Leaving the page or coming back: the game's pause, which saves.
    void SetPaused(bool paused);
    void Quit();
    void Resize(int width, int height) { SDL_SetWindowSize(_window.Window(), width, height); }
    // The object's rectangle in canvas pixels (x, y down from the top, w, h), for the page's tests.
    std::string Locate(const std::string& name);
    bool Paused() const { return _paused; }
    // Frames drawn (and shown) since the start, for the page's tests and benchmarks.
    int Drawn() const { return _drawer ? _drawer->Drawn() : 0; }
    int Syncs() const { return _files != nullptr ? _files->Syncs() : 0; }

private:
    // SDL, the canvas's window and the text library; false (and a line on the console) when
    // the page cannot give them.
    bool OpenCanvas();

    struct SdlLibraries {
        ~SdlLibraries() {
            if (ttf) TTF_Quit();
            if (image) IMG_Quit();
            if (video) SDL_Quit();
        }
        bool video = false;
        bool ttf = false;
        bool image = false;
    };

    SdlLibraries _libraries;
    Desktop::DesktopWindow _window;
    std::optional<Desktop::Fonts> _fonts;
    std::unique_ptr<Hosts::HostServices> _services;
    // The data folder's files, as the services hold them.
    IndexedDbFiles* _files = nullptr;
    std::unique_ptr<Desktop::MixerAudio> _audio;
    NewTabUrlOpener _urlOpener;
    BrowserClipboard _clipboard;
    std::optional<NoReminders> _reminders;
    std::optional<Hosts::HostedGame> _game;
    // The game's host, application and frame step (in _game).
    Scenes::SceneHost* _host = nullptr;
    engine::Application* _app = nullptr;
    Scenes::FrameStep* _step = nullptr;
    std::optional<Desktop::ArtLoader> _art;
    std::optional<Desktop::SpriteCache> _sprites;
    std::optional<Desktop::TextCache> _texts;
    std::optional<Desktop::Renderer> _renderer;
    std::optional<Desktop::FrameDrawer> _drawer;
    Hosts::FramePace _pace;
    Desktop::InputFeeder _feeder;
    Hosts::PixelRect _area{};
    bool _paused = false;
    bool _quit = false;
    Clock::time_point _previous;
};

bool WebGame::OpenCanvas() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A finger is also the primary pointer; the mouse is no finger (as on the desktop).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The page, not SDL, decides which keys the browser keeps (none of the game's).
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << "chainworks: the canvas cannot be used: " << SDL_GetError() << "\n";
        return false;
    }
    _libraries.video = true;
    double cssW = 0.0;
    double cssH = 0.0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    std::string error;
    if (_window.Open("Chainworks", std::max(64, static_cast<int>(cssW)), std::max(64, static_cast<int>(cssH)), false,
                     error) != Desktop::DesktopWindow::Failure::None) {
        std::cerr << "chainworks: the canvas cannot be drawn on: " << error << "\n";
        return false;
    }
    _libraries.image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (TTF_Init() != 0) {
        std::cerr << "chainworks: the text library cannot start: " << TTF_GetError() << "\n";
        return false;
    }
    _libraries.ttf = true;
    return true;
}

bool WebGame::Start() {
    if (!OpenCanvas()) return false;
    const std::string content = ContentFolder;
    const auto fontFolder = Desktop::Fonts::FindFolder(content);
    if (!fontFolder) {
        std::cerr << "chainworks: the page has no fonts\n";
        return false;
    }
    _fonts.emplace(*fontFolder);
    std::string error;
    if (!_fonts->Check(error)) {
        std::cerr << "chainworks: " << error << "\n";
        return false;
    }
    Hosts::HostStart start;
    start.dataPath = DataFolder;
    start.contentPath = content;
    // The page holds the origin's game lock before it starts the game.
    start.lockDataFolder = false;
    start.wrapFiles = [this](std::unique_ptr<Platform::IFiles> disk) {
        auto files = std::make_unique<IndexedDbFiles>(std::move(disk));
        _files = files.get();
        return std::unique_ptr<Platform::IFiles>(std::move(files));
    };
    _services = Hosts::HostServices::Start(start, error);
    if (!_services) {
        std::cerr << "chainworks: " << error << "\n";
        return false;
    }
    Platform::ILog& log = _services->Log();
    _audio = Desktop::MixerAudio::Open(content, log);
    Platform::Services& services = _services->Services();
    services.audio = _audio.get();
    services.urlOpener = &_urlOpener;
    services.clipboard = &_clipboard;
    PageClipboard() = &_clipboard;
    services.notifications = &_reminders.emplace(log);

    _area = _window.Area();
    _game.emplace(services,
                  engine::Screen{static_cast<float>(_area.w), static_cast<float>(_area.h),
                                 {0.0f, 0.0f, static_cast<float>(_area.w), static_cast<float>(_area.h)}},
                  GameSceneSettings{});
    _host = &_game->Host();
    _app = &_game->App();
    _step = &_game->Step();

    _art.emplace(content + "/Art");
    _sprites.emplace(*_window.Renderer(), *_art, log);
    _texts.emplace(*_window.Renderer(), *_fonts);
    _renderer.emplace(*_window.Renderer(), *_sprites, *_texts);
    _renderer->SetBackground(Desktop::MapBackground(_services->Assets(), *_art));
    _renderer->SetTiledSprite(Desktop::MapGround(_services->Assets()), Desktop::GroundTileUnits);
    _drawer.emplace(*_renderer, CanvasOutput());
    try {
        if (const auto problem = _game->Begin()) {
            std::cerr << "chainworks: " << *problem << "\n";
            return false;
        }
    } catch (const std::exception& failure) {
        std::cerr << "chainworks: the game cannot start: " << failure.what() << "\n";
        return false;
    }
    std::cout << "Chainworks " << CHAINWORKS_VERSION << ", save in IndexedDB"
              << (_window.Software() ? " (software drawing)" : "") << std::endl;
    _previous = Clock::now();
    return true;
}

int WebGame::Frame() {
    if (_quit) return -1;
    _host->BeginFrame();
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(_window.Window(), &windowW, &windowH);
    const Desktop::ScreenMapping mapping{_window.PixelRatioX(), _window.PixelRatioY(), _area, windowW, windowH};
    bool forceDraw = false;
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input = true;
        if (event.type == SDL_WINDOWEVENT) {
            forceDraw = true;
            continue;
        }
        if (event.type == SDL_QUIT) continue;  // a page is closed by the browser, not by the game
        _feeder.Handle(event, mapping, _host->Input());
    }
    // A hidden page gets no animation frames: nothing runs until it is shown again.
    if (_paused) return 0;
    _feeder.EndEvents(_host->Input());
    _clipboard.Deliver();

    // The game's screen is the letterboxed area of the canvas.
    const Hosts::PixelRect area = _window.Area();
    if (!(area == _area)) forceDraw = true;
    _area = area;
    _step->Fit(static_cast<float>(_area.w), static_cast<float>(_area.h));
    const auto now = Clock::now();
    const float deltaTime = std::min(std::chrono::duration<float>(now - _previous).count(), LongestFrame);
    _previous = now;
    _step->Advance(deltaTime);

    int outW = 0;
    int outH = 0;
    _window.Output(outW, outH);
    // Nothing changed on the screen: nothing is drawn or presented, and the canvas keeps
    // showing the last picture, so an idle game costs next to nothing.
    const bool drawn = _drawer->Draw(*_app, _area, outW, outH, forceDraw);
    if (drawn) SDL_RenderPresent(_window.Renderer());
    _pace.Frame(drawn, input);
    return _pace.Resting() ? static_cast<int>(Hosts::FramePace::RestInterval.count()) : 0;
}

void WebGame::SetPaused(bool paused) {
    if (_paused == paused || !_app) return;
    _paused = paused;
    _app->Pause(paused);
    _previous = Clock::now();
    // Leaving: whatever the pause wrote goes to IndexedDB now.
    if (paused) SyncDataFolder();
}

void WebGame::Quit() {
    if (_quit || !_app) return;
    _quit = true;
    _app->Quit();
    SyncDataFolder();
}

std::string WebGame::Locate(const std::string& name) {
    if (!_app) return {};
    const engine::GameObject* object = Hosts::FindShown(*_app, name);
    if (object == nullptr) return {};
    const auto rect =
        Hosts::ObjectScreenRect(*_app, *object, {static_cast<float>(_area.w), static_cast<float>(_area.h)});
    if (!rect) return {};
    const float top = static_cast<float>(_area.y + _area.h) - (rect->y + rect->height);
    return std::to_string(static_cast<float>(_area.x) + rect->x) + " " + std::to_string(top) + " " +
           std::to_string(rect->width) + " " + std::to_string(rect->height);
}

WebGame* game = nullptr;

// What the canvas holds after a frame. The page creates the WebGL context keeping its drawing
// buffer (page.js), so a frame draws only what changed over the last picture; a context made
// otherwise swaps its buffers away and a frame with a change draws everything. Without WebGL,
// SDL draws into pixels of its own that it copies to the canvas, which keep.
Desktop::Renderer::Output CanvasOutput() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_get_current_context();
    EmscriptenWebGLContextAttributes attributes{};
    if (context == 0 || emscripten_webgl_get_context_attributes(context, &attributes) != EMSCRIPTEN_RESULT_SUCCESS)
        return Desktop::Renderer::Output::KeepsPixels;
    return attributes.preserveDrawingBuffer ? Desktop::Renderer::Output::KeepsPixels
                                            : Desktop::Renderer::Output::LosesPixels;
}

}  // namespace
}  // namespace Game::Web

// What the page calls (page.js).
extern "C" {

// One frame of the game; the page calls it at animation frames or after the rest it returns
// (milliseconds; 0 for the next animation frame, -1 when the game is over).
EMSCRIPTEN_KEEPALIVE int chainworks_frame() { return Game::Web::game != nullptr ? Game::Web::game->Frame() : -1; }

EMSCRIPTEN_KEEPALIVE void chainworks_pause(int paused) {
    if (Game::Web::game != nullptr) Game::Web::game->SetPaused(paused != 0);
}

// The page's new size of the canvas, in CSS pixels (the window's coordinates).
EMSCRIPTEN_KEEPALIVE void chainworks_resize(int width, int height) {
    if (Game::Web::game != nullptr) Game::Web::game->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE int chainworks_drawn() { return Game::Web::game != nullptr ? Game::Web::game->Drawn() : 0; }

EMSCRIPTEN_KEEPALIVE void chainworks_quit() {
    if (Game::Web::game != nullptr) Game::Web::game->Quit();
}

// The rectangle of a shown object ("x y w h" in canvas pixels), or "" when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* chainworks_locate(const char* name) {
    static std::string answer;
    answer = Game::Web::game != nullptr ? Game::Web::game->Locate(name) : std::string();
    return answer.c_str();
}

}  // extern "C"

int main() {
    using namespace Game::Web;
    // Lives as long as the page: the browser calls it every animation frame.
    game = new WebGame();
    if (!game->Start()) {
        EM_ASM({ if (Module.chainworksFailed) Module.chainworksFailed(); });
        return 1;
    }
    // The page runs the frames from here on (chainworks_frame).
    EM_ASM({ if (Module.chainworksStarted) Module.chainworksStarted(); });
    emscripten_exit_with_live_runtime();
    return 0;
}
