#pragma once

namespace engine {
class Application;
}
namespace Game::Scenes {
class SceneHost;
}

namespace Game::Desktop {

// Escape closes the window on top, where the scene offers a way to close it: the topmost shown
// close button (an object named "...Close..." with a button) that the pointer could press at
// its centre is tapped there, exactly as a finger would. With no such button nothing happens.
// True when a button was tapped.
bool PressTopCloseButton(engine::Application& app, Scenes::SceneHost& host);

}  // namespace Game::Desktop
