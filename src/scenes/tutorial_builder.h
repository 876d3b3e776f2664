#pragma once

namespace Game::Scenes {

struct GameScreens;

// The first-run tutorial over the game screens: its speech bubbles (content/Scenes/Tutorial.json),
// the tutorial's own map tap, the locks of the HUD and bottom-bar controls, and the step script
// bound to the first factory's building and the resource window. Starts the tutorial when the
// game needs it. Runs after every screen whose controls it binds or locks.
void BuildTutorial(GameScreens& screens);

}  // namespace Game::Scenes
