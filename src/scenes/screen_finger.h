#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/geometry.h"

namespace engine {
class GameObject;
}

namespace Game::Scenes {

class SceneHost;
struct GameScreens;

// Why a button cannot be pressed by a finger right now.
enum class Reach { Ok, Missing, Hidden, Disabled, OffScreen, Covered, Unwired };
const char* ReachText(Reach reach);

// A finger on the game scene's screens: it finds buttons by object name and presses them
// through the host's real input (a press and a release at the button's rectangle), and taps
// buildings of the map through the camera, panning the map first when a building is out of
// sight. It refuses, and records why, to press what a player could not: a button that is
// missing, hidden, disabled, has nothing listening to its click, lies outside the screen or
// under another widget.
class ScreenFinger {
public:
    ScreenFinger(GameScreens& screens, SceneHost& host) : _screens(&screens), _host(&host) {}

    // The first live object of that name under `root` (the whole scene when null).
    engine::GameObject* Find(const std::string& name, engine::GameObject* root = nullptr) const;
    Reach CanPress(const engine::GameObject* button) const;
    // Queues a tap on the named button; false (and a fault) when a finger could not press it.
    bool Press(const std::string& name, engine::GameObject* root = nullptr);

    enum class MapStep { Tapped, Panned, Failed };
    // Taps the building of resource `id`, or pans the map toward it when it is out of sight
    // (tap again once the drag has played).
    MapStep TapBuilding(int id);
    // Where the building's centre is on the screen, in pixels; nothing when the map has no
    // building for the resource.
    std::optional<engine::Vector2> BuildingOnScreen(int id) const;

    bool Idle() const;
    const std::vector<std::string>& Faults() const { return _faults; }
    void ClearFaults() { _faults.clear(); }

private:
    void Fault(const std::string& what);

    GameScreens* _screens;
    SceneHost* _host;
    std::vector<std::string> _faults;
};

}  // namespace Game::Scenes
