#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/game_scene.h"
#include "engine/application.h"
#include "engine/camera/screen.h"
#include "scenes/frame_step.h"
#include "scenes/scene_host.h"

namespace Game::Platform {
struct Services;
}

namespace Game::Hosts {

// The running game as every host holds it: the scene host (screen and input), the application
// with the splash and game scenes, and the frame step. The host builds it once its services are
// up and drives it from its own loop.
class HostedGame {
public:
    // `settings` says how the game scene plays; its Host is this game's scene host.
    HostedGame(Platform::Services& services, engine::Screen screen, GameSceneSettings settings);
    HostedGame(const HostedGame&) = delete;
    HostedGame& operator=(const HostedGame&) = delete;

    // Loads the splash. Nothing, or the line that says which content cannot be used (then
    // nothing was saved).
    std::optional<std::string> Begin();

    engine::Application& App() { return _app; }
    Scenes::SceneHost& Host() { return _host; }
    Scenes::FrameStep& Step() { return _step; }
    // The game scene, or null during the splash.
    GameScene* Scene() { return GameScene::Find(_app); }

private:
    Scenes::SceneHost _host;
    engine::Application _app;
    Scenes::FrameStep _step;
};

// Runs `body` (a host's start or its frame loop). Content that cannot be used, found when a
// scene loads, becomes the line that says which (to `err`, exit status 1) and nothing is saved
// over. Any other error first saves the progress up to there (the application quits), then goes
// on up. Nothing: the body ran to its end.
std::optional<int> RunTellingContentErrors(engine::Application& app, std::ostream& err,
                                           const std::function<void()>& body);

}  // namespace Game::Hosts
