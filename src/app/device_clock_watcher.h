#pragma once

#include "engine/component.h"

namespace Game {

class GameInfo;

// Holds the game state to the device-clock rule every frame and at every resume. The game
// scene creates it before every other per-frame object, so a jump is dealt with before
// anything in that frame reads the clock (a booster must not be ended by a clock set forward
// before its end time has been moved along).
class DeviceClockWatcher final : public engine::Component {
public:
    void Construct(GameInfo& gameInfo) { _gameInfo = &gameInfo; }
    void Update(float deltaTime) override;
    void OnApplicationPause(bool paused) override;

private:
    GameInfo* _gameInfo = nullptr;
};

}  // namespace Game
