/*
 * Turns window events, elapsed time and script commands into game frames, and those into pictures
 * in the window. HandleEvents sets _input and _forceDraw, Step refreshes _area and counts the
 * frame, Draw reads all four, and Wait acts on what Draw told the frame pace, so the calls depend
 * on this order. The loop ends through _running or a false Step; Finish then saves and settles the
 * exit code.
 */
#include "hosts/desktop/desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/game_scene.h"
#include "app/save_report.h"
#include "hosts/desktop/desktop_window.h"
#include "hosts/desktop/picture.h"
#include "hosts/desktop/renderer.h"
#include "hosts/shared/game_keys.h"
#include "hosts/shared/hosted_game.h"
#include "hosts/shared/script_run.h"
#include "platform/scripted_clock.h"

namespace Game::Desktop {
namespace {

// A frame after a long stall (a suspended process, a dragged window) counts as this long.
constexpr float LongestFrame = 0.25f;
// Integer division makes this 16666 microseconds, a hair under a true 60th.
constexpr auto FrameTime = std::chrono::microseconds(1000000 / 60);

// Packs to 0xAARRGGBB, always opaque. Channels are clamped before rounding so that none spills
// into its neighbour: (1, 0.5, 0) gives 255, 128, 0 and so 0xFFFF8000.
std::uint32_t Packed(engine::Color color) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return 0xFF000000u | (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

}  // namespace

// Members initialise in the order the class declares them, and some read earlier ones: _fixedStep
// looks at _script (the parameter is already moved from), _drawer at _partialRedraw, _nextFrame at
// _previous. Keep that order when moving fields.
DesktopLoop::DesktopLoop(const DesktopOptions& options, DesktopWindow& window, Hosts::HostedGame& game,
                         Renderer& renderer, engine::Color background, Platform::ScriptedClock* scriptedClock,
                         std::optional<Hosts::ScriptPlayer> script)
    : _options(options),
      _window(window),
      _game(game),
      _renderer(renderer),
      _background(background),
      _scriptedClock(scriptedClock),
      _script(std::move(script)),
      _fixedStep(options.screenshot.has_value() || _script.has_value()),
      _partialRedraw(window.Software() && std::getenv("CHAINWORKS_FULL_REDRAW") == nullptr),
      _drawer(renderer, _partialRedraw ? Renderer::Output::KeepsPixels : Renderer::Output::LosesPixels),
      _area(window.Area()),
      _previous(Clock::now()),
      _nextFrame(_previous + FrameTime) {}

// Fixed-step runs ignore pausing, so losing the focus cannot change a replay. Resetting _previous
// keeps the time spent paused out of the next frame's delta.
void DesktopLoop::Pause(bool paused) {
    if (_paused == paused || _fixedStep) return;
    _paused = paused;
    _game.App().Pause(paused);
    _previous = Clock::now();
}

// F11 is handled here and still passed on to the game's own keys.
void DesktopLoop::PressKey(const std::string& key) {
    if (key == "F11") _window.ToggleFullscreen();
    Hosts::PressGameKey(_game.App(), _game.Host(), key);
}

// Built anew for each use because _area may change from frame to frame. The key callback holds
// this loop's pointer, so a target must not outlive the loop.
Hosts::ScriptTarget DesktopLoop::Target() {
    Hosts::ScriptTarget target = Hosts::GameScriptTarget(_game.App(), _game.Host(), _scriptedClock, _area);
    target.background = Packed(_background);
    target.key = [this](const std::string& key) { PressKey(key); };
    target.savePicture = SavePicture;
    return target;
}

bool DesktopLoop::HandleEvents() {
    _game.Host().BeginFrame();
    _forceDraw = false;
    _input = false;
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(_window.Window(), &windowW, &windowH);
    // Made once per batch from the area of the last Step, the layout the player was looking at
    // when these events happened.
    const ScreenMapping mapping{_window.PixelRatioX(), _window.PixelRatioY(), _area, windowW, windowH};
    // A paused game sleeps until something happens to its window.
    if (_paused && SDL_WaitEventTimeout(nullptr, 1000) == 0) return false;
    SDL_Event event;
    // Waiting with a null event leaves the event in the queue, so the one that ended a paused
    // sleep is still read here.
    while (SDL_PollEvent(&event)) {
        _input = true;
        switch (event.type) {
            case SDL_QUIT:
                _running = false;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Pause(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Until the window has had the focus once, losing it is ignored, so a
                        // window that opens in the background keeps playing.
                        if (_focusSeen) Pause(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _focusSeen = true;
                        Pause(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Pause(false);
                        _forceDraw = true;
                        break;
                    // Resizes, exposures and the like may have spoiled the picture on the screen,
                    // so the frame is drawn whole even if its draw list is the same.
                    default:
                        _forceDraw = true;
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // A held key counts as one press.
                if (event.key.repeat != 0) break;
                if (event.key.keysym.sym == SDLK_F11) PressKey("F11");
                if (event.key.keysym.sym == SDLK_ESCAPE) PressKey("Escape");
                // F11 and Escape have no entry in ShortcutKeyName, so after their own call they
                // come through here again under its default name.
                PressKey(ShortcutKeyName(event.key.keysym.sym));
                break;
            default:
                _feeder.Handle(event, mapping, _game.Host().Input());
                break;
        }
    }
    // Leaving before EndEvents keeps the fingers' previous positions, so their movement is
    // reported with the next frame that is played.
    if (!_running || _paused) return false;
    _feeder.EndEvents(_game.Host().Input());
    return true;
}

bool DesktopLoop::Step() {
    // The game's screen is the letterboxed area; canvases and the camera follow its size.
    _area = _window.Area();
    // The fit comes before the script, whose target carries the same _area, and the script before
    // Advance, so that its commands act in this very frame.
    _game.Step().Fit(static_cast<float>(_area.w), static_cast<float>(_area.h));
    if (_script) {
        _script->BeforeFrame(Target());
        if (_script->QuitRequested()) return false;
    }
    const auto now = Clock::now();
    const float deltaTime =
        _fixedStep ? 1.0f / 60.0f : std::min(std::chrono::duration<float>(now - _previous).count(), LongestFrame);
    _previous = now;
    // Scripts always step 1/60 s; counted as a double, 60 frames are one second exactly.
    if (_scriptedClock != nullptr) _scriptedClock->Advance(1.0 / 60.0);
    _game.Step().Advance(deltaTime);
    // Counts frames stepped, drawn or not; the screenshot, the play time and the statistics go by
    // this number.
    ++_frames;
    return !_game.App().QuitRequested();
}

void DesktopLoop::Draw() {
    // With frames at 60 the picture is taken after the 60th step.
    const bool screenshotDue = _options.screenshot && _frames >= _options.frames;
    const bool wantsPicture = (_script && _script->WantsPicture()) || screenshotDue;
    int outW = 0;
    int outH = 0;
    _window.Output(outW, outH);
    // Nothing changed on the screen: no drawing and no present, so an idle game costs next to
    // nothing. A picture wanted of swapped buffers needs the frame drawn whole.
    const bool drawn = _drawer.Draw(_game.App(), _area, outW, outH, _forceDraw || (wantsPicture && !_partialRedraw));
    _pace.Frame(drawn, _input);
    if (drawn || wantsPicture) {
        // The picture is read before the present, since a swapped back buffer has no defined
        // contents afterwards.
        if (wantsPicture && ReadPicture(*_window.Renderer(), _picture)) {
            if (_script && _script->WantsPicture()) _script->OnPicture(_picture, Target());
            if (screenshotDue) {
                std::string error;
                if (!SavePicture(_picture, *_options.screenshot, error)) {
                    std::cerr << "chainworks: cannot write " << *_options.screenshot << ": " << error << "\n";
                    _exitCode = 1;
                }
                // The run ends whether or not the file could be written; _exitCode keeps the
                // difference.
                _running = false;
            }
        }
        const auto presentStart = Clock::now();
        SDL_RenderPresent(_window.Renderer());
        _renderer.Times().present += Clock::now() - presentStart;
        // For the start-up benchmark, which reads the moment beside a bare SDL program's.
        if (drawn && _drawer.Drawn() == 1 && std::getenv("CHAINWORKS_FIRST_FRAME_CLOCK") != nullptr)
            std::cerr << "first frame at "
                      << std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count()
                      << std::endl;
    }
    // A finished script waits for a screenshot that is still to come, which then ends the run
    // itself.
    if (_script && _script->Finished() && !_options.screenshot) _running = false;
    // Play time is counted in frames: 10 seconds end at frame 600, and 0 sets no limit.
    if (_options.playSeconds > 0.0 && _frames >= _options.playSeconds * 60.0) _running = false;
}

void DesktopLoop::Wait() {
    if (_fixedStep) return;
    // A late frame does not try to catch up. A still screen rests, and whatever happens to the
    // window ends the rest at once.
    const auto wake = Clock::now();
    // The null event stays queued for the next HandleEvents.
    if (_pace.Resting())
        SDL_WaitEventTimeout(nullptr, static_cast<int>(Hosts::FramePace::RestInterval.count()));
    else if (_nextFrame > wake)
        SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(_nextFrame - wake).count()));
    // Adding to the old deadline keeps an even beat, as the milliseconds cut off above do not pile
    // up. With a deadline of 100 ms and a frame ready at 150, the next deadline is 150 rather than
    // 116.7, so lost frames are not made up in a burst.
    _nextFrame = std::max(_nextFrame + FrameTime, Clock::now());
}

int DesktopLoop::Finish() {
    // The save on quit is written while the window is still there.
    _game.App().Quit();
    if (std::getenv("CHAINWORKS_FRAME_STATS") != nullptr)
        std::cerr << "chainworks: drew " << _renderer.Times().frames << " of " << _frames << " frames\n";
    // A quit save that was not written is said, and the exit status says it too.
    if (GameScene* scene = _game.Scene()) {
        // A failed quit save replaces the code a failed screenshot left. With a script,
        // ReportScript below gets the result and has the last word.
        if (const QuitSaveReport report = ReportQuitSave(*scene, 0.0); report.ExitCode != 0) {
            std::cerr << "chainworks: " << report.Line << "\n";
            _exitCode = report.ExitCode;
        }
    }
    return _script ? Hosts::ReportScript(*_script, _exitCode, std::cout, std::cerr) : _exitCode;
}

}  // namespace Game::Desktop
