#pragma once

#include <string>

namespace engine {
class Application;
}
namespace Game::Scenes {
class SceneHost;
}

namespace Game::Hosts {

// Escape closes the window on top, where the scene offers a way to close it: the topmost shown
// close button (an object named "...Close..." with a button) that the pointer could press at
// its centre is tapped there, exactly as a finger would. With no such button nothing happens.
// True when a button was tapped.
bool PressTopCloseButton(engine::Application& app, Scenes::SceneHost& host);

// A key of the game's own, the same in every host and in scripts: Escape (as above) and the
// shortcuts of the game screens (the bottom bar's 1-4, S, U, M). Other keys do nothing here.
void PressGameKey(engine::Application& app, Scenes::SceneHost& host, const std::string& key);

}  // namespace Game::Hosts
