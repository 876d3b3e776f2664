#pragma once

#include <map>

#include "app/game_scene.h"
#include "engine/application.h"

namespace Game::Scenes {

class SceneHost;

inline constexpr int SplashSceneNumber = 0;

// Scene 0: the run-long services, then the logo that fades in and out and loads the game
// scene. Its values come from content/Scenes/Splash.json; a broken file throws
// SceneContentError while the scene loads.
engine::SceneBuilder SplashScene(SceneHost* host);

// The game scene's settings with what the scene builders give it: the run-long services on
// every load and, when the settings name a host, the screens on its screen.
GameSceneSettings WireGameScene(GameSceneSettings settings);

// Both scenes of the game, as a host registers them (the game scene wired as above); it then
// loads SplashSceneNumber.
std::map<int, engine::SceneBuilder> GameScenes(GameSceneSettings settings);

}  // namespace Game::Scenes
