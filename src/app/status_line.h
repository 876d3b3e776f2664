#pragma once

#include <string>

namespace Game {

class GameScene;

// One short line on the state of a game scene: play time, wallet, factories, research, prestige.
std::string StatusLine(const GameScene& scene, double playedSeconds);

}  // namespace Game
