#pragma once

namespace Game::Scenes {

struct GameScreens;

// The panels of the platform stand-ins the game ships, drawn over every other screen: the
// sponsored break that takes the place of a video ad, and the TEST STORE's confirmation. Each
// is handed to its run-long service; a service the host replaced gets nothing.
void BuildStandInPanels(GameScreens& screens);

}  // namespace Game::Scenes
