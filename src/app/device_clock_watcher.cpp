#include "app/device_clock_watcher.h"

#include "app/game_info.h"

namespace Game {

void DeviceClockWatcher::Update(float deltaTime) {
    if (_gameInfo == nullptr) return;
    _gameInfo->WatchClock();
    // A frame in the foreground is time played (a paused game runs no frames).
    _gameInfo->Statistics().Advance(deltaTime);
}

void DeviceClockWatcher::OnApplicationPause(bool paused) {
    if (!paused && _gameInfo != nullptr) _gameInfo->ResumeClock();
}

}  // namespace Game
