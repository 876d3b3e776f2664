#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/widgets/geometry.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/frame_drawer.h"
#include "hosts/desktop/input_feeder.h"
#include "hosts/shared/frame_pace.h"
#include "hosts/shared/picture.h"
#include "hosts/shared/script_player.h"

namespace Game::Hosts {
class HostedGame;
}
namespace Game::Platform {
class ScriptedClock;
}

namespace Game::Desktop {

class DesktopWindow;
class Renderer;

// The window's frame loop, one frame at a time:
//
//     while (loop.Running()) {
//         if (!loop.HandleEvents()) continue;
//         if (!loop.Step()) break;
//         loop.Draw();
//         loop.Wait();
//     }
//     return loop.Finish();
//
// It owns what lives from frame to frame (the input feeder, the draw list, what is on the
// screen, the pause, the script); the window, the game and the renderer are the host's.
class DesktopLoop {
public:
    DesktopLoop(const DesktopOptions& options, DesktopWindow& window, Hosts::HostedGame& game, Renderer& renderer,
                engine::Color background, Platform::ScriptedClock* scriptedClock,
                std::optional<Hosts::ScriptPlayer> script);

    bool Running() const { return _running; }
    // The window's events since the last frame, fed to the game. False when there is no frame
    // to play now: the game is paused (it then sleeps until the window hears something) or the
    // window was closed (Running() turns false).
    bool HandleEvents();
    // The game's share of the frame: the screen follows the window, the script plays its
    // commands, the game advances. False when the game ends here (the script's quit, the game's).
    bool Step();
    // Draws the frame when anything on the screen changed (or a picture is wanted), reads the
    // picture for the script or the screenshot, presents.
    void Draw();
    // Sleeps to the next frame, longer while the screen is still (until the window hears
    // something); screenshots and scripts run as fast as the machine draws.
    void Wait();
    // The game quits (and saves, while the window is still there). The exit code: 1 when the quit
    // save or the screenshot was not written, 3 when a script's expectation failed.
    int Finish();

private:
    using Clock = std::chrono::steady_clock;

    void Pause(bool paused);
    void PressKey(const std::string& key);
    Hosts::ScriptTarget Target();

    const DesktopOptions& _options;
    DesktopWindow& _window;
    Hosts::HostedGame& _game;
    Renderer& _renderer;
    engine::Color _background;
    Platform::ScriptedClock* _scriptedClock;
    std::optional<Hosts::ScriptPlayer> _script;
    // Screenshots and scripts step one 60th of a second per frame, so a replay does the same on
    // every machine.
    bool _fixedStep;
    // The software renderer draws into the window's own pixels, which stay between presents:
    // only what changed is drawn again. Other renderers swap buffers whose contents are lost.
    bool _partialRedraw;
    InputFeeder _feeder;
    FrameDrawer _drawer;
    Hosts::FramePace _pace;
    Hosts::Picture _picture;
    Hosts::PixelRect _area;
    bool _forceDraw = false;
    // Whether the frame's events held any (input, or anything else that happened to the window).
    bool _input = false;
    bool _paused = false;
    bool _running = true;
    bool _focusSeen = false;
    int _frames = 0;
    int _exitCode = 0;
    Clock::time_point _previous;
    Clock::time_point _nextFrame;
};

}  // namespace Game::Desktop
