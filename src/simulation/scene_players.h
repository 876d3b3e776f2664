#pragma once

#include "app/game_scene.h"

namespace Game::Simulation {

class AutoPlayer;
class ScreenAutoPlayer;

// Lets an autoplayer play the game scene: the model-call player, or with `throughScreens` the
// one that presses the screens' buttons (which needs the host's screen). Every build of the
// scene, the first and each reload, gets a new one.
void LetTheAutoplayerPlay(GameSceneSettings& settings, bool throughScreens);

// The scene's model-call autoplayer, or null when none plays.
AutoPlayer* ModelPlayerOf(const GameScene& scene);
// The scene's through-the-screens autoplayer, or null when none plays.
ScreenAutoPlayer* ScreenPlayerOf(const GameScene& scene);

}  // namespace Game::Simulation
